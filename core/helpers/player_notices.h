#pragma once

#include <string>
#include <vector>

namespace qg
{

// Problems the player should hear of (game data or save file that cannot be
// used), told once a run: the first post of a text logs it as a warning and
// queues it for the first notification box that shows up.
class PlayerNotices
{
public:
    // False when the text was posted before.
    static bool Post(const std::string& text);
    // The texts not shown yet, in posting order; the queue is then empty.
    static std::vector<std::string> TakePending();
    // Forgets every text (tests).
    static void Clear();
};

} // namespace qg
