/*
 * Holds a process-wide atomic flag, false until set, that GameBootstrapState reads to choose
 * between mouse and mobile input.
 */
#include "game/core/services/input/PCInputService.h"

#include <atomic>

namespace Vexmoor {

namespace {
std::atomic<bool> mousePlatform{false};
}  // namespace

bool PCInputService::UseOnThisPlatform() noexcept {
    return mousePlatform.load();
}

void PCInputService::UseOnThisPlatform(bool value) noexcept {
    mousePlatform.store(value);
}

}  // namespace Vexmoor
