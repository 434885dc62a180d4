#include "levels/quests/key_quest.h"

#include "world/layout/level_section.h"

namespace qg
{

KeyQuest::KeyQuest(std::shared_ptr<items::Key> key, const LevelSection& section,
                   std::string testFlightCheckpointText)
    : key(std::move(key)), testFlightCheckpointText(std::move(testFlightCheckpointText))
{
    name = "KeyQuest";
    targetSection = section.id;
}

} // namespace qg
