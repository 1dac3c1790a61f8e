#pragma once
// The process-wide current instance of a client, standing in for the static entry points of the platform's
// client libraries (`AppsFlyer.initSDK`, `FB.Init`, ...). Tests put their own scripted client in the slot.
//
// With a `Local` type, the slot creates a fresh `Local` on first use (and after Reset); without one it stays
// empty until an instance is set (the AppMetrica client exists only once its template object has been made).

#include <memory>
#include <mutex>
#include <type_traits>

namespace clients {

template <class Interface, class Local = void>
class ClientSlot {
public:
    ClientSlot() = delete;

    static std::shared_ptr<Interface> Current() {
        std::lock_guard lock(Mutex());
        if constexpr (!std::is_void_v<Local>) {
            if (!Instance())
                Instance() = std::make_shared<Local>();
        }
        return Instance();
    }
    static void SetCurrent(std::shared_ptr<Interface> client) {
        std::lock_guard lock(Mutex());
        Instance() = std::move(client);
    }
    static void ResetCurrent() { SetCurrent(nullptr); }

private:
    static std::shared_ptr<Interface>& Instance() {
        static std::shared_ptr<Interface> instance;
        return instance;
    }
    static std::mutex& Mutex() {
        static std::mutex mutex;
        return mutex;
    }
};

}  // namespace clients
