#pragma once
// Log lines of the whole program. Lines go to one sink: stderr by default; tests capture them. Rich-text
// colour tags in a line pass through unchanged. Safe to call from any thread.

#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3 };

const char* LogLevelName(LogLevel level) noexcept;

struct LogLine {
    LogLevel level;
    std::string text;
};

namespace Log {
using Sink = std::function<void(LogLevel, std::string_view)>;

void Write(LogLevel level, std::string_view text);
inline void Debug(std::string_view text) {
    Write(LogLevel::Debug, text);
}
inline void Info(std::string_view text) {
    Write(LogLevel::Info, text);
}
inline void Warning(std::string_view text) {
    Write(LogLevel::Warning, text);
}
inline void Error(std::string_view text) {
    Write(LogLevel::Error, text);
}

// Replaces the sink; returns the previous one. An empty sink restores the stderr sink.
Sink SetSink(Sink sink);
// Lines below this level are dropped by the stderr sink (Info by default). Capturing sinks see every line.
void SetStderrLevel(LogLevel level);
}  // namespace Log

// Captures every line written while it lives (and forwards nothing). Nested captures restore the previous
// sink.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogLine> Lines() const;
    std::vector<std::string> Texts() const;
    bool Contains(std::string_view fragment) const;
    bool Contains(LogLevel level, std::string_view fragment) const;
    std::size_t Count(std::string_view fragment) const;
    void Clear();

private:
    mutable std::mutex mutex_;
    std::vector<LogLine> lines_;
    Log::Sink previous_;
};

}  // namespace engine
