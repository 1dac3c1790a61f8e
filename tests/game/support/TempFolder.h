/*
 * Gives each instance its own directory under the system's temporary path and deletes it with the
 * instance.
 */
#pragma once
// A fresh, empty folder for one test, removed again afterwards.

#include <atomic>
#include <filesystem>
#include <string>
#include <system_error>

#include <unistd.h>

namespace shell_test {

class TempFolder {
public:
    TempFolder() {
        // The process id separates test programs running side by side, the counter instances
        // within one.
        static std::atomic<int> counter{0};
        path_ = std::filesystem::temp_directory_path() /
                ("vexmoor_shell_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        // With an error code, a failed removal doesn't throw from the destructor.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const noexcept { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace shell_test
