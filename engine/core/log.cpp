/*
 * Formats log lines and routes them to standard error, the innermost capture, or both. One mutex
 * covers logging and changes to the capture stack, which is a chain from activeCapture through
 * each outer pointer. Captures must therefore be destroyed in reverse order of creation.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <mutex>

namespace qg
{

namespace
{
std::mutex logMutex;
LogCapture* activeCapture = nullptr;
} // namespace

std::string_view LogLevelName(LogLevel level)
{
    switch (level)
    {
    case LogLevel::Message:
        return "message";
    case LogLevel::Warning:
        return "warning";
    case LogLevel::Error:
        return "error";
    }
    // Reached only by a value outside the enum, which is then labelled as a message.
    return "message";
}

void Log(LogLevel level, std::string_view text)
{
    std::lock_guard lock(logMutex);
    bool print = true;
    if (activeCapture)
    {
        activeCapture->lines.push_back({level, std::string(text)});
        print = activeCapture->echo;
    }
    if (print)
    {
        std::string_view name = LogLevelName(level);
        // The explicit lengths are needed because a string_view need not end in a zero byte.
        std::fprintf(stderr, "[%.*s] %.*s\n", int(name.size()), name.data(), int(text.size()), text.data());
    }
}

LogCapture::LogCapture(bool echo) : echo(echo)
{
    std::lock_guard lock(logMutex);
    outer = activeCapture;
    activeCapture = this;
}

LogCapture::~LogCapture()
{
    std::lock_guard lock(logMutex);
    activeCapture = outer;
}

bool LogCapture::Contains(std::string_view fragment) const
{
    for (const auto& line : lines)
        if (line.text.find(fragment) != std::string::npos)
            return true;
    return false;
}

bool LogCapture::Contains(LogLevel level, std::string_view fragment) const
{
    for (const auto& line : lines)
        if (line.level == level && line.text.find(fragment) != std::string::npos)
            return true;
    return false;
}

int LogCapture::Count(LogLevel level) const
{
    int n = 0;
    for (const auto& line : lines)
        n += line.level == level ? 1 : 0;
    return n;
}

} // namespace qg
