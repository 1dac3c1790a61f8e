/*
 * Sends log lines through one process-wide sink that can be swapped at run time, and lets a
 * capture object take its place and collect the lines in memory. Write copies the current sink
 * under the mutex and calls the copy unlocked. The mutex, the stderr threshold and the sink are
 * function-local statics, so they are built on first use, even from another static initialiser. A
 * capture installs itself on construction and puts back the sink it replaced on destruction, so
 * nested captures must end in reverse order of creation.
 */
#include "engine/platform/Log.h"

#include <cstdio>

namespace engine {

const char* LogLevelName(LogLevel level) noexcept {
    switch (level) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    // Reached only for a value that no case names, for example one cast from an integer.
    return "?";
}

namespace {
std::mutex& SinkMutex() {
    static std::mutex m;
    return m;
}
LogLevel& StderrLevel() {
    static LogLevel level = LogLevel::Info;
    return level;
}
void StderrSink(LogLevel level, std::string_view text) {
    if (level < StderrLevel())
        return;
    const char* prefix = "";
    switch (level) {
        case LogLevel::Debug:
            prefix = "[debug] ";
            break;
        case LogLevel::Info:
            prefix = "";
            break;
        case LogLevel::Warning:
            prefix = "[warning] ";
            break;
        case LogLevel::Error:
            prefix = "[error] ";
            break;
    }
    // The precision limits the read to the length of the view, which need not end in a null
    // character.
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(text.size()), text.data());
}
Log::Sink& CurrentSink() {
    static Log::Sink sink = StderrSink;
    return sink;
}
}  // namespace

namespace Log {
void Write(LogLevel level, std::string_view text) {
    Sink sink;
    {
        std::lock_guard lock(SinkMutex());
        // Calling a copy after the lock is released lets a sink log or call SetSink itself without
        // blocking on this mutex.
        sink = CurrentSink();
    }
    sink(level, text);
}

Sink SetSink(Sink sink) {
    std::lock_guard lock(SinkMutex());
    Sink previous = std::move(CurrentSink());
    // Calling an empty std::function throws, so an empty sink selects the stderr one instead.
    CurrentSink() = sink ? std::move(sink) : Sink(StderrSink);
    return previous;
}

void SetStderrLevel(LogLevel level) {
    std::lock_guard lock(SinkMutex());
    StderrLevel() = level;
}
}  // namespace Log

LogCapture::LogCapture() {
    // The sink holds a pointer to this object, so the capture must stay at its address until the
    // destructor has replaced the sink.
    previous_ = Log::SetSink([this](LogLevel level, std::string_view text) {
        std::lock_guard lock(mutex_);
        lines_.push_back(LogLine{level, std::string(text)});
    });
}

LogCapture::~LogCapture() {
    Log::SetSink(std::move(previous_));
}

std::vector<LogLine> LogCapture::Lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
}

std::vector<std::string> LogCapture::Texts() const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> out;
    out.reserve(lines_.size());
    for (const auto& l : lines_)
        out.push_back(l.text);
    return out;
}

// An empty fragment is found in every line, so it tests whether anything was captured.
bool LogCapture::Contains(std::string_view fragment) const {
    return Count(fragment) > 0;
}

bool LogCapture::Contains(LogLevel level, std::string_view fragment) const {
    std::lock_guard lock(mutex_);
    for (const auto& l : lines_)
        if (l.level == level && l.text.find(fragment) != std::string::npos)
            return true;
    return false;
}

std::size_t LogCapture::Count(std::string_view fragment) const {
    std::lock_guard lock(mutex_);
    std::size_t n = 0;
    for (const auto& l : lines_)
        if (l.text.find(fragment) != std::string::npos)
            ++n;
    return n;
}

void LogCapture::Clear() {
    std::lock_guard lock(mutex_);
    lines_.clear();
}

}  // namespace engine
