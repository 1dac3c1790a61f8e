/*
 * Keeps the registered services in two static tables, a map for lookup and a list of types in
 * registration order. Insert fills both and Clear empties both, so they hold the same types.
 */
#include "core/services/ServiceContainer.h"

#include <stdexcept>

#include "engine/TypeName.h"

namespace Vexmoor {

void ServiceContainer::Insert(std::type_index type, IService* service, std::shared_ptr<IService> owner) {
    if (service == nullptr) {
        throw std::invalid_argument("ServiceContainer: null service for " + engine::TypeName(type));
    }
    // try_emplace leaves an existing entry untouched, so a duplicate throws without replacing the
    // first service or reaching the order list.
    const auto [it, inserted] = Services().try_emplace(type, Entry{service, std::move(owner)});
    if (!inserted) {
        throw std::invalid_argument("ServiceContainer: a service is already registered under " +
                                    engine::TypeName(type));
    }
    Order().push_back(type);
}

IService& ServiceContainer::Find(std::type_index type) {
    const auto it = Services().find(type);
    if (it == Services().end()) {
        throw std::out_of_range("ServiceContainer: no service is registered under " + engine::TypeName(type));
    }
    // Insert refuses null, so a stored pointer always refers to a service.
    return *it->second.service;
}

std::vector<std::type_index> ServiceContainer::RegisteredTypes() { return Order(); }

void ServiceContainer::Clear() {
    Services().clear();
    Order().clear();
}

std::unordered_map<std::type_index, ServiceContainer::Entry>& ServiceContainer::Services() {
    // Built on the first call, so registration also works during static initialisation.
    static std::unordered_map<std::type_index, Entry> services;
    return services;
}

std::vector<std::type_index>& ServiceContainer::Order() {
    static std::vector<std::type_index> order;
    return order;
}

}  // namespace Vexmoor
