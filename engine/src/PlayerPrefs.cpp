/*
 * Forwards static preference calls to one process-wide PrefsStore, held in a mutex-guarded slot
 * that Open and Close swap. The lock covers only the slot, not the work done on the store.
 */
#include "engine/PlayerPrefs.h"

#include <mutex>

namespace engine {

namespace {

std::mutex& SlotMutex() {
    static std::mutex m;
    return m;
}
std::shared_ptr<PrefsStore>& Slot() {
    static std::shared_ptr<PrefsStore> store;
    return store;
}

}  // namespace

// The returned shared_ptr keeps the store alive for the caller even if another thread swaps the
// slot meanwhile.
std::shared_ptr<PrefsStore> PlayerPrefs::Current() {
    std::lock_guard lock(SlotMutex());
    if (!Slot()) Slot() = PrefsStore::InMemory();
    return Slot();
}

void PlayerPrefs::Open(const std::filesystem::path& folder) {
    // Built before the slot is touched: if the constructor throws, the current store stays in use.
    std::shared_ptr<PrefsStore> opened = std::make_shared<PrefsStore>(folder);
    std::shared_ptr<PrefsStore> previous;
    {
        std::lock_guard lock(SlotMutex());
        previous = std::move(Slot());
        Slot() = std::move(opened);
    }
    // The previous store closes here, outside the lock (or later, when its last user lets go).
}

void PlayerPrefs::Close() {
    std::shared_ptr<PrefsStore> fresh = PrefsStore::InMemory();
    // Declared outside the locked block, so the old store is released after the mutex.
    std::shared_ptr<PrefsStore> previous;
    {
        std::lock_guard lock(SlotMutex());
        previous = std::move(Slot());
        Slot() = std::move(fresh);
    }
}

bool PlayerPrefs::IsVolatile() { return Current()->IsVolatile(); }

// Each call looks up the store anew, so two calls in a row may reach different stores if Open or
// Close runs between them.
int PlayerPrefs::GetInt(std::string_view key, int defaultValue) { return Current()->GetInt(key, defaultValue); }
void PlayerPrefs::SetInt(std::string_view key, int value) { Current()->SetInt(key, value); }
float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) { return Current()->GetFloat(key, defaultValue); }
void PlayerPrefs::SetFloat(std::string_view key, float value) { Current()->SetFloat(key, value); }
bool PlayerPrefs::HasKey(std::string_view key) { return Current()->HasKey(key); }
void PlayerPrefs::DeleteKey(std::string_view key) { Current()->DeleteKey(key); }
void PlayerPrefs::DeleteAll() { Current()->DeleteAll(); }
void PlayerPrefs::Save() { Current()->Save(); }

}  // namespace engine
