#pragma once
// A small persistent key-value store of integers and reals: one SQLite database file "prefs.sqlite3" in a
// folder, in WAL mode, written through on every set so that a value set is on disk when the setter returns
// and survives the process being killed right after. Each key holds one value of one kind; setting a key
// with the other kind replaces it. Reading a key of the other kind gives the default.
//
// A write the database refuses (full storage, an I/O error) never throws: the value is kept in memory, the
// error is logged naming the file and the cause, and every later write tries the kept keys again. Until then
// the file is noted as unwritten with DataFolder::NoteUnwritten.
//
// A store may also be volatile (an in-memory database), for code that runs without a data folder.
// All members are safe to call from any thread.

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

#include "engine/platform/DataFolder.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// A failure of the underlying database (cannot open, disk full, I/O error).
class PrefsStoreError : public std::runtime_error {
public:
    explicit PrefsStoreError(const std::string& message) : std::runtime_error(message) {}
};

class PrefsStore {
public:
    static constexpr const char* kFileName = "prefs.sqlite3";

    // Opens (creating when missing) "prefs.sqlite3" in the data folder `folder`, where it is noted as
    // unwritten while some value is not on the disk (see above). A file that is not a readable database is
    // moved aside (renamed with a ".corrupt-<time>" suffix, never deleted), an error is logged, and a fresh
    // store is started.
    explicit PrefsStore(const DataFolder& folder);
    // The same in an existing folder that is not a data folder of the session (nothing is noted).
    explicit PrefsStore(const std::filesystem::path& folder);
    // A volatile store whose values live only as long as it does.
    static std::unique_ptr<PrefsStore> InMemory();

    ~PrefsStore();
    PrefsStore(const PrefsStore&) = delete;
    PrefsStore& operator=(const PrefsStore&) = delete;

    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();
    // Every set is already durable; this folds the write-ahead log into the main database file.
    void Save();

    bool IsVolatile() const noexcept { return volatile_; }
    // Whether some value set or deleted is not in the database file yet.
    bool HasUnwritten() const;
    // The database file, empty for a volatile store.
    const std::filesystem::path& FilePath() const noexcept { return file_; }

private:
    struct VolatileTag {};
    explicit PrefsStore(VolatileTag);

    using Value = std::variant<int, float>;

    // Opens the database, prepares the statements and loads every value; throws an internal failure record
    // (closing the database) so that the constructor can recover from a damaged file.
    void OpenDatabase(const std::string& target);
    void CloseDatabase() noexcept;
    // Writes the key's value in memory (or its absence) to the database; the SQLite result code.
    int StoreKey(std::string_view key);
    // Writes the keys kept from failed writes, then `key`; a failure keeps `key` and is logged.
    void Persist(std::string_view key);
    void NoteUnwritten();

    mutable std::mutex mutex_;
    bool volatile_ = false;
    std::optional<DataFolder> notes_;  // where the unwritten file is noted
    std::filesystem::path file_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* delete_ = nullptr;
    std::map<std::string, Value, std::less<>> values_;
    std::set<std::string, std::less<>> unwritten_;
};

}  // namespace engine
