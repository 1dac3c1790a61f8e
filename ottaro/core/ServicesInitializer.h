#pragma once
// Starts a set of services in ascending priority, collects their reports, keeps the services that started
// successfully, and raises OnInitialized once, with the final status, when the last of them has answered.
//
// All services given to one Initialize are pending before the first one starts, so a service that reports
// inside its own Initialize call cannot end the pass early. The final status is Failed when any service
// reported Failed, otherwise Success (even when every service answered None or Warning); an empty set ends at
// once with None. A service whose Initialize throws counts as having reported Failed, so its error cannot
// hold the start-up for ever. A service that never reports keeps the initializer pending.
//
// Main thread only.

#include "ottaro/core/IInitializable.h"
#include "ottaro/core/ObservableCollection.h"

#include <memory>
#include <span>
#include <vector>

namespace OttaroSDK::Module::Core {

class ServicesInitializer : public IInitializationResultNotifier {
public:
    using ServicePtr = std::shared_ptr<IInitializable>;

    ServicesInitializer();
    ~ServicesInitializer() override = default;
    ServicesInitializer(const ServicesInitializer&) = delete;
    ServicesInitializer& operator=(const ServicesInitializer&) = delete;

    engine::Event<InitializationStatus>& OnInitialized() override { return onInitialized_; }
    virtual bool IsInitialized() const { return isInitialized_; }

    // Starts the services that are not pending yet (each once, even when listed twice), lowest priority
    // first, equal priorities in list order.
    void Initialize(std::span<const ServicePtr> services, bool isTrackingEnabled);

    // The services that reported Success (and have not failed since), in report order.
    const ObservableCollection<ServicePtr>& AvailableServices() const noexcept { return _availableServices; }
    // How many started services have not reported yet.
    std::size_t PendingServiceCount() const noexcept { return _initializingServices.size(); }

protected:
    virtual void BeforeInitializationCallback(InitializationStatus /*status*/) {}
    virtual void AfterInitializationCallback(InitializationStatus /*status*/) {}
    virtual void AvailableServicesOnCollectionChanged(const ObservableCollection<ServicePtr>& /*sender*/,
                                                      const CollectionChange<ServicePtr>& /*change*/) {}

private:
    void OnServiceInitialized(const ServicePtr& service, InitializationStatus status);
    void Finish(InitializationStatus status, bool notifyAfter);

    ObservableCollection<ServicePtr> _availableServices;
    std::vector<ServicePtr> _initializingServices;
    engine::Event<InitializationStatus> onInitialized_;
    bool _isAnyServiceInitializationFailed = false;
    bool isInitialized_ = false;
    // Guards the handlers this initializer adds to its services' events.
    std::shared_ptr<const int> lifetime_ = std::make_shared<const int>(0);
};

}  // namespace OttaroSDK::Module::Core
