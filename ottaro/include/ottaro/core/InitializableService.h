#pragma once
// The part every startable service shares: its fixed priority, its report event and the report itself.
// `Interface` is the service's contract (IInitializable or an interface derived from it).

#include "ottaro/core/IInitializable.h"

#include <memory>

namespace OttaroSDK::Module::Core {

template <class Interface>
class InitializableService : public Interface {
public:
    engine::Event<IInitializable&, InitializationStatus>& OnServiceInitialized() override {
        return initialized_;
    }
    std::int32_t Priority() const override { return priority_; }

    // Expires when the service is destroyed; callbacks handed to clients hold it so they never reach a
    // destroyed service.
    std::weak_ptr<const void> Lifetime() const noexcept { return lifetime_; }

protected:
    explicit InitializableService(std::int32_t priority) : priority_(priority) {}

    // Reports the end of the service's start to whoever listens.
    void ReportInitialized(InitializationStatus status) {
        if (initialized_.HasListeners())
            initialized_.Raise(*this, status);
    }

private:
    const std::int32_t priority_;
    engine::Event<IInitializable&, InitializationStatus> initialized_;
    std::shared_ptr<const int> lifetime_ = std::make_shared<const int>(0);
};

}  // namespace OttaroSDK::Module::Core
