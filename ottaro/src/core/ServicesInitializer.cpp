/*
 * Starts a group of services and raises one final report when the last has answered. Initialize
 * puts services on a pending list, subscribes to their reports and starts them by priority;
 * OnServiceInitialized takes each one off that list and updates the available services. Once
 * nothing is pending, Finish runs the callbacks and raises the event, and isInitialized_ keeps
 * later reports from doing so again.
 */
#include "ottaro/core/ServicesInitializer.h"

#include "ottaro/Ottaro.h"
#include "ottaro/core/TypeName.h"

#include <algorithm>
#include <exception>

namespace OttaroSDK::Module::Core {

namespace {
// The full name of the service's own class.
template <class T>
std::string ConcreteTypeName(const T& object) {
    return FullTypeName(typeid(object));
}
}  // namespace

ServicesInitializer::ServicesInitializer() {
    _availableServices.CollectionChanged.Add(
        std::weak_ptr<const void>(lifetime_),
        [this](const ObservableCollection<ServicePtr>& sender, const CollectionChange<ServicePtr>& change) {
            AvailableServicesOnCollectionChanged(sender, change);
        });
}

void ServicesInitializer::Initialize(std::span<const ServicePtr> services, bool isTrackingEnabled) {
    if (services.empty()) {
        // Nothing to start: the pass ends at once, unless it has ended already or still waits for services of
        // an earlier call (the final report is raised once).
        if (!isInitialized_ && _initializingServices.empty())
            Finish(InitializationStatus::None, /*notifyAfter=*/false);
        return;
    }

    std::vector<ServicePtr> starting;
    for (const ServicePtr& service : services) {
        if (!service)
            continue;
        // Skips a service that is still pending, including a second copy in the same span, since
        // each is listed as soon as it is accepted.
        if (std::find(_initializingServices.begin(), _initializingServices.end(), service) !=
            _initializingServices.end())
            continue;
        starting.push_back(service);
        // The pending list is filled before any service starts. Otherwise a first service that
        // reports inside its own Initialize would empty the list and finish the pass while others
        // had yet to start.
        _initializingServices.push_back(service);
    }

    // Lower Priority values start first; equal ones keep the caller's order.
    std::stable_sort(starting.begin(), starting.end(),
                     [](const ServicePtr& a, const ServicePtr& b) { return a->Priority() < b->Priority(); });

    for (const ServicePtr& service : starting) {
        // A strong pointer captured in the service's own handler would make the service keep
        // itself alive.
        const std::weak_ptr<IInitializable> weak = service;
        service->OnServiceInitialized().Add(std::weak_ptr<const void>(lifetime_),
                                            [this, weak](IInitializable&, InitializationStatus status) {
                                                if (const ServicePtr s = weak.lock())
                                                    OnServiceInitialized(s, status);
                                            });
        try {
            service->Initialize(isTrackingEnabled);
        } catch (const std::exception& e) {
            Ottaro::LogError("Service " + ConcreteTypeName(*service) + " failed to initialize: " + e.what());
            // A service may report and then throw. If it is already off the list, it is not
            // reported as failed a second time.
            if (std::find(_initializingServices.begin(), _initializingServices.end(), service) !=
                _initializingServices.end())
                OnServiceInitialized(service, InitializationStatus::Failed);
        }
    }
}

void ServicesInitializer::OnServiceInitialized(const ServicePtr& service, InitializationStatus status) {
    switch (status) {
        case InitializationStatus::Success:
            _availableServices.Add(service);
            break;
        case InitializationStatus::Failed:
            _isAnyServiceInitializationFailed = true;
            Ottaro::LogError("Service " + ConcreteTypeName(*service) + " initialized " + "with status " +
                             ToString(status));
            if (_availableServices.Contains(service))
                _availableServices.Remove(service);
            break;
        // These add nothing to the available list, yet the service still leaves the pending list
        // below, and on their own they let the pass end as Success.
        case InitializationStatus::None:
        case InitializationStatus::Warning:
            break;
    }

    const auto it = std::find(_initializingServices.begin(), _initializingServices.end(), service);
    if (it != _initializingServices.end())
        _initializingServices.erase(it);

    if (_initializingServices.empty() && !isInitialized_) {
        Finish(
            _isAnyServiceInitializationFailed ? InitializationStatus::Failed : InitializationStatus::Success,
            /*notifyAfter=*/true);
    }
}

void ServicesInitializer::Finish(InitializationStatus status, bool notifyAfter) {
    BeforeInitializationCallback(status);
    // Set before the event is raised, so a listener that calls Initialize with no services does
    // not finish the pass again.
    isInitialized_ = true;
    if (onInitialized_.HasListeners())
        onInitialized_.Raise(status);
    if (notifyAfter)
        AfterInitializationCallback(status);
}

}  // namespace OttaroSDK::Module::Core
