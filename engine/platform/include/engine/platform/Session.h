#pragma once
// engine::Session: the state one run of the application keeps for itself, from start-up to the end: the data
// folder, the preference store, the random source, the content folder with the assets loaded from it, and
// per-session slots where the layers above keep their own state (the game's service container) without the
// engine knowing their types.
//
// There is one current session: the one made last that still lives. The static facades (PlayerPrefs, Random,
// Resources, and the game's ServiceContainer::Instance()) read the current session's state. A session makes
// itself current when it is made and gives the place back to the one before it when it ends, so sessions nest
// and end in the reverse order they were made; when it ends, everything it holds goes with it, and the next
// session starts fresh. Code run outside any session (a unit test of one class) reads a detached session,
// made on first use with a volatile data folder and an in-memory preference store, that lasts for the
// process.
//
// The application makes one for its run (with the data folder of its options); a test makes one for a fresh
// world:
//
//     engine::Session session(dataDir);   // or engine::Session session; for a volatile folder
//     engine::Runtime runtime;            // made after, ended before the session

#include <filesystem>
#include <memory>
#include <mutex>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/platform/DataFolder.h"

namespace engine {

class PrefsStore;

namespace detail {
struct RandomState;
struct ResourceState;
}  // namespace detail

class Session {
public:
    // A session on the data folder `dataDir` (created when missing) with the preference store in it; an empty
    // path: a volatile folder and an in-memory store, both gone when the session ends. The random source is
    // seeded from the system until someone seeds it; the content folder is the default one (see Resources).
    explicit Session(const std::filesystem::path& dataDir = {});
    // Ends the session: its slots first (in reverse order of creation, while it is still current), then the
    // rest. The session made before it is current again.
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // The current session (the detached one when no session lives).
    static Session& Current();

    // The session's data folder; copies of it share its state.
    const DataFolder& dataFolder() const noexcept { return dataFolder_; }

    // The session's preference store (never null).
    std::shared_ptr<PrefsStore> prefs() const;
    // Replaces the preference store (null: a fresh in-memory one). The previous store closes when its last
    // user lets it go.
    void SetPrefs(std::shared_ptr<PrefsStore> store);

    // The state behind the Random and Resources facades.
    detail::RandomState& randomState() noexcept { return *random_; }
    detail::ResourceState& resourceState() noexcept { return *resources_; }

    // The session's one T, made with its default constructor on first use and ended with the session.
    template <class T>
    T& Slot() {
        std::lock_guard lock(slotMutex_);
        for (const SlotEntry& slot : slots_)
            if (slot.type == std::type_index(typeid(T)))
                return *static_cast<T*>(slot.instance.get());
        std::shared_ptr<T> created = std::make_shared<T>();
        T& result = *created;
        slots_.push_back(SlotEntry{std::type_index(typeid(T)), std::shared_ptr<void>(std::move(created))});
        return result;
    }

private:
    struct DetachedTag {};
    explicit Session(DetachedTag);

    struct SlotEntry {
        std::type_index type;
        std::shared_ptr<void> instance;
    };

    Session* previous_ = nullptr;
    bool current_ = false;  // whether this session took the current place (the detached one never does)
    DataFolder dataFolder_;
    mutable std::mutex prefsMutex_;
    std::shared_ptr<PrefsStore> prefs_;
    std::unique_ptr<detail::RandomState> random_;
    std::unique_ptr<detail::ResourceState> resources_;
    std::recursive_mutex slotMutex_;  // a slot's constructor may use other slots
    std::vector<SlotEntry> slots_;
};

}  // namespace engine
