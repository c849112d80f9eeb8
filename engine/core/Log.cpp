/*
 * Turns each message into an entry, hands it to every live capture, and prints it to standard
 * error when no capture is live or at least one wants echo. The level-named calls all go through
 * Write. Captures add themselves to a shared list on construction and leave it on destruction, and
 * one mutex guards that list and the delivery, so lines from several threads do not interleave.
 */
#include "engine/core/Log.h"

#include "engine/core/Object.h"

#include <cstdio>
#include <mutex>

namespace Engine
{

namespace
{
std::mutex logMutex;
std::vector<LogCapture*> captures;
} // namespace

const char* LogLevelName(LogLevel level)
{
    switch (level)
    {
    case LogLevel::Info:
        return "Info";
    case LogLevel::Warning:
        return "Warning";
    case LogLevel::Error:
        return "Error";
    }
    return "Info";
}

void Log::Info(const std::string& message, const Object* context)
{
    Write(LogLevel::Info, message, context);
}

void Log::Warning(const std::string& message, const Object* context)
{
    Write(LogLevel::Warning, message, context);
}

void Log::Error(const std::string& message, const Object* context)
{
    Write(LogLevel::Error, message, context);
}

std::string Log::FormatLine(const LogEntry& entry)
{
    std::string line = LogLevelName(entry.level);
    if (!entry.context.empty())
    {
        line += " [" + entry.context + "]";
    }
    line += ": ";
    for (char c : entry.message)
    {
        // Carriage returns are dropped, so "a\r\nb" comes out as the single line "a\nb" with a
        // visible backslash.
        if (c == '\n')
        {
            line += "\\n";
        }
        else if (c != '\r')
        {
            line += c;
        }
    }
    return line;
}

void Log::Write(LogLevel level, const std::string& message, const Object* context)
{
    // The name is fetched before locking: Name() is virtual, and an override that logged under
    // this non-recursive mutex would lock up.
    LogEntry entry{level, message, context ? context->Name() : std::string()};
    std::lock_guard lock(logMutex);
    // One echoing capture is enough to print, even among silent ones.
    bool echo = captures.empty();
    for (LogCapture* capture : captures)
    {
        capture->entries.push_back(entry);
        echo = echo || capture->echo;
    }
    if (echo)
    {
        std::string line = FormatLine(entry) + "\n";
        std::fwrite(line.data(), 1, line.size(), stderr);
    }
}

LogCapture::LogCapture(bool echo) : echo(echo)
{
    std::lock_guard lock(logMutex);
    captures.push_back(this);
}

LogCapture::~LogCapture()
{
    std::lock_guard lock(logMutex);
    std::erase(captures, this);
}

int LogCapture::Count(LogLevel level) const
{
    int n = 0;
    for (const LogEntry& e : entries)
    {
        n += e.level == level ? 1 : 0;
    }
    return n;
}

bool LogCapture::Contains(LogLevel level, std::string_view text) const
{
    for (const LogEntry& e : entries)
    {
        if (e.level == level && e.message.find(text) != std::string::npos)
        {
            return true;
        }
    }
    return false;
}

} // namespace Engine
