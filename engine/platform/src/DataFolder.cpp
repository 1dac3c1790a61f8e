/*
 * Stores plainly named files in one folder through POSIX calls and reports most failures as
 * fs::filesystem_error. PathOf turns a name into a path: it refuses unsafe names and, for a
 * volatile folder, has Root() create the temporary directory on first use. WriteAll writes a
 * temporary file and renames it over the target; TryWriteAll wraps it, keeps the bytes of a failed
 * write and tries them again on later calls. Copies of a folder share one State, where one mutex
 * covers the root and the hook and another covers the unwritten records.
 */
#include "engine/platform/DataFolder.h"

#include "engine/platform/Log.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>
#include <set>
#include <system_error>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace fs = std::filesystem;

namespace {

// Takes the error number as a parameter so that callers can save errno before a close or unlink
// overwrites it.
[[noreturn]] void ThrowErrno(const char* what, const fs::path& path, int err) {
    throw fs::filesystem_error(what, path, std::error_code(err, std::generic_category()));
}
[[noreturn]] void ThrowErrno(const char* what, const fs::path& a, const fs::path& b, int err) {
    throw fs::filesystem_error(what, a, b, std::error_code(err, std::generic_category()));
}

const char* KindOf(mode_t mode) {
    if (S_ISDIR(mode))
        return "a folder";
    if (S_ISFIFO(mode))
        return "a FIFO";
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return "a device";
    if (S_ISSOCK(mode))
        return "a socket";
    // Matches only a mode from lstat, because fstat describes an opened file and not a link.
    if (S_ISLNK(mode))
        return "a symbolic link";
    return "not a regular file";
}

// Whether anything (a file, a folder, a dangling link, ...) has that path.
bool EntryExists(const fs::path& path) {
    struct stat st {};
    // With lstat a dangling link counts as present. A failure for another reason than a missing
    // entry also gives false.
    return ::lstat(path.c_str(), &st) == 0;
}

// Opens an entry of the folder that must be a regular file: never follows a symbolic link and never waits
// on a FIFO. -1 with errno ENOENT when there is none; other failures throw.
int OpenRegular(const fs::path& path, int flags, const char* what) {
    // Checked before the open too: opening some devices has effects of its own.
    if (struct stat entry{}; ::lstat(path.c_str(), &entry) == 0 && !S_ISREG(entry.st_mode)) {
        throw NotRegularFileError(path, KindOf(entry.st_mode));
    }
    // The entry may have changed since the lstat above: O_NOFOLLOW then makes a link fail, and
    // O_NONBLOCK keeps a FIFO from blocking. The mode 0644 matters only when flags has O_CREAT.
    const int fd = ::open(path.c_str(), flags | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
    if (fd < 0) {
        const int err = errno;
        if (err == ENOENT)
            return -1;
        struct stat st {};
        // An open that failed because of the entry's kind, such as ELOOP for a link, is reported
        // by kind instead of by errno.
        if (::lstat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode))
            throw NotRegularFileError(path, KindOf(st.st_mode));
        ThrowErrno(what, path, err);
    }
    // fstat looks at the opened file itself, so an entry swapped in between the lstat and the open
    // is still caught.
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        const int err = errno;
        (void)::close(fd);
        ThrowErrno(what, path, err);
    }
    if (!S_ISREG(st.st_mode)) {
        (void)::close(fd);
        throw NotRegularFileError(path, KindOf(st.st_mode));
    }
    return fd;
}

// Escapes control characters so that a name cannot break up a message: a newline becomes \x0A.
std::string Printable(std::string_view name) {
    std::string out;
    for (char c : name) {
        // Where char is signed, bytes from 0x80 up would be negative and pass for control
        // characters. As unsigned they are copied unchanged, which keeps UTF-8 names readable.
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7F) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02X", u);
            out += buf;
        } else {
            out += c;
        }
    }
    return out;
}

// Flushes a folder's entries (the rename) to the device; some file systems refuse, which changes nothing.
void SyncFolder(const fs::path& dir) {
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    (void)::fsync(fd);
    (void)::close(fd);
}

// write may take fewer bytes than asked: of 10000 bytes it may take 4096, and the loop goes on
// with the remaining 5904. An interrupted call is repeated from the same place. The descriptor
// stays the caller's to close, also on a throw.
void WriteFully(int fd, std::string_view bytes, const fs::path& path) {
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            ThrowErrno("DataFolder: write failed", path, errno);
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
}

// Removes "<prefix><pid>.<n>.<name>" files whose writing process is gone.
void RemoveStaleTempFiles(const fs::path& dir) {
    std::error_code ec;
    fs::directory_iterator it(dir, ec);
    if (ec)
        return;
    const pid_t self = ::getpid();
    for (const auto& entry : it) {
        const std::string file = entry.path().filename().string();
        if (file.rfind(DataFolder::kTempPrefix, 0) != 0)
            continue;
        const std::string rest = file.substr(DataFolder::kTempPrefix.size());
        char* end = nullptr;
        errno = 0;
        const long pid = std::strtol(rest.c_str(), &end, 10);
        // After the prefix, "4321.7.save" parses as 4321 and stops at the dot. Anything else is
        // not a name made by WriteAll and stays. Zero and negative numbers must not reach kill,
        // which takes them as process groups.
        if (errno != 0 || end == rest.c_str() || *end != '.' || pid <= 0)
            continue;
        // Another thread of this process may be in the middle of a write.
        if (static_cast<pid_t>(pid) == self)
            continue;
        // Signal 0 only checks that the process exists. EPERM means that it lives under another
        // user, so ESRCH alone proves it gone.
        if (::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH)
            continue;
        std::error_code removeError;
        if (fs::remove(entry.path(), removeError)) {
            Log::Info("DataFolder: removed the leftover of an interrupted write: " + file);
        }
    }
}

}  // namespace

// The shared state of one folder and its copies.
struct DataFolder::State {
    // Guards root, owner and renameHook once the folder is in use.
    mutable std::mutex mutex;
    fs::path root;  // empty for a volatile folder until first use
    bool isVolatile = false;
    pid_t owner = 0;  // the process that made the volatile folder (a forked child must not remove it)
    std::function<void(const fs::path&)> renameHook;
    // Bytes of TryWriteAll calls that did not reach the disk, by file name, and the names noted by their own
    // writers.
    std::mutex unwrittenMutex;
    std::map<std::string, std::string> unwrittenFiles;
    std::set<std::string> notedUnwritten;

    // Runs when the last copy goes. A volatile folder that was never used has an empty root and
    // nothing to remove; a failed removal is ignored.
    ~State() {
        if (!isVolatile || root.empty() || owner != ::getpid())
            return;
        std::error_code ec;
        fs::remove_all(root, ec);
    }
};

NotRegularFileError::NotRegularFileError(const fs::path& path, std::string kind)
    : fs::filesystem_error("DataFolder: " + kind + ", not a regular file", path,
                           std::make_error_code(std::errc::invalid_argument)),
      kind_(std::move(kind)) {}

// An existing folder counts as success. The second check turns anything else at that path into
// not_a_directory.
std::error_code DataFolder::Create(const fs::path& root) {
    std::error_code ec;
    fs::create_directories(root, ec);
    if (ec)
        return ec;
    if (!fs::is_directory(root, ec))
        return std::make_error_code(std::errc::not_a_directory);
    return {};
}

// Creates the folder at once, so a bad location fails here and not at the first write.
DataFolder::DataFolder(const fs::path& root) : state_(std::make_shared<State>()) {
    if (const std::error_code ec = Create(root)) {
        if (ec == std::errc::not_a_directory)
            throw fs::filesystem_error("DataFolder: not a folder", root, ec);
        throw fs::filesystem_error("DataFolder: cannot create the data folder", root, ec);
    }
    RemoveStaleTempFiles(root);
    state_->root = root;
}

// Only sets the flag; Root() makes the directory, so a volatile folder that is never used leaves
// nothing on disk.
DataFolder DataFolder::Volatile() {
    auto state = std::make_shared<State>();
    state->isVolatile = true;
    return DataFolder(std::move(state));
}

fs::path DataFolder::Root() const {
    State& s = *state_;
    // Held until the directory exists, so threads that arrive together get the same one.
    std::lock_guard lock(s.mutex);
    if (!s.root.empty())
        return s.root;
    std::string pattern = (fs::temp_directory_path() / "vexmoor-data-XXXXXX").string();
    // mkdtemp replaces the six X's in place, so it needs a writable buffer, and pattern then holds
    // the real name.
    if (::mkdtemp(pattern.data()) == nullptr) {
        ThrowErrno("DataFolder: cannot create a temporary data folder", pattern, errno);
    }
    s.root = pattern;
    s.owner = ::getpid();
    Log::Debug("DataFolder: no data folder set; using the temporary folder " + s.root.string());
    return s.root;
}

// Needs no lock: the flag is set before the state is shared and does not change later.
bool DataFolder::IsVolatile() const noexcept {
    return state_->isVolatile;
}

bool DataFolder::IsSafeName(std::string_view name) noexcept {
    if (name.empty() || name == ".")
        return false;
    if (name.find('/') != std::string_view::npos)
        return false;
    if (name.find('\\') != std::string_view::npos)
        return false;
    // c_str() would end at the NUL, so a name of "a", NUL, "b" would reach the file "a".
    if (name.find('\0') != std::string_view::npos)
        return false;
    // Refuses two dots anywhere, so "a..b" is refused as well as "..".
    if (name.find("..") != std::string_view::npos)
        return false;
    // RemoveStaleTempFiles may delete files with this prefix, so data files must not use it.
    if (name.substr(0, kTempPrefix.size()) == kTempPrefix)
        return false;
    return true;
}

void DataFolder::CheckName(std::string_view name) {
    if (IsSafeName(name))
        return;
    throw UnsafeFileNameError("unsafe file name \"" + Printable(name) +
                              "\": a data file name must be one plain name inside the data folder");
}

fs::path DataFolder::PathOf(std::string_view name) const {
    // Checked first, so an unsafe name throws before Root() can create a temporary directory.
    CheckName(name);
    return Root() / fs::path(std::string(name));
}

// A link, a folder or a device counts as absent here, even though its name is taken.
bool DataFolder::Exists(std::string_view name) const {
    const fs::path path = PathOf(name);
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0)
        return false;
    return S_ISREG(st.st_mode);
}

// Returns nothing only when the file is missing; an empty file gives an empty string.
std::optional<std::string> DataFolder::ReadAll(std::string_view name) const {
    const fs::path path = PathOf(name);
    const int fd = OpenRegular(path, O_RDONLY, "DataFolder: cannot open for reading");
    if (fd < 0)
        return std::nullopt;
    struct stat st {};
    (void)::fstat(fd, &st);
    std::string out;
    // The size is only a hint. The loop reads until read returns 0, so a file that grows meanwhile
    // is still read to its end.
    out.reserve(static_cast<std::size_t>(st.st_size));
    char buf[16384];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            const int err = errno;
            (void)::close(fd);
            ThrowErrno("DataFolder: read failed", path, err);
        }
        if (n == 0)
            break;
        out.append(buf, static_cast<std::size_t>(n));
    }
    (void)::close(fd);
    return out;
}

// Until the rename the target keeps its old content, and a failure on the way removes the
// temporary file. That file lies in the same folder because rename cannot cross file systems.
void DataFolder::WriteAll(std::string_view name, std::string_view bytes) const {
    const fs::path target = PathOf(name);
    const fs::path dir = target.parent_path();
    // Shared by all folders of the process, so two threads writing the same name get different
    // temporary files, such as "4321.0.save" and "4321.1.save" after the prefix.
    static std::atomic<unsigned long> counter{0};
    const std::string tempName = std::string(kTempPrefix) + std::to_string(::getpid()) + "." +
                                 std::to_string(counter.fetch_add(1)) + "." + std::string(name);
    const fs::path temp = dir / tempName;

    // O_EXCL fails when the temporary name is already taken instead of writing into that file.
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0)
        ThrowErrno("DataFolder: cannot create a temporary file", temp, errno);
    try {
        WriteFully(fd, bytes, temp);
        // Must come before the rename; otherwise a crash could leave the target's name on data
        // that never reached the device.
        if (::fsync(fd) != 0)
            ThrowErrno("DataFolder: flush failed", temp, errno);
    } catch (...) {
        (void)::close(fd);
        (void)::unlink(temp.c_str());
        throw;
    }
    // Stands outside the try block so that its catch cannot close the descriptor a second time.
    // Some file systems report a delayed write error only here.
    if (::close(fd) != 0) {
        const int err = errno;
        (void)::unlink(temp.c_str());
        ThrowErrno("DataFolder: close failed", temp, err);
    }

    // Copied under the lock and called without it, so the hook may use the folder itself. A hook
    // that throws cancels the write.
    std::function<void(const fs::path&)> hook;
    {
        std::lock_guard lock(state_->mutex);
        hook = state_->renameHook;
    }
    if (hook) {
        try {
            hook(temp);
        } catch (...) {
            (void)::unlink(temp.c_str());
            throw;
        }
    }

    // Replaces the target in one step. A link at the target is itself replaced, not the file it
    // points to.
    if (::rename(temp.c_str(), target.c_str()) != 0) {
        const int err = errno;
        (void)::unlink(temp.c_str());
        ThrowErrno("DataFolder: cannot replace the file", temp, target, err);
    }
    SyncFolder(dir);
}

// Never overwrites: the result is false when the source is missing or the new name is taken, and
// other failures throw.
bool DataFolder::MoveAside(std::string_view name, std::string_view newName) const {
    const fs::path from = PathOf(name);
    const fs::path to = PathOf(newName);
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
        SyncFolder(from.parent_path());
        return true;
    }
    int err = errno;
    if (err == EINVAL || err == ENOSYS || err == ENOTSUP) {
        // The file system cannot rename without replacing: a hard link fails when the new name exists.
        if (::link(from.c_str(), to.c_str()) == 0) {
            // Between link and unlink the file has both names; if the unlink fails, it keeps both.
            if (::unlink(from.c_str()) != 0)
                ThrowErrno("DataFolder: cannot finish the move", from, errno);
            SyncFolder(from.parent_path());
            return true;
        }
        err = errno;
    }
    if (err == ENOENT || err == EEXIST)
        return false;
    ThrowErrno("DataFolder: cannot move the file aside", from, to, err);
}

void DataFolder::Append(std::string_view name, std::string_view bytes) const {
    // Clears the name so that O_CREAT can start a new file. If the entry could not be moved,
    // OpenRegular throws.
    SetAsideIfNotRegular(name);
    const fs::path path = PathOf(name);
    const int fd = OpenRegular(path, O_WRONLY | O_APPEND | O_CREAT, "DataFolder: cannot open for appending");
    // With O_CREAT a missing file is created, so ENOENT means that the folder itself is missing.
    if (fd < 0)
        ThrowErrno("DataFolder: cannot open for appending", path, ENOENT);
    try {
        WriteFully(fd, bytes, path);
    } catch (...) {
        (void)::close(fd);
        throw;
    }
    if (::close(fd) != 0)
        ThrowErrno("DataFolder: close failed", path, errno);
}

// For "prefs" and ".corrupt" it tries "prefs.corrupt", then "prefs.corrupt.1" and so on up to
// ".1000". Returns the name used, or nothing when the move failed.
std::optional<std::string> DataFolder::MoveAsideNumbered(std::string_view name,
                                                         std::string_view suffix) const {
    constexpr int kMaxNumbered = 1000;
    const std::string base = std::string(name) + std::string(suffix);
    for (int n = 0; n <= kMaxNumbered; ++n) {
        const std::string aside = n == 0 ? base : base + "." + std::to_string(n);
        if (EntryExists(PathOf(aside)))
            continue;
        try {
            if (MoveAside(name, aside))
                return aside;
        } catch (const fs::filesystem_error& e) {
            Log::Warning(std::string("DataFolder: ") + e.what());
            break;
        }
        // MoveAside also returns false when the new name was taken in the meantime. Only a missing
        // source ends the search; otherwise the next number is tried.
        if (!EntryExists(PathOf(name)))
            break;
    }
    return std::nullopt;
}

// True means that an irregular entry was found, even if it could not be moved, so callers must not
// take the name as free. A link is itself moved, not its target.
bool DataFolder::SetAsideIfNotRegular(std::string_view name) const {
    const fs::path path = PathOf(name);
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || S_ISREG(st.st_mode))
        return false;
    const std::string kind = KindOf(st.st_mode);
    const std::optional<std::string> aside = MoveAsideNumbered(name, ".corrupt");
    if (aside) {
        Log::Warning("DataFolder: \"" + Printable(name) + "\" is " + kind +
                     ", not a regular file; moved aside as \"" + *aside + "\"");
    } else {
        Log::Warning("DataFolder: \"" + Printable(name) + "\" is " + kind +
                     ", not a regular file, and could not be moved aside");
    }
    return true;
}

// A first attempt logs its failure and keeps the bytes; a retry of kept bytes logs only its success.
bool DataFolder::TryWriteOnce(std::string_view name, std::string_view bytes, bool retry) const {
    try {
        WriteAll(name, bytes);
    } catch (const std::exception& e) {
        if (!retry) {
            {
                std::lock_guard lock(state_->unwrittenMutex);
                // Replaces bytes kept from an earlier failure, so only the latest content of a
                // name is retried.
                state_->unwrittenFiles[std::string(name)] = std::string(bytes);
            }
            Log::Error("Cannot write the data file \"" + Printable(name) + "\": " + e.what() +
                       "; the game goes on with what it holds in memory and the next save tries again");
        }
        return false;
    }
    std::lock_guard lock(state_->unwrittenMutex);
    const auto it = state_->unwrittenFiles.find(std::string(name));
    // Another thread may have kept newer bytes while a retry was writing, so a retry drops only
    // the bytes that it wrote. A first attempt drops whatever was kept.
    if (it != state_->unwrittenFiles.end() && (!retry || it->second == bytes)) {
        state_->unwrittenFiles.erase(it);
        if (retry)
            Log::Info("DataFolder: the unwritten file \"" + Printable(name) + "\" is written now");
    }
    return true;
}

// If "a" failed earlier, a later save of "b" writes "b" and then tries "a" again. The result
// speaks only for the name passed in.
bool DataFolder::TryWriteAll(std::string_view name, std::string_view bytes) const {
    const bool written = TryWriteOnce(name, bytes, false);
    // Copied out because TryWriteOnce takes the same mutex, which is not recursive.
    std::vector<std::pair<std::string, std::string>> others;
    {
        std::lock_guard lock(state_->unwrittenMutex);
        for (const auto& [other, kept] : state_->unwrittenFiles) {
            if (other != name)
                others.emplace_back(other, kept);
        }
    }
    for (const auto& [other, kept] : others)
        TryWriteOnce(other, kept, true);
    return written;
}

// Joins both records in a set, so a name found in both appears once and the result is sorted.
std::vector<std::string> DataFolder::Unwritten() const {
    std::lock_guard lock(state_->unwrittenMutex);
    std::set<std::string> names = state_->notedUnwritten;
    for (const auto& entry : state_->unwrittenFiles)
        names.insert(entry.first);
    return {names.begin(), names.end()};
}

// Records a name without its bytes, so nothing here retries it; it stays listed until a call with
// false.
void DataFolder::NoteUnwritten(std::string_view name, bool unwritten) const {
    std::lock_guard lock(state_->unwrittenMutex);
    if (unwritten) {
        state_->notedUnwritten.insert(std::string(name));
    } else {
        state_->notedUnwritten.erase(std::string(name));
    }
}

// Removes a link itself, not its target. A missing entry gives false, and other failures throw.
bool DataFolder::Remove(std::string_view name) const {
    const fs::path path = PathOf(name);
    if (::unlink(path.c_str()) == 0)
        return true;
    if (errno == ENOENT)
        return false;
    ThrowErrno("DataFolder: cannot remove the file", path, errno);
}

// The hook applies to all copies of the folder, and an empty function turns it off.
void DataFolder::SetBeforeRenameHook(std::function<void(const fs::path&)> hook) const {
    std::lock_guard lock(state_->mutex);
    state_->renameHook = std::move(hook);
}

}  // namespace engine
