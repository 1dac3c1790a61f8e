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

namespace engine {

// A file name that would leave the data folder or is not a plain name (empty, absolute, with a path separator,
// "..", a NUL byte, or the reserved prefix of the folder's temporary files).
class UnsafeFileNameError : public std::invalid_argument {
public:
    explicit UnsafeFileNameError(const std::string& message) : std::invalid_argument(message) {}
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
    // Whether a regular file of that name exists.
    static bool Exists(std::string_view name);
    // The whole content, or nothing when the file does not exist. Other failures throw
    // std::filesystem::filesystem_error.
    static std::optional<std::string> ReadAll(std::string_view name);
    // Replaces the file's whole content atomically (creates it when missing). Failures throw
    // std::filesystem::filesystem_error and leave the old file as it was.
    static void WriteAll(std::string_view name, std::string_view bytes);
    // Renames `name` to `newName` when `name` exists and `newName` does not; never removes or replaces a file.
    static bool MoveAside(std::string_view name, std::string_view newName);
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
