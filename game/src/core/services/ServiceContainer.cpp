/*
 * Registers services by type and finds them again, with one table for each engine Session. The
 * container and its Table both live in session slots, so a new session starts without the services
 * of another. The table pairs a map for lookup with a vector that keeps the order of registration.
 */
#include "game/core/services/ServiceContainer.h"

#include <stdexcept>

#include "engine/base/TypeName.h"
#include "engine/platform/Session.h"

namespace Vexmoor {

ServiceContainer& ServiceContainer::Instance() {
    return engine::Session::Current().Slot<ServiceContainer>();
}

// The raw pointer is what Find hands out; owner only keeps the service alive and is not checked. A
// second service under the same type is refused, not swapped in.
void ServiceContainer::Insert(std::type_index type, IService* service, std::shared_ptr<IService> owner) {
    if (service == nullptr) {
        throw std::invalid_argument("ServiceContainer: null service for " + engine::TypeName(type));
    }
    Table& table = Services();
    const auto [it, inserted] = table.entries.try_emplace(type, Entry{service, std::move(owner)});
    if (!inserted) {
        throw std::invalid_argument("ServiceContainer: a service is already registered under " +
                                    engine::TypeName(type));
    }
    // Appended only after the insertion succeeded, so the order lists each type once.
    table.order.push_back(type);
}

IService& ServiceContainer::Find(std::type_index type) {
    Table& table = Services();
    const auto it = table.entries.find(type);
    if (it == table.entries.end()) {
        throw std::out_of_range("ServiceContainer: no service is registered under " + engine::TypeName(type));
    }
    return *it->second.service;
}

std::vector<std::type_index> ServiceContainer::RegisteredTypes() {
    return Services().order;
}

void ServiceContainer::Clear() {
    // Released outside the table: a service's destructor may look at the container.
    Table dropped = std::move(Services());
    // A moved-from table is not guaranteed to be empty, so a fresh one is put in place before
    // dropped is destroyed at the end of the function.
    Services() = Table{};
}

ServiceContainer::Table& ServiceContainer::Services() {
    return engine::Session::Current().Slot<Table>();
}

}  // namespace Vexmoor
