#pragma once

#include <functional>

namespace qg
{

class LevelAbstract;

// What the level build asks of the level's quests: placing, reserving and
// making the gates, switches and shrines a definition lists, and binding
// its quests to them. The level context holds the level's links; an unset
// link is skipped.
struct QuestLinks
{
    // Step 2, after the path is carved.
    std::function<void(LevelAbstract&)> placeQuestItems;
    // Step 13, before the props are placed.
    std::function<void(LevelAbstract&)> blockQuestItemAreas;
    // Step 17, before the hero; makes the scene object "QuestItems".
    std::function<void(LevelAbstract&)> spawnQuestItems;
    // Step 19, once the hero, the quest items and the monsters exist.
    std::function<void(LevelAbstract&)> initQuests;
};

} // namespace qg
