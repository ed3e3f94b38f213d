#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class LogLevel { Info = 0, Warning = 1, Error = 2 };

// Receives every log line. The default sink writes to stderr; tests install a LogCapture.
class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void Write(LogLevel level, std::string_view message) = 0;
};

// The one place messages go. Module prefixes ("[Tween]: ", ...) are part of the message.
class Log {
public:
    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Write(LogLevel level, std::string_view message);

    // Installs a sink and returns the previous one; nullptr restores the default.
    static LogSink* SetSink(LogSink* sink);
    // Messages below this level are dropped before they reach the sink.
    static void SetMinimumLevel(LogLevel level);
};

struct LogEntry {
    LogLevel level;
    std::string message;
};

// Captures every line while alive (restoring the previous sink after), for tests.
class LogCapture : public LogSink {
public:
    LogCapture();
    ~LogCapture() override;
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    void Write(LogLevel level, std::string_view message) override;

    const std::vector<LogEntry>& Entries() const { return entries; }
    int Count(LogLevel level) const;
    // True when some line of that level contains the text.
    bool Contains(LogLevel level, std::string_view text) const;
    void Clear() { entries.clear(); }

private:
    std::vector<LogEntry> entries;
    LogSink* previous;
};

}  // namespace Engine
