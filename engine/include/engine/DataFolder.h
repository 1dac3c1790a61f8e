#pragma once
// The application's persistent data folder: small files read and written whole by name.
//
// Names come from game data, so every name is checked before it touches the file system: it must be one plain
// file name directly inside the folder. Writes are atomic: the bytes go to a temporary file in the same folder,
// which is flushed to the device and then renamed over the old file, so a crash at any moment leaves either
// the old content or the new content, never a mix. Temporary files of writes that died before their rename
// are removed the next time the folder is set.
//
// The folder is process-wide; setting it is meant for start-up (and for tests, one fresh folder each).
// Reads and writes may come from any thread; writes to the same name from two threads at once end with one of
// the two contents whole.

#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A file name that would leave the data folder or is not a plain name (empty, absolute, with a path separator,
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
    DataFolder() = delete;

    // Makes `root` the data folder, creating it (and its parents) when missing, and removes temporary files
    // left behind by interrupted writes of processes that no longer run.
    static void SetRoot(const std::filesystem::path& root);
    // The data folder. Until SetRoot is called this is a volatile folder: a fresh temporary folder created on
    // first use and removed when the process exits, so code run without a data folder (unit tests) never
    // writes into the user's real one. The application sets the real folder at start-up.
    static std::filesystem::path Root();
    // Forgets the folder given to SetRoot: Root() is the volatile folder again.
    static void UseVolatileRoot();
    // True while Root() is the volatile temporary folder.
    static bool IsVolatile();

    // Throws UnsafeFileNameError unless `name` is a safe plain file name.
    static void CheckName(std::string_view name);
    static bool IsSafeName(std::string_view name) noexcept;

    // Full path of `name` inside the folder (name checked).
    static std::filesystem::path PathOf(std::string_view name);
    // Whether a regular file of that name exists (a symbolic link, even to a regular file, does not count).
    static bool Exists(std::string_view name);
    // The whole content, or nothing when the file does not exist. An entry that is not a regular file throws
    // NotRegularFileError; other failures throw std::filesystem::filesystem_error.
    static std::optional<std::string> ReadAll(std::string_view name);
    // Appends `bytes` to the regular file `name`, creating it when missing. An entry of that name that is not a
    // regular file is moved aside first (see MoveAsideNumbered, with a warning). Failures throw
    // std::filesystem::filesystem_error.
    static void Append(std::string_view name, std::string_view bytes);
    // Replaces the file's whole content atomically (creates it when missing). Failures throw
    // std::filesystem::filesystem_error and leave the old file as it was.
    static void WriteAll(std::string_view name, std::string_view bytes);
    // Renames `name` to `newName` when `name` exists and `newName` does not; never removes or replaces a file.
    static bool MoveAside(std::string_view name, std::string_view newName);
    // Moves `name` aside as `name` + `suffix`, or `name` + `suffix` + ".N" (N = 1, 2, ...) when that is taken,
    // and returns the new name; nothing when `name` is gone or no free name was found. Never removes a file.
    static std::optional<std::string> MoveAsideNumbered(std::string_view name, std::string_view suffix);
    // Moves `name` aside (suffix ".corrupt") when it exists but is not a regular file, with a warning naming it
    // and its kind; true when it did. Readers call it before they open a file another library opens itself.
    static bool SetAsideIfNotRegular(std::string_view name);

    // Writes that must not stop the program. TryWriteAll is WriteAll that reports failure instead of
    // throwing: the error is logged naming the file and the cause, and the bytes are kept as an unwritten
    // file, which every later TryWriteAll tries to write again (a newer TryWriteAll of the same name replaces
    // them). False when `name` itself was not written.
    static bool TryWriteAll(std::string_view name, std::string_view bytes);
    // The names whose last TryWriteAll has not reached the disk yet, and those noted by NoteUnwritten, in name
    // order. Setting the folder again forgets them.
    static std::vector<std::string> Unwritten();
    // For a file another writer keeps (the preferences database): notes that its content in memory is not all
    // on the disk (`unwritten` true), or is again. The writer retries by itself.
    static void NoteUnwritten(std::string_view name, bool unwritten);

    // Removes the file; false when there was none.
    static bool Remove(std::string_view name);

    // Test seam: called in WriteAll after the temporary file is written and flushed, just before the rename,
    // with the temporary file's path. A hook that throws aborts the write (the temporary file is removed and
    // the exception reaches the caller). An empty function removes the hook.
    static void SetBeforeRenameHook(std::function<void(const std::filesystem::path& tempPath)> hook);

    // Prefix of the temporary files of WriteAll; names beginning with it are refused.
    static constexpr std::string_view kTempPrefix = ".vxtmp.";
};

}  // namespace engine
