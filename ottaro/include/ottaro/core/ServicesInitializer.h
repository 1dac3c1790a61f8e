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

#include "ottaro/core/Exceptions.h"
#include "ottaro/core/IInitializable.h"
#include "ottaro/core/ObservableCollection.h"
#include "ottaro/core/TypeName.h"

#include <map>
#include <memory>
#include <span>
#include <typeindex>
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

    // Keeps `index` (the available services that are a `Service`, by their concrete type) in step with
    // `change` of the available services; a second available service of one concrete type throws
    // ArgumentException.
    template <class Service>
    static void IndexByConcreteType(std::map<std::type_index, std::shared_ptr<Service>>& index,
                                    const CollectionChange<ServicePtr>& change) {
        if (change.action == CollectionChangeAction::Add && !change.newItems.empty()) {
            const auto service = std::dynamic_pointer_cast<Service>(change.newItems.front());
            if (!service)
                return;
            const std::type_index type(typeid(*service));
            if (index.count(type) != 0)
                throw ArgumentException("An item with the same key has already been added. Key: " +
                                            FullTypeName(typeid(*service)),
                                        "key");
            index.emplace(type, service);
        } else if (change.action == CollectionChangeAction::Remove && !change.oldItems.empty()) {
            if (const auto& removed = change.oldItems.front()) {
                const auto& object = *removed;
                index.erase(std::type_index(typeid(object)));
            }
        }
    }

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
