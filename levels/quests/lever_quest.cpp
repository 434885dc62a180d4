/*
 * Sets up a lever quest with its name, its checkpoint text and its section's id.
 */
#include "levels/quests/lever_quest.h"

#include "world/layout/level_section.h"

namespace qg
{

LeverQuest::LeverQuest(const LevelSection& section, std::string testFlightCheckpointText)
    : testFlightCheckpointText(std::move(testFlightCheckpointText))
{
    name = "LeverQuest";
    targetSection = section.id;
}

} // namespace qg
