#pragma once
// The process-wide registry of the game's services, keyed by the type a service is registered under (its
// declared type, which may be a base of the object's own type). Filled once at start-up; nothing is removed.
//
// The table is static: every path to the container sees the same services.

#include <concepts>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "common/singletons/NoMonoSingleton.h"
#include "core/services/IService.h"

namespace Vexmoor {

class ServiceContainer : public NoMonoSingleton<ServiceContainer> {
public:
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
    void Set(TService& service) {
        Insert(typeid(TService), &service, nullptr);
    }

    // The service registered under TService. Throws std::out_of_range when nothing is registered under
    // exactly that type.
    template <class TService>
        requires std::derived_from<TService, IService>
    TService& Get() const {
        return dynamic_cast<TService&>(Find(typeid(TService)));
    }

    // Whether a service is registered under TService.
    template <class TService>
    bool Has() const {
        return Services().contains(typeid(TService));
    }

    // The declared types registered so far, in the order they were registered.
    static std::vector<std::type_index> RegisteredTypes();

    // Drops every registration. The game never calls it; tests and a fresh start of the shell in one process do.
    static void Clear();

private:
    struct Entry {
        IService* service = nullptr;
        std::shared_ptr<IService> owner;  // empty for services owned elsewhere
    };

    static void Insert(std::type_index type, IService* service, std::shared_ptr<IService> owner);
    static IService& Find(std::type_index type);
    // The table, created on first use.
    static std::unordered_map<std::type_index, Entry>& Services();
    static std::vector<std::type_index>& Order();
};

}  // namespace Vexmoor
