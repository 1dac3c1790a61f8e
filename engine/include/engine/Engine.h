#pragma once
// The engine core in one include: objects, components, transforms, handles, templates, scenes, the runtime and its
// frame loop, time, routines, events and the log.

#include "engine/Component.h"
#include "engine/Errors.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "engine/Transform.h"
