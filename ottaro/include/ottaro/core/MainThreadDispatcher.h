#pragma once
// The package's hand-over point for work that must run on the main thread: a component on the facade's object
// whose queue any thread may add actions to and which runs them, in the order they were queued, once per
// frame (in its Update). An action that throws is logged and the rest still run.

#include "engine/core/Component.h"
#include "engine/platform/Platform.h"

#include <cstddef>
#include <functional>
#include <memory>

namespace OttaroSDK::Module::Core {

class MainThreadDispatcher : public engine::Component {
public:
    MainThreadDispatcher();

    // Any thread.
    void Enqueue(std::function<void()> action);
    std::size_t Pending() const;
    // The queue itself, for threads that may outlive the component (actions queued after the component is
    // gone are never run).
    std::shared_ptr<engine::MainThreadQueue> Queue() const noexcept { return queue_; }

protected:
    void Update() override;

private:
    std::shared_ptr<engine::MainThreadQueue> queue_;
};

}  // namespace OttaroSDK::Module::Core
