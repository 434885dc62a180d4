#pragma once

#include "levels/quest.h"
#include "world/loot/inventory.h"

#include <memory>
#include <string>

namespace qg
{

class LevelSection;

// Carry the level's key to the gate of the target section.
class KeyQuest : public Quest
{
public:
    KeyQuest(std::shared_ptr<items::Key> key, const LevelSection& section,
             std::string testFlightCheckpointText);

    std::shared_ptr<items::Key> key;
    std::string testFlightCheckpointText;
};

} // namespace qg
