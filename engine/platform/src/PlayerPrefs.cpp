/*
 * Offers the preferences of the current session through static calls. Each call looks up the store
 * again and forwards to it, so nothing is kept here and a store replaced by Open or Close is
 * picked up by the next call.
 */
#include "engine/platform/PlayerPrefs.h"

#include "engine/platform/Session.h"

namespace engine {

// The returned pointer shares ownership, so the store outlives a call in progress even when it is
// replaced meanwhile.
std::shared_ptr<PrefsStore> PlayerPrefs::Current() {
    return Session::Current().prefs();
}

void PlayerPrefs::Open(const std::filesystem::path& folder) {
    Session::Current().SetPrefs(std::make_shared<PrefsStore>(folder));
}

void PlayerPrefs::Close() {
    Session::Current().SetPrefs(nullptr);
}

bool PlayerPrefs::IsVolatile() {
    return Current()->IsVolatile();
}

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
    return Current()->GetInt(key, defaultValue);
}
void PlayerPrefs::SetInt(std::string_view key, int value) {
    Current()->SetInt(key, value);
}
float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    return Current()->GetFloat(key, defaultValue);
}
void PlayerPrefs::SetFloat(std::string_view key, float value) {
    Current()->SetFloat(key, value);
}
bool PlayerPrefs::HasKey(std::string_view key) {
    return Current()->HasKey(key);
}
void PlayerPrefs::DeleteKey(std::string_view key) {
    Current()->DeleteKey(key);
}
void PlayerPrefs::DeleteAll() {
    Current()->DeleteAll();
}
void PlayerPrefs::Save() {
    Current()->Save();
}

}  // namespace engine
