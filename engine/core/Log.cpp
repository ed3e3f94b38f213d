/*
 * Messages from the level helpers meet in Log::Write, which drops those below the minimum level
 * and passes the rest to the current sink under a mutex. SetSink swaps that sink under the same
 * mutex. LogCapture builds on the swap: it installs itself when constructed and puts the earlier
 * sink back when destroyed, so nested captures must end in reverse order.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>

namespace Engine {
namespace {

class StderrSink : public LogSink {
public:
    void Write(LogLevel level, std::string_view message) override {
        static constexpr const char* kTags[] = {"info", "warning", "error"};
        // A string_view need not end in a null character, so the length goes in as the precision.
        std::fprintf(stderr, "%s: %.*s\n", kTags[static_cast<int>(level)], static_cast<int>(message.size()),
                     message.data());
    }
};

StderrSink defaultSink;
LogSink* currentSink = &defaultSink;
LogLevel minimumLevel = LogLevel::Info;
// The save writer logs from its worker thread; lines must not interleave.
std::mutex writeMutex;

}  // namespace

void Log::Info(std::string_view message) { Write(LogLevel::Info, message); }
void Log::Warning(std::string_view message) { Write(LogLevel::Warning, message); }
void Log::Error(std::string_view message) { Write(LogLevel::Error, message); }

void Log::Write(LogLevel level, std::string_view message) {
    if (level < minimumLevel) return;
    // The lock is held while the sink runs and is not recursive, so a sink must not log from its
    // own Write.
    std::lock_guard lock(writeMutex);
    currentSink->Write(level, message);
}

LogSink* Log::SetSink(LogSink* sink) {
    std::lock_guard lock(writeMutex);
    LogSink* previous = currentSink;
    currentSink = sink ? sink : &defaultSink;
    return previous == &defaultSink ? nullptr : previous;
}

void Log::SetMinimumLevel(LogLevel level) { minimumLevel = level; }

// The entries member is declared before previous, so the list already exists when SetSink makes
// this object reachable.
LogCapture::LogCapture() : previous(Log::SetSink(this)) {}
LogCapture::~LogCapture() { Log::SetSink(previous); }

void LogCapture::Write(LogLevel level, std::string_view message) { entries.push_back({level, std::string(message)}); }

int LogCapture::Count(LogLevel level) const {
    int n = 0;
    for (const LogEntry& e : entries) n += e.level == level ? 1 : 0;
    return n;
}

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
    for (const LogEntry& e : entries)
        if (e.level == level && e.message.find(text) != std::string::npos) return true;
    return false;
}

}  // namespace Engine
