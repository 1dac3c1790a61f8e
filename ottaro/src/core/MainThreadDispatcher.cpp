/*
 * Enqueue hands an action to an engine queue, and Update drains that queue, so Update has to be
 * called repeatedly to keep queued work moving.
 */
#include "ottaro/core/MainThreadDispatcher.h"

namespace OttaroSDK::Module::Core {

MainThreadDispatcher::MainThreadDispatcher() : queue_(std::make_shared<engine::MainThreadQueue>()) {}

void MainThreadDispatcher::Enqueue(std::function<void()> action) {
    queue_->Enqueue(std::move(action));
}

std::size_t MainThreadDispatcher::Pending() const {
    return queue_->Pending();
}

void MainThreadDispatcher::Update() {
    queue_->Drain();
}

}  // namespace OttaroSDK::Module::Core
