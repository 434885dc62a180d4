#pragma once

#include <algorithm>
#include <vector>

namespace qg
{

// What pieces of deferrable work took when last done, by kind (a shader, a
// pass): work that can wait for a later frame starts only where the time
// the like of it took still fits. A kind never seen is expected to take the
// longest yet, or the first guess before anything ran.
class WorkCosts
{
public:
    explicit WorkCosts(double firstGuessSeconds) : firstGuess(firstGuessSeconds) {}

    double Expected(const void* kind) const
    {
        for (const Entry& e : entries)
            if (e.kind == kind)
                return e.seconds;
        return entries.empty() ? firstGuess : longest;
    }
    void Note(const void* kind, double seconds)
    {
        longest = std::max(longest, seconds);
        for (Entry& e : entries)
            if (e.kind == kind)
            {
                e.seconds = seconds;
                return;
            }
        entries.push_back({kind, seconds});
    }

private:
    struct Entry
    {
        const void* kind;
        double seconds;
    };
    std::vector<Entry> entries;
    double firstGuess;
    double longest = 0.0;
};

} // namespace qg
