#pragma once
// The preferences: a static facade over the current session's PrefsStore (see Session.h). A session without a
// data folder (and one after Close) has a volatile in-memory store, so code that reads and writes preferences
// runs unchanged in unit tests without a data folder. Values are written through on every set; Save exists
// for callers that want an explicit flush point and is never required.

#include "engine/platform/PrefsStore.h"

#include <filesystem>
#include <memory>
#include <string_view>

namespace engine {

class PlayerPrefs {
public:
    PlayerPrefs() = delete;

    // Opens the store in the existing folder `folder` ("prefs.sqlite3") as the current session's, closing the
    // previous one.
    static void Open(const std::filesystem::path& folder);
    // Closes the current session's store; a fresh, empty volatile store takes its place.
    static void Close();
    // The current session's store (never null).
    static std::shared_ptr<PrefsStore> Current();
    // True while the current store is the volatile in-memory one.
    static bool IsVolatile();

    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetInt(std::string_view key, int value);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static void SetFloat(std::string_view key, float value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    static void Save();
};

}  // namespace engine
