#pragma once

#include "levels/quest.h"

#include <string>

namespace qg
{

class LevelSection;

// Pull every switch before the gate of the target section.
class LeverQuest : public Quest
{
public:
    LeverQuest(const LevelSection& section, std::string testFlightCheckpointText);

    std::string testFlightCheckpointText;
};

} // namespace qg
