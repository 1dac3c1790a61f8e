#pragma once
// The application's persistent data folder: small files read and written whole by name.
//
// Names come from game data, so every name is checked before it touches the file system: it must be one plain
// file name directly inside the folder. Writes are atomic: the bytes go to a temporary file in the same
// folder, which is flushed to the device and then renamed over the old file, so a crash at any moment leaves
// either the old content or the new content, never a mix. Temporary files of writes that died before their
// rename are removed the next time the folder is opened.
//
// A DataFolder is a small value: copies share one folder and its record of unwritten files, so the session
// that opens the folder hands it to whoever saves (the game's save service) and all of them see the same
// state. Reads and writes may come from any thread; writes to the same name from two threads at once end with
// one of the two contents whole.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace engine {

// A file name that would leave the data folder or is not a plain name (empty, absolute, with a path
// separator,
// "..", a NUL byte, or the reserved prefix of the folder's temporary files).
class UnsafeFileNameError : public std::invalid_argument {
public:
    explicit UnsafeFileNameError(const std::string& message) : std::invalid_argument(message) {}
};

// An entry of the data folder that is there but is not a regular file (a folder, a FIFO, a device, a socket
// or a symbolic link): it is never opened, so a read cannot hang on it or follow it out of the folder.
class NotRegularFileError : public std::filesystem::filesystem_error {
public:
    NotRegularFileError(const std::filesystem::path& path, std::string kind);
    // "a folder", "a FIFO", "a device", "a socket" or "a symbolic link".
    const std::string& Kind() const noexcept { return kind_; }

private:
    std::string kind_;
};

class DataFolder {
public:
    // Makes `root` a data folder (see Create) and removes temporary files left behind by interrupted writes
    // of processes that no longer run. Throws std::filesystem::filesystem_error when it cannot be made or is
    // not a folder.
    explicit DataFolder(const std::filesystem::path& root);
    // A volatile folder: a fresh temporary folder, created on first use and removed when the last copy of it
    // goes (by the process that made it), so code run without a data folder (unit tests) never writes into
    // the user's real one.
    static DataFolder Volatile();
    // Creates `root` (and its parents) when missing: the one place a data folder is made. The error when that
    // failed; success when `root` is a folder afterwards (a file in the way gives
    // std::errc::not_a_directory).
    static std::error_code Create(const std::filesystem::path& root);

    // The folder (for a volatile one, the temporary folder, made on this first use).
    std::filesystem::path Root() const;
    // True for a volatile folder.
    bool IsVolatile() const noexcept;

    // Throws UnsafeFileNameError unless `name` is a safe plain file name.
    static void CheckName(std::string_view name);
    static bool IsSafeName(std::string_view name) noexcept;

    // Full path of `name` inside the folder (name checked).
    std::filesystem::path PathOf(std::string_view name) const;
    // Whether a regular file of that name exists (a symbolic link, even to a regular file, does not count).
    bool Exists(std::string_view name) const;
    // The whole content, or nothing when the file does not exist. An entry that is not a regular file throws
    // NotRegularFileError; other failures throw std::filesystem::filesystem_error.
    std::optional<std::string> ReadAll(std::string_view name) const;
    // Appends `bytes` to the regular file `name`, creating it when missing. An entry of that name that is not
    // a regular file is moved aside first (see MoveAsideNumbered, with a warning). Failures throw
    // std::filesystem::filesystem_error.
    void Append(std::string_view name, std::string_view bytes) const;
    // Replaces the file's whole content atomically (creates it when missing). Failures throw
    // std::filesystem::filesystem_error and leave the old file as it was.
    void WriteAll(std::string_view name, std::string_view bytes) const;
    // Renames `name` to `newName` when `name` exists and `newName` does not; never removes or replaces a
    // file.
    bool MoveAside(std::string_view name, std::string_view newName) const;
    // Moves `name` aside as `name` + `suffix`, or `name` + `suffix` + ".N" (N = 1, 2, ...) when that is
    // taken, and returns the new name; nothing when `name` is gone or no free name was found. Never removes a
    // file.
    std::optional<std::string> MoveAsideNumbered(std::string_view name, std::string_view suffix) const;
    // Moves `name` aside (suffix ".corrupt") when it exists but is not a regular file, with a warning naming
    // it and its kind; true when it did. Readers call it before they open a file another library opens
    // itself.
    bool SetAsideIfNotRegular(std::string_view name) const;

    // Writes that must not stop the program. TryWriteAll is WriteAll that reports failure instead of
    // throwing: the error is logged naming the file and the cause, and the bytes are kept as an unwritten
    // file, which every later TryWriteAll tries to write again (a newer TryWriteAll of the same name replaces
    // them). False when `name` itself was not written.
    bool TryWriteAll(std::string_view name, std::string_view bytes) const;
    // The names whose last TryWriteAll has not reached the disk yet, and those noted by NoteUnwritten, in
    // name order.
    std::vector<std::string> Unwritten() const;
    // For a file another writer keeps (the preferences database): notes that its content in memory is not all
    // on the disk (`unwritten` true), or is again. The writer retries by itself.
    void NoteUnwritten(std::string_view name, bool unwritten) const;

    // Removes the file; false when there was none.
    bool Remove(std::string_view name) const;

    // Test seam: called in WriteAll after the temporary file is written and flushed, just before the rename,
    // with the temporary file's path. A hook that throws aborts the write (the temporary file is removed and
    // the exception reaches the caller). An empty function removes the hook.
    void SetBeforeRenameHook(std::function<void(const std::filesystem::path& tempPath)> hook) const;

    // Prefix of the temporary files of WriteAll; names beginning with it are refused.
    static constexpr std::string_view kTempPrefix = ".vxtmp.";

private:
    struct State;
    explicit DataFolder(std::shared_ptr<State> state) : state_(std::move(state)) {}
    // One attempt of TryWriteAll (see there).
    bool TryWriteOnce(std::string_view name, std::string_view bytes, bool retry) const;

    std::shared_ptr<State> state_;
};

}  // namespace engine
