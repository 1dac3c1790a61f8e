/*
 * Tracks which session the process is using. Constructing a session with a data folder path swaps
 * it into an atomic pointer and remembers the one before; the destructor ends its slots first,
 * then puts that one back. While no session is current, Current() falls back to a detached one.
 */
#include "engine/platform/Session.h"

#include <atomic>
#include <random>

#include "SessionState.h"
#include "engine/platform/PrefsStore.h"

namespace engine {

namespace {

// The one current session; null while none lives.
std::atomic<Session*> currentSession{nullptr};

DataFolder FolderOf(const std::filesystem::path& dataDir) {
    return dataDir.empty() ? DataFolder::Volatile() : DataFolder(dataDir);
}

}  // namespace

detail::RandomState::RandomState() : builtIn(std::make_shared<SeededRandom>(std::random_device{}())) {}

Session::Session(DetachedTag)
    : dataFolder_(DataFolder::Volatile()),
      prefs_(PrefsStore::InMemory()),
      random_(std::make_unique<detail::RandomState>()),
      resources_(std::make_unique<detail::ResourceState>()) {}

Session::Session(const std::filesystem::path& dataDir)
    : dataFolder_(FolderOf(dataDir)),
      prefs_(dataDir.empty() ? std::shared_ptr<PrefsStore>(PrefsStore::InMemory())
                             : std::make_shared<PrefsStore>(dataFolder_)),
      random_(std::make_unique<detail::RandomState>()),
      resources_(std::make_unique<detail::ResourceState>()) {
    previous_ = currentSession.exchange(this);
    current_ = true;
}

Session::~Session() {
    // Slots may reach the session's other state while they end.
    std::vector<SlotEntry> slots;
    {
        std::lock_guard lock(slotMutex_);
        // Emptied by swap so that slotMutex_ is free while the slots end, from the last to the
        // first.
        slots.swap(slots_);
    }
    while (!slots.empty())
        slots.pop_back();
    if (current_) {
        Session* expected = this;
        // Does nothing if another session has become current since; that one stays.
        currentSession.compare_exchange_strong(expected, previous_);
    }
}

Session& Session::Current() {
    if (Session* session = currentSession.load())
        return *session;
    static Session detached{DetachedTag{}};
    return detached;
}

std::shared_ptr<PrefsStore> Session::prefs() const {
    std::lock_guard lock(prefsMutex_);
    return prefs_;
}

void Session::SetPrefs(std::shared_ptr<PrefsStore> store) {
    // A null store means a fresh in-memory one, so prefs() still has a store to return.
    if (!store)
        store = PrefsStore::InMemory();
    std::shared_ptr<PrefsStore> previous;
    {
        std::lock_guard lock(prefsMutex_);
        previous = std::exchange(prefs_, std::move(store));
    }
    // The previous store closes here, outside the lock (or later, when its last user lets go).
}

}  // namespace engine
