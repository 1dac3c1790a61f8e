#pragma once
// Registered with the other services; the game sends its analytics events through the publisher package.

#include "game/core/services/IService.h"

namespace Vexmoor {

class AnalyticService : public IService {};

}  // namespace Vexmoor
