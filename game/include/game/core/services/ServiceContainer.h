#pragma once
// The registry of the game's services, keyed by the type a service is registered under (its declared type,
// which may be a base of the object's own type). Filled once at start-up; nothing is removed.
//
// The table belongs to the current engine session (kept in one of its slots): every path to the container in
// a session sees the same services, and a new session starts with none.

#include <concepts>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "game/core/services/IService.h"

namespace Vexmoor {

class ServiceContainer {
public:
    // The current session's container.
    static ServiceContainer& Instance();

    // Registers `service` under TService and keeps it alive. Throws std::invalid_argument when TService is
    // already registered (the first registration stays) or `service` is null.
    template <class TService>
    requires std::derived_from<TService, IService>
    void Set(std::shared_ptr<TService> service) {
        IService* raw = service.get();
        Insert(typeid(TService), raw, std::move(service));
    }

    // Registers a service that something else owns for the whole process (a scene component kept across
    // scene loads). Same failures as the owning form.
    template <class TService>
    requires std::derived_from<TService, IService>
    void Set(TService& service) { Insert(typeid(TService), &service, nullptr); }

    // The service registered under TService. Throws std::out_of_range when nothing is registered under
    // exactly that type.
    template <class TService>
    requires std::derived_from<TService, IService> TService& Get() const {
        return dynamic_cast<TService&>(Find(typeid(TService)));
    }

    // Whether a service is registered under TService.
    template <class TService>
    bool Has() const {
        return Services().entries.contains(typeid(TService));
    }

    // The declared types registered so far, in the order they were registered.
    static std::vector<std::type_index> RegisteredTypes();

    // Drops every registration of the current session. The game never calls it.
    static void Clear();

private:
    struct Entry {
        IService* service = nullptr;
        std::shared_ptr<IService> owner;  // empty for services owned elsewhere
    };

    struct Table {
        std::unordered_map<std::type_index, Entry> entries;
        std::vector<std::type_index> order;
    };

    static void Insert(std::type_index type, IService* service, std::shared_ptr<IService> owner);
    static IService& Find(std::type_index type);
    // The current session's table, made on first use.
    static Table& Services();
};

}  // namespace Vexmoor
