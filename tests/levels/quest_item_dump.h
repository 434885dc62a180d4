#pragma once

// The placed gates, switches and shrines of a built level: as text for the
// golden fixtures, and their invariants.

#include "levels/quests/quest_item_manager.h"
#include "tests/world/level_dump.h"
#include "world/definition/level_abstract.h"
#include "world/scenery/doodad_manager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

namespace qg::test
{

inline std::string DumpQuestItems(const LevelAbstract& level)
{
    std::ostringstream out;
    if (!level.questItemManager)
        return "quest items none\n";
    const QuestItemManager& items = *level.questItemManager;
    const std::pair<const char*, const std::vector<QuestItemTemplate>*> lists[] = {
        {"button", &items.buttons}, {"shrine", &items.shrines}, {"door", &items.doors}};
    for (const auto& [kind, list] : lists)
        for (const QuestItemTemplate& item : *list)
            out << kind << " " << item.assetPath << " section " << (item.section ? item.section->id : -1)
                << " at " << formatFloat(item.position.x) << " " << formatFloat(item.position.y) << " "
                << formatFloat(item.position.z) << " rotation " << formatFloat(item.rotation.x) << " "
                << formatFloat(item.rotation.y) << " " << formatFloat(item.rotation.z) << " area "
                << item.areaSize << (item.block ? "" : " unplaced") << "\n";
    return out.str();
}

// Checks the build stopped before step 19, while the scenery grid holds its
// data: every item was placed on a reachable tile kept free of props, and
// the ground under gates (5 by 5 nodes) and shrines (3 by 3) is flat and
// left whole by the perforation.
// Returns how many items it checked.
inline int checkQuestItems(const LevelAbstract& level, const DoodadManager& grid, const std::string& where)
{
    SCOPED_TRACE(where);
    int checked = 0;
    if (!level.questItemManager)
        return checked;
    const QuestItemManager& items = *level.questItemManager;
    // Gates level their ground after the shrines and in their list order: a
    // node under a later gate's ground takes that gate's level.
    const auto underLaterGate = [&items](const QuestItemTemplate& item, int r, int c)
    {
        bool later = &item < items.doors.data() || &item >= items.doors.data() + items.doors.size();
        for (const QuestItemTemplate& door : items.doors)
        {
            if (&door == &item)
            {
                later = true;
                continue;
            }
            if (later && door.block && std::abs(int(door.block->connectPos.x) - c) <= 2 &&
                std::abs(int(door.block->connectPos.y) - r) <= 2)
                return true;
        }
        return false;
    };
    const auto flat = [&level, &items, &underLaterGate](const QuestItemTemplate& item, int range)
    {
        const bool isGate = !items.doors.empty() && &item >= items.doors.data() &&
                            &item < items.doors.data() + items.doors.size();
        const Vec2 node =
            isGate || !item.block ? TerrainNode::World2Grid(item.position) : item.block->GridCenter();
        const int x = int(node.x), y = int(node.y);
        const float height = isGate ? (*level.nodes)(y, x).position.y : item.position.y;
        for (int r = y - range; r <= y + range; ++r)
            for (int c = x - range; c <= x + range; ++c)
            {
                if (!level.nodes->Contains(r, c))
                    continue;
                EXPECT_TRUE((*level.nodes)(r, c).denyPerforate);
                if (!underLaterGate(item, r, c))
                {
                    EXPECT_FLOAT_EQ((*level.nodes)(r, c).position.y, height) << "node " << c << "," << r;
                }
            }
    };
    const std::pair<const std::vector<QuestItemTemplate>*, int> lists[] = {
        {&items.buttons, -1}, {&items.shrines, 1}, {&items.doors, 2}};
    for (const auto& [list, range] : lists)
        for (const QuestItemTemplate& item : *list)
        {
            SCOPED_TRACE(item.assetPath);
            ++checked;
            EXPECT_NE(item.block, nullptr) << "not placed";
            const DoodadTile* tile =
                grid.TileAt(int(std::trunc(item.position.x + 3.0f)), int(std::trunc(item.position.z + 3.0f)));
            if (!tile)
            {
                ADD_FAILURE() << "outside the scenery grid";
                continue;
            }
            EXPECT_TRUE(tile->reachable);
            EXPECT_TRUE(tile->blockAllDoodads) << "props kept off";
            if (range > 0)
                flat(item, range);
        }
    return checked;
}

} // namespace qg::test
