#pragma once
// The engine core in one include: objects, components, transforms, handles, templates, scenes, the runtime
// and its frame loop, time, routines, events and the log.

#include "engine/base/Errors.h"
#include "engine/base/Event.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
