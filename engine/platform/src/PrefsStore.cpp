/*
 * Keeps int and float preferences in a map that answers all reads, and writes each change through
 * to a small SQLite table. Opening loads the table into the map; a damaged or non-regular file is
 * first moved aside and an empty database takes its place. A setter changes the map and then calls
 * Persist, which copies that key's state to the table. Keys whose write failed stay in unwritten_
 * and are tried again with the next write, so the game can go on with the values in memory. One
 * mutex guards the map, the statements and the connection.
 */
#include "engine/platform/PrefsStore.h"

#include "engine/platform/DataFolder.h"
#include "engine/platform/Log.h"

#include <sqlite3.h>

#include <bit>
#include <chrono>
#include <ctime>
#include <limits>
#include <system_error>

#include <sys/stat.h>

namespace engine {

namespace fs = std::filesystem;

namespace {

// Stored kinds. Reals are stored as the 32 raw bits of the float, so every value (NaN and -0 included) reads
// back bit for bit; SQLite would turn a NaN REAL into NULL.
constexpr int kKindInt = 0;
constexpr int kKindFloat = 1;

bool IsCorruption(int rc) {
    // Extended codes carry the primary code in their low byte: 267 is 11 + 256, so the mask gives
    // 11, SQLITE_CORRUPT.
    const int primary = rc & 0xFF;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// Thrown inside the opening steps so that the constructor can tell a damaged file from other failures.
struct OpenFailure {
    int rc;
    std::string message;
};

std::string TimeSuffix() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    char buf[32];
    // A four-digit year gives 15 characters and the terminator, well within the buffer.
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &local);
    return buf;
}

// Renames the database and its side files out of the way; returns the new name of the main file.
fs::path MoveDatabaseAside(const fs::path& file) {
    const std::string base = file.string() + ".corrupt-" + TimeSuffix();
    std::string chosen = base;
    std::error_code ec;
    // symlink_status: a dangling link is there too and is moved like the rest.
    const auto there = [&ec](const fs::path& path) { return fs::exists(fs::symlink_status(path, ec)); };
    // rename replaces an existing target silently, so a free name is searched for, with "-1", "-2"
    // and so on after the time stamp. The log's name is tested too, which keeps an earlier log
    // from being overwritten.
    for (int n = 1; there(chosen) || there(chosen + "-wal"); ++n) {
        chosen = base + "-" + std::to_string(n);
    }
    // The side files move with the main file under the same new stem, so the set stays together
    // and no old log is left beside the database created next.
    for (const char* suffix : {"", "-wal", "-shm"}) {
        const fs::path from = file.string() + suffix;
        if (!there(from))
            continue;
        // A successful rename clears ec, so an error left by the existence checks is not mistaken
        // for a failed move.
        fs::rename(from, chosen + suffix, ec);
        if (ec) {
            throw PrefsStoreError("PrefsStore: cannot move the damaged database " + from.string() +
                                  " aside: " + ec.message());
        }
    }
    return chosen;
}

// The kind of the first of the database's files that exists but is not a regular file, or nothing.
std::optional<std::string> NotRegularPart(const fs::path& file) {
    for (const char* suffix : {"", "-wal", "-shm"}) {
        const std::string part = file.string() + suffix;
        struct stat st {};
        // lstat looks at a link itself, not at its target. A part that is absent or cannot be
        // examined is passed over here.
        if (::lstat(part.c_str(), &st) != 0 || S_ISREG(st.st_mode))
            continue;
        const char* kind = S_ISDIR(st.st_mode)    ? "a folder"
                           : S_ISFIFO(st.st_mode) ? "a FIFO"
                           : S_ISLNK(st.st_mode)  ? "a symbolic link"
                           : S_ISSOCK(st.st_mode) ? "a socket"
                                                  : "a device";
        return part + " is " + kind + ", not a regular file";
    }
    return std::nullopt;
}

}  // namespace

// The delegated constructor opens the database while notes_ is still unset. Stores built from a
// plain path never set it and so report nothing to a data folder.
PrefsStore::PrefsStore(const DataFolder& folder) : PrefsStore(folder.Root()) {
    notes_ = folder;
}

PrefsStore::PrefsStore(const fs::path& folder) {
    file_ = folder / kFileName;
    // Only regular files are opened: a link is never followed out of the folder, a FIFO never waited on.
    if (const std::optional<std::string> problem = NotRegularPart(file_)) {
        const fs::path aside = MoveDatabaseAside(file_);
        Log::Warning("PlayerPrefs: " + *problem + "; it was moved to " + aside.string() +
                     " and the preferences start empty");
    }
    try {
        OpenDatabase(file_.string());
    } catch (const OpenFailure& first) {
        // Only damage leads to a fresh start. After other failures, such as a lock or missing
        // permissions, the file may hold good data and stays where it is.
        if (!IsCorruption(first.rc)) {
            throw PrefsStoreError("PrefsStore: cannot open " + file_.string() + ": " + first.message);
        }
        // The failed attempt has already closed its connection, so the files are not held open by
        // this store while they are renamed.
        const fs::path aside = MoveDatabaseAside(file_);
        Log::Error("PlayerPrefs: the preferences file " + file_.string() + " is damaged (" + first.message +
                   "); it was moved to " + aside.string() + " and the preferences start empty");
        try {
            // Tried once more only: a failure on the fresh file is reported to the caller whatever
            // its cause.
            OpenDatabase(file_.string());
        } catch (const OpenFailure& second) {
            throw PrefsStoreError("PrefsStore: cannot open " + file_.string() + ": " + second.message);
        }
    }
}

// volatile_ is set before the body runs because OpenDatabase reads it to skip the write-ahead log
// settings.
PrefsStore::PrefsStore(VolatileTag) : volatile_(true) {
    try {
        OpenDatabase(":memory:");
    } catch (const OpenFailure& failure) {
        throw PrefsStoreError("PrefsStore: cannot open an in-memory store: " + failure.message);
    }
}

std::unique_ptr<PrefsStore> PrefsStore::InMemory() {
    return std::unique_ptr<PrefsStore>(new PrefsStore(VolatileTag{}));
}

PrefsStore::~PrefsStore() {
    CloseDatabase();
}

// Opens the target, creates the table if needed, prepares the two write statements and loads all
// rows. It either completes or throws OpenFailure with everything closed, which is what lets the
// constructor call it a second time.
void PrefsStore::OpenDatabase(const std::string& target) {
    // NOMUTEX turns off SQLite's own locking of the connection, so every use after construction
    // has to hold mutex_. NOFOLLOW refuses symbolic links even if one appears after the check in
    // the constructor.
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_NOFOLLOW;
    int rc = sqlite3_open_v2(target.c_str(), &db_, flags, nullptr);
    auto fail = [&](int code) {
        // The message belongs to the connection, so it is copied before the connection is closed.
        // The lambda always throws, so code after a fail(rc) can rely on success.
        OpenFailure failure{code, db_ != nullptr ? sqlite3_errmsg(db_) : sqlite3_errstr(code)};
        CloseDatabase();
        throw failure;
    };
    if (rc != SQLITE_OK)
        fail(rc);
    sqlite3_extended_result_codes(db_, 1);
    // Waits up to 5000 ms for another connection's lock before a call gives up with SQLITE_BUSY.
    sqlite3_busy_timeout(db_, 5000);

    // WAL with synchronous=NORMAL: every committed set is in the log file when the call returns, so it
    // survives the process being killed; the log is synced at checkpoints.
    if (!volatile_) {
        sqlite3_stmt* mode = nullptr;
        rc = sqlite3_prepare_v2(db_, "PRAGMA journal_mode=WAL", -1, &mode, nullptr);
        if (rc != SQLITE_OK)
            fail(rc);
        rc = sqlite3_step(mode);
        std::string result;
        if (rc == SQLITE_ROW) {
            const unsigned char* text = sqlite3_column_text(mode, 0);
            if (text != nullptr)
                result = reinterpret_cast<const char*>(text);
        }
        // Finalized before the result is checked, because fail throws and would leave the
        // statement open.
        sqlite3_finalize(mode);
        if (rc != SQLITE_ROW)
            fail(rc);
        if (result != "wal") {
            Log::Warning("PlayerPrefs: write-ahead logging is not available for " + target +
                         " (journal mode " + result + ")");
        }
        rc = sqlite3_exec(db_, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK)
            fail(rc);
    }
    rc = sqlite3_exec(db_,
                      "CREATE TABLE IF NOT EXISTS prefs ("
                      " key TEXT PRIMARY KEY NOT NULL,"
                      " kind INTEGER NOT NULL,"
                      " value INTEGER NOT NULL) WITHOUT ROWID",
                      nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK)
        fail(rc);
    // The kind is updated along with the value, so a key set first as an int and then as a float
    // keeps one row and changes type.
    rc = sqlite3_prepare_v2(db_,
                            "INSERT INTO prefs(key, kind, value) VALUES(?1, ?2, ?3) "
                            "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value",
                            -1, &upsert_, nullptr);
    if (rc != SQLITE_OK)
        fail(rc);
    rc = sqlite3_prepare_v2(db_, "DELETE FROM prefs WHERE key = ?1", -1, &delete_, nullptr);
    if (rc != SQLITE_OK)
        fail(rc);

    sqlite3_stmt* all = nullptr;
    rc = sqlite3_prepare_v2(db_, "SELECT key, kind, value FROM prefs", -1, &all, nullptr);
    if (rc != SQLITE_OK)
        fail(rc);
    values_.clear();
    while ((rc = sqlite3_step(all)) == SQLITE_ROW) {
        const auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(all, 0));
        // The length comes from SQLite and not from a terminator, so a key containing a null
        // character is read whole.
        const int keyLength = sqlite3_column_bytes(all, 0);
        const int kind = sqlite3_column_int(all, 1);
        const sqlite3_int64 raw = sqlite3_column_int64(all, 2);
        std::string key =
            keyText != nullptr ? std::string(keyText, static_cast<std::size_t>(keyLength)) : std::string();
        // A row is accepted only if its value fits its kind: kind 0 with 3000000000 is above the
        // int maximum of 2147483647 and is skipped. Skipped rows stay in the table until their key
        // is written or deleted.
        if (kind == kKindInt && raw >= std::numeric_limits<int>::min() &&
            raw <= std::numeric_limits<int>::max()) {
            values_[std::move(key)] = static_cast<int>(raw);
        } else if (kind == kKindFloat && raw >= 0 && raw <= 0xFFFFFFFFll) {
            // Reverses the cast in StoreKey: 1065353216 is 0x3F800000, which is 1.0f.
            values_[std::move(key)] = std::bit_cast<float>(static_cast<std::uint32_t>(raw));
        } else {
            Log::Warning("PlayerPrefs: ignoring the unreadable stored value of key \"" + key + "\"");
        }
    }
    sqlite3_finalize(all);
    if (rc != SQLITE_DONE)
        fail(rc);
}

// Finalizes the statements before closing their connection, and clears each pointer so that a
// repeated call does nothing.
void PrefsStore::CloseDatabase() noexcept {
    if (upsert_ != nullptr)
        sqlite3_finalize(upsert_);
    if (delete_ != nullptr)
        sqlite3_finalize(delete_);
    upsert_ = nullptr;
    delete_ = nullptr;
    if (db_ != nullptr)
        sqlite3_close_v2(db_);
    db_ = nullptr;
}

// Makes the row of one key match the map: present means upsert, absent means delete. Since it
// reads the map at the time of the call, a retry writes the latest value and not the one that
// failed. The caller holds mutex_.
int PrefsStore::StoreKey(std::string_view key) {
    const auto it = values_.find(key);
    sqlite3_stmt* statement = it == values_.end() ? delete_ : upsert_;
    sqlite3_reset(statement);
    // The view need not be null-terminated, hence the explicit length. SQLITE_TRANSIENT makes
    // SQLite take its own copy of the key.
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    if (it != values_.end()) {
        if (const int* i = std::get_if<int>(&it->second)) {
            sqlite3_bind_int(statement, 2, kKindInt);
            sqlite3_bind_int64(statement, 3, *i);
        } else {
            sqlite3_bind_int(statement, 2, kKindFloat);
            // Going through the unsigned type keeps the number within 0 to 4294967295, the range
            // the loader accepts. The bits of -0.0f are stored as 2147483648 rather than as a
            // negative number.
            sqlite3_bind_int64(statement, 3, std::bit_cast<std::uint32_t>(std::get<float>(it->second)));
        }
    }
    const int rc = sqlite3_step(statement);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return rc;
}

void PrefsStore::Persist(std::string_view key) {
    // Older failures go first. If "a" is waiting and "b" is set, "a" is tried here and "b" below;
    // the current key is left out because it is about to be written anyway.
    for (auto it = unwritten_.begin(); it != unwritten_.end();) {
        if (*it != key && StoreKey(*it) == SQLITE_DONE) {
            it = unwritten_.erase(it);
        } else {
            ++it;
        }
    }
    const int rc = StoreKey(key);
    if (rc == SQLITE_DONE) {
        if (const auto it = unwritten_.find(key); it != unwritten_.end())
            unwritten_.erase(it);
    } else if (unwritten_.emplace(key).second) {
        Log::Error("Cannot write the preferences file " + file_.string() + " (key \"" + std::string(key) +
                   "\"): " + (db_ != nullptr ? sqlite3_errmsg(db_) : sqlite3_errstr(rc)) +
                   "; the game goes on with the value in memory and the next write tries again");
    }
    NoteUnwritten();
}

void PrefsStore::NoteUnwritten() {
    if (notes_)
        notes_->NoteUnwritten(kFileName, !unwritten_.empty());
}

bool PrefsStore::HasUnwritten() const {
    std::lock_guard lock(mutex_);
    return !unwritten_.empty();
}

int PrefsStore::GetInt(std::string_view key, int defaultValue) const {
    std::lock_guard lock(mutex_);
    auto it = values_.find(key);
    if (it == values_.end())
        return defaultValue;
    // The kinds are not converted: a key set as a float gives the default here, and GetFloat
    // treats an int the same way.
    if (const int* i = std::get_if<int>(&it->second))
        return *i;
    return defaultValue;
}

float PrefsStore::GetFloat(std::string_view key, float defaultValue) const {
    std::lock_guard lock(mutex_);
    auto it = values_.find(key);
    if (it == values_.end())
        return defaultValue;
    if (const float* f = std::get_if<float>(&it->second))
        return *f;
    return defaultValue;
}

void PrefsStore::SetInt(std::string_view key, int value) {
    std::lock_guard lock(mutex_);
    // The map has to change first, because Persist takes the value to write from it.
    values_.insert_or_assign(std::string(key), Value(value));
    Persist(key);
}

void PrefsStore::SetFloat(std::string_view key, float value) {
    std::lock_guard lock(mutex_);
    values_.insert_or_assign(std::string(key), Value(value));
    Persist(key);
}

bool PrefsStore::HasKey(std::string_view key) const {
    std::lock_guard lock(mutex_);
    return values_.find(key) != values_.end();
}

void PrefsStore::DeleteKey(std::string_view key) {
    std::lock_guard lock(mutex_);
    // With the key gone from the map, StoreKey chooses the delete. It runs for unknown keys as
    // well, which also removes a row the loader had skipped.
    if (const auto it = values_.find(key); it != values_.end())
        values_.erase(it);
    Persist(key);
}

void PrefsStore::DeleteAll() {
    std::lock_guard lock(mutex_);
    const int rc = sqlite3_exec(db_, "DELETE FROM prefs", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        Log::Error("Cannot write the preferences file " + file_.string() +
                   " (deleting every key): " + sqlite3_errmsg(db_) +
                   "; the game goes on with no preferences and the next write tries again");
        // Must run before the map is cleared. The keys collected here are then absent from the
        // map, so each later retry deletes its row; keys already waiting stay in the set.
        for (const auto& entry : values_)
            unwritten_.insert(entry.first);
    } else {
        // The empty table already matches the empty map, so no earlier failure needs a retry.
        unwritten_.clear();
    }
    values_.clear();
    NoteUnwritten();
}

void PrefsStore::Save() {
    std::lock_guard lock(mutex_);
    // An in-memory store has no log to fold.
    if (volatile_)
        return;
    // A passive checkpoint copies what it can without waiting for other connections, so being busy
    // is an expected result and not worth a warning.
    const int rc = sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    // Every set is on the disk already; a fold that fails now is done by a later one.
    if (rc != SQLITE_OK && (rc & 0xFF) != SQLITE_BUSY) {
        Log::Warning("PlayerPrefs: cannot fold the write-ahead log of " + file_.string() + ": " +
                     sqlite3_errmsg(db_));
    }
}

}  // namespace engine
