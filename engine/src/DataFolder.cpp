/*
 * Keeps named files directly inside one root folder and replaces each as a whole, so a reader
 * finds the old content or the new. Every operation that takes a name goes through PathOf, which
 * rejects unsafe names and then asks Root for the folder. Root, when none was set, makes a
 * temporary folder that is removed at exit, so SetRoot has to come before the first access if the
 * data is to last. One mutex guards the root, its volatile flag and the rename hook; it is not
 * held while files are read or written.
 */
#include "engine/DataFolder.h"

#include "engine/Log.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <system_error>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace fs = std::filesystem;

namespace {

// Function-local statics are built on first use, so a call made during another file's static
// initialisation finds them ready. The mutex is not recursive: code holding it must not call Root,
// IsVolatile or PathOf.
std::mutex& StateMutex() {
    static std::mutex m;
    return m;
}
std::optional<fs::path>& RootSlot() {
    static std::optional<fs::path> root;
    return root;
}
bool& RootIsVolatile() {
    static bool isVolatile = false;
    return isVolatile;
}

// The volatile folder and the process that made it (a forked child that exits must not remove it).
struct VolatileFolder {
    fs::path path;
    pid_t owner = 0;
};
VolatileFolder& Volatile() {
    static VolatileFolder folder;
    return folder;
}
// Exit handler registered by Root. The error_code overload drops file system failures, since an
// exception leaving an exit handler would terminate the process.
void RemoveVolatileFolder() {
    const VolatileFolder& v = Volatile();
    if (v.path.empty() || v.owner != ::getpid()) return;
    std::error_code ec;
    fs::remove_all(v.path, ec);
}
std::function<void(const fs::path&)>& RenameHook() {
    static std::function<void(const fs::path&)> hook;
    return hook;
}

[[noreturn]] void ThrowErrno(const char* what, const fs::path& path, int err) {
    throw fs::filesystem_error(what, path, std::error_code(err, std::generic_category()));
}
[[noreturn]] void ThrowErrno(const char* what, const fs::path& a, const fs::path& b, int err) {
    throw fs::filesystem_error(what, a, b, std::error_code(err, std::generic_category()));
}

// Makes control bytes visible for an error message: a newline (0x0A) becomes the four characters
// \x0A. The unsigned cast keeps bytes from 0x80 up, as in UTF-8 text, from reading as negative and
// being escaped too.
std::string Printable(std::string_view name) {
    std::string out;
    for (char c : name) {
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
    if (fd < 0) return;
    (void)::fsync(fd);
    (void)::close(fd);
}

void WriteFully(int fd, std::string_view bytes, const fs::path& path) {
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        // A write may take fewer bytes than asked: with 10 left and 4 taken, p advances by 4 and
        // the loop goes round for the other 6.
        const ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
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
    if (ec) return;
    const pid_t self = ::getpid();
    for (const auto& entry : it) {
        const std::string file = entry.path().filename().string();
        if (file.rfind(DataFolder::kTempPrefix, 0) != 0) continue;
        const std::string rest = file.substr(DataFolder::kTempPrefix.size());
        char* end = nullptr;
        errno = 0;
        // For "4711.0.scores" the parse stops at the first dot with pid 4711. A name without a
        // positive number followed by a dot was not made by WriteAll and is left alone.
        const long pid = std::strtol(rest.c_str(), &end, 10);
        if (errno != 0 || end == rest.c_str() || *end != '.' || pid <= 0) continue;
        // This process may be in the middle of a write on another thread, so its own files stay.
        if (static_cast<pid_t>(pid) == self) continue;
        // Signal 0 delivers nothing and only probes. ESRCH alone proves the process gone; EPERM,
        // for instance, means it exists under another user.
        if (::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue;
        std::error_code removeError;
        if (fs::remove(entry.path(), removeError)) {
            Log::Info("DataFolder: removed the leftover of an interrupted write: " + file);
        }
    }
}

}  // namespace

// Failures to create the folder throw before any state changes, so the earlier root stays in
// force.
void DataFolder::SetRoot(const fs::path& root) {
    std::error_code ec;
    fs::create_directories(root, ec);
    if (ec) throw fs::filesystem_error("DataFolder: cannot create the data folder", root, ec);
    if (!fs::is_directory(root, ec)) {
        throw fs::filesystem_error("DataFolder: not a folder", root, std::make_error_code(std::errc::not_a_directory));
    }
    RemoveStaleTempFiles(root);
    std::lock_guard lock(StateMutex());
    RootSlot() = root;
    RootIsVolatile() = false;
}

// The lock is held while the temporary folder is made, so two threads asking at once get the same
// one.
fs::path DataFolder::Root() {
    std::lock_guard lock(StateMutex());
    if (RootSlot()) return *RootSlot();
    VolatileFolder& v = Volatile();
    if (v.path.empty()) {
        // mkdtemp replaces the X characters in place, so afterwards pattern holds the real folder
        // name.
        std::string pattern = (fs::temp_directory_path() / "vexmoor-data-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            ThrowErrno("DataFolder: cannot create a temporary data folder", pattern, errno);
        }
        v.path = pattern;
        v.owner = ::getpid();
        // Registered once, as v.path is never cleared. Volatile() was built before this call, so
        // it is destroyed only after the handler has run.
        std::atexit(RemoveVolatileFolder);
        Log::Debug("DataFolder: no data folder set; using the temporary folder " + v.path.string());
    }
    RootSlot() = v.path;
    RootIsVolatile() = true;
    return v.path;
}

// Only forgets the current root. The next Root() call reuses the temporary folder if this process
// already has one, along with the files in it.
void DataFolder::UseVolatileRoot() {
    std::lock_guard lock(StateMutex());
    RootSlot().reset();
    RootIsVolatile() = false;
}

// Also true before any root is chosen, because the next access would settle on the temporary
// folder; asking does not create it.
bool DataFolder::IsVolatile() {
    std::lock_guard lock(StateMutex());
    return !RootSlot() || RootIsVolatile();
}

bool DataFolder::IsSafeName(std::string_view name) noexcept {
    if (name.empty() || name == ".") return false;
    if (name.find('/') != std::string_view::npos) return false;
    if (name.find('\\') != std::string_view::npos) return false;
    if (name.find('\0') != std::string_view::npos) return false;
    // Refuses two dots anywhere, so "a..b" is rejected as well as "..".
    if (name.find("..") != std::string_view::npos) return false;
    // A data file with this prefix could be taken for a leftover and deleted by
    // RemoveStaleTempFiles.
    if (name.substr(0, kTempPrefix.size()) == kTempPrefix) return false;
    return true;
}

void DataFolder::CheckName(std::string_view name) {
    if (IsSafeName(name)) return;
    throw UnsafeFileNameError("unsafe file name \"" + Printable(name) +
                              "\": a data file name must be one plain name inside the data folder");
}

fs::path DataFolder::PathOf(std::string_view name) {
    CheckName(name);
    return Root() / fs::path(std::string(name));
}

// False for a folder and for any failure of stat, not just for a missing file.
bool DataFolder::Exists(std::string_view name) {
    const fs::path path = PathOf(name);
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return false;
    return S_ISREG(st.st_mode);
}

// A missing file gives nullopt, an empty one an empty string; other failures throw.
std::optional<std::string> DataFolder::ReadAll(std::string_view name) {
    const fs::path path = PathOf(name);
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return std::nullopt;
        ThrowErrno("DataFolder: cannot open for reading", path, errno);
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        const int err = S_ISDIR(st.st_mode) ? EISDIR : (errno != 0 ? errno : EINVAL);
        (void)::close(fd);
        ThrowErrno("DataFolder: not a readable file", path, err);
    }
    std::string out;
    // The size is only a hint for the allocation; the loop reads to the end even if the file has
    // grown since.
    out.reserve(static_cast<std::size_t>(st.st_size));
    char buf[16384];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            const int err = errno;
            (void)::close(fd);
            ThrowErrno("DataFolder: read failed", path, err);
        }
        if (n == 0) break;
        out.append(buf, static_cast<std::size_t>(n));
    }
    (void)::close(fd);
    return out;
}

// Writes and flushes a temporary file, then renames it over the target. A failure up to and
// including the rename leaves the old file untouched and removes the temporary one.
void DataFolder::WriteAll(std::string_view name, std::string_view bytes) {
    const fs::path target = PathOf(name);
    const fs::path dir = target.parent_path();
    static std::atomic<unsigned long> counter{0};
    // The pid separates processes and the counter separates threads and repeated calls. The file
    // sits beside the target because rename cannot cross file systems.
    const std::string tempName = std::string(kTempPrefix) + std::to_string(::getpid()) + "." +
                                 std::to_string(counter.fetch_add(1)) + "." + std::string(name);
    const fs::path temp = dir / tempName;

    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) ThrowErrno("DataFolder: cannot create a temporary file", temp, errno);
    try {
        WriteFully(fd, bytes, temp);
        // The bytes must reach the device before the rename, or a crash could leave the new name
        // on incomplete content.
        if (::fsync(fd) != 0) ThrowErrno("DataFolder: flush failed", temp, errno);
    } catch (...) {
        (void)::close(fd);
        (void)::unlink(temp.c_str());
        throw;
    }
    if (::close(fd) != 0) {
        const int err = errno;
        (void)::unlink(temp.c_str());
        ThrowErrno("DataFolder: close failed", temp, err);
    }

    std::function<void(const fs::path&)> hook;
    {
        std::lock_guard lock(StateMutex());
        // Copied out so that the hook runs without the lock and may itself call DataFolder.
        hook = RenameHook();
    }
    if (hook) {
        try {
            hook(temp);
        } catch (...) {
            (void)::unlink(temp.c_str());
            throw;
        }
    }

    if (::rename(temp.c_str(), target.c_str()) != 0) {
        const int err = errno;
        (void)::unlink(temp.c_str());
        ThrowErrno("DataFolder: cannot replace the file", temp, target, err);
    }
    SyncFolder(dir);
}

// Renames without ever overwriting. Returns false when the source is missing or the new name is
// taken.
bool DataFolder::MoveAside(std::string_view name, std::string_view newName) {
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
            // Between link and unlink both names refer to the same file, so the content is
            // reachable throughout.
            if (::unlink(from.c_str()) != 0) ThrowErrno("DataFolder: cannot finish the move", from, errno);
            SyncFolder(from.parent_path());
            return true;
        }
        err = errno;
    }
    if (err == ENOENT || err == EEXIST) return false;
    ThrowErrno("DataFolder: cannot move the file aside", from, to, err);
}

bool DataFolder::Remove(std::string_view name) {
    const fs::path path = PathOf(name);
    if (::unlink(path.c_str()) == 0) return true;
    if (errno == ENOENT) return false;
    ThrowErrno("DataFolder: cannot remove the file", path, errno);
}

void DataFolder::SetBeforeRenameHook(std::function<void(const fs::path&)> hook) {
    std::lock_guard lock(StateMutex());
    RenameHook() = std::move(hook);
}

}  // namespace engine
