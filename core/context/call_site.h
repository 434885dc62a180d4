#pragma once

namespace qg
{

// The file and line of a call, taken as a default argument: `CallSite where = CallSite()`
// records the caller's place. (std::source_location is not in every compiler the game builds with.)
struct CallSite
{
    CallSite(const char* file = __builtin_FILE(), int line = __builtin_LINE()) : file(file), line(line) {}
    const char* file;
    int line;
};

} // namespace qg
