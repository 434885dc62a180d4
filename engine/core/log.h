#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace qg
{

enum class LogLevel
{
    Message,
    Warning,
    Error
};

// Lines go to standard error as "[message] text", "[warning] text" or
// "[error] text", unless a LogCapture is active.
void Log(LogLevel level, std::string_view text);
inline void LogMessage(std::string_view text) { Log(LogLevel::Message, text); }
inline void LogWarning(std::string_view text) { Log(LogLevel::Warning, text); }
inline void LogError(std::string_view text) { Log(LogLevel::Error, text); }

std::string_view LogLevelName(LogLevel level);

struct LogLine
{
    LogLevel level;
    std::string text;
};

// Collects every line logged while it lives (tests). Nested captures stack;
// the innermost receives the lines. With echo set, lines also reach stderr.
class LogCapture
{
public:
    explicit LogCapture(bool echo = false);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& Lines() const { return lines; }
    bool Contains(std::string_view fragment) const;
    bool Contains(LogLevel level, std::string_view fragment) const;
    int Count(LogLevel level) const;
    void Clear() { lines.clear(); }

private:
    friend void Log(LogLevel, std::string_view);
    std::vector<LogLine> lines;
    bool echo;
    LogCapture* outer;
};

} // namespace qg
