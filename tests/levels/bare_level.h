#pragma once

// A level definition whose setup does nothing, holding only what a test
// hands it, with an empty list of quest items.

#include "levels/quests/quest_item_manager.h"
#include "world/definition/level_abstract.h"

#include <memory>

namespace qg::test
{

struct BareLevel : LevelAbstract
{
    BareLevel() { questItemManager = std::make_shared<QuestItemManager>(); }
    void setupFog() override {}
    void setupTextures() override {}
    void setupDrops() override {}
    void setupDoodads() override {}
    void setupPath() override {}
    void setupLight() override {}
    void setupMusic() override {}
    void setupShape() override {}
};

} // namespace qg::test
