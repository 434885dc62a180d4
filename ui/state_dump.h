#pragma once

#include <optional>
#include <string>

namespace qg
{

class TutorialController;
class UnitManager;

// What the state dump reads of the running game; the top fills it in.
struct StateDumpSource
{
    bool levelRunning = false;
    int levelId = -1;
    int seed = 0;
    // Between levels: the screen the run ended on.
    std::optional<std::string> scene;
    UnitManager* units = nullptr;
    const TutorialController* tutorial = nullptr;
};

// Tooling for comparing runs: the frame, the level and seed, the hero and
// every live unit, one line each, units by id. Writes "no level" lines when
// no level runs. False when the file cannot be written.
bool WriteStateDump(const std::string& path, const StateDumpSource& source);
std::string StateDump(const StateDumpSource& source);

} // namespace qg
