#pragma once

// The engine's log: one line per message on standard error, level first. A context object's
// name goes into the line so a message can be traced to the object that wrote it.

#include <string>
#include <string_view>
#include <vector>

namespace Engine
{

class Object;

enum class LogLevel
{
    Info,
    Warning,
    Error,
};

const char* LogLevelName(LogLevel level);

struct LogEntry
{
    LogLevel level = LogLevel::Info;
    std::string message; // exactly as given
    std::string context; // the context object's name, empty without one
};

class Log
{
public:
    static void Info(const std::string& message, const Object* context = nullptr);
    static void Warning(const std::string& message, const Object* context = nullptr);
    static void Error(const std::string& message, const Object* context = nullptr);
    static void Write(LogLevel level, const std::string& message, const Object* context = nullptr);

    // The line written to standard error: "Info: text" or "Error [ObjectName]: text".
    // Line breaks inside the text are written as "\n" so each message stays one line.
    static std::string FormatLine(const LogEntry& entry);
};

// Collects every message written while it lives (tests). Messages are not echoed to standard
// error unless asked; captures nest, and each live one sees every message.
class LogCapture
{
public:
    explicit LogCapture(bool echo = false);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogEntry>& Entries() const { return entries; }
    int Count(LogLevel level) const;
    // True when some message of this level contains the text.
    bool Contains(LogLevel level, std::string_view text) const;
    void Clear() { entries.clear(); }

private:
    friend class Log;
    std::vector<LogEntry> entries;
    bool echo;
};

} // namespace Engine
