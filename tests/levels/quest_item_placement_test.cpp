// Where the placement puts switches, shrines and gates, and the ground it
// flattens under them.

#include "tests/levels/bare_level.h"

#include "levels/quests/quest_item_generator.h"
#include "levels/quests/quest_item_manager.h"

#include "core/sound/sound_type.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "world/definition/level_abstract.h"
#include "world/layout/level_section.h"
#include "world/layout/map_block.h"
#include "world/terrain/terrain_node.h"

#include <gtest/gtest.h>

#include <set>

namespace qg
{
namespace
{

// A field of 20 by 20 flat nodes.
struct FieldLevel : test::BareLevel
{
    // Rows run along z and columns along x, with nodes 4 units apart and the first at -2. Node (7,
    // 10), row 7 and column 10, thus lies at x 38 and z 26. The tests below work out their
    // expected positions with this formula.
    FieldLevel()
    {
        nodes = std::make_shared<TerrainNodeGrid>(20, 20);
        for (int r = 0; r < 20; ++r)
            for (int c = 0; c < 20; ++c)
                (*nodes)(r, c).position = Vec3(4.0f * float(c) - 2.0f, 0.0f, 4.0f * float(r) - 2.0f);
    }

    // A section whose blocks have their base rectangles at these cells.
    std::shared_ptr<LevelSection> addSection(int id, const std::vector<Rect>& bases)
    {
        // The template list stays empty because the blocks are added by hand below.
        auto section = std::make_shared<LevelSection>(id, id - 1, std::vector<MapBlockTemplate>{});
        for (const Rect& base : bases)
        {
            auto block = std::make_shared<MapBlock>(std::make_shared<MapBlockTemplate>(3, 3, 0, 0), 0, 0);
            block->baseRect = base;
            // A plain pointer back to the owner. It stays valid because the level's section list,
            // filled below, shares ownership of the section.
            block->section = section.get();
            section->blocks.push_back(block);
        }
        sections.push_back(section);
        return section;
    }
};

TEST(QuestItemPlacement, TwoSwitchesOfASectionTakeTwoDifferentBlocks)
{
    // The choice of block is random, so several seeds are tried; a single one could give two
    // different blocks by luck.
    for (uint64_t seed = 1; seed <= 20; ++seed)
    {
        Random::Global().Seed(seed);
        FieldLevel level;
        auto area = level.addSection(1, {Rect(2, 2, 3, 3), Rect(8, 2, 3, 3), Rect(14, 2, 3, 3)});
        // The first and last blocks are marked and the middle one is not, which leaves exactly one
        // marked block for each switch.
        area->blocks[0]->isButtonBlock = true;
        area->blocks[2]->isButtonBlock = true;
        level.questItemManager->buttons.emplace_back("Gameitems/Misc/SwitchDesert", area, 4, 0);
        level.questItemManager->buttons.emplace_back("Gameitems/Misc/SwitchDesert", area, 4, 0);
        QuestItemGenerator::PlaceQuestItems(level);
        const auto& buttons = level.questItemManager->buttons;
        ASSERT_NE(buttons[0].block, nullptr);
        ASSERT_NE(buttons[1].block, nullptr);
        EXPECT_NE(buttons[0].block, buttons[1].block);
        for (const auto& button : buttons)
        {
            // A block that has been used is closed to further quest items, which is what keeps the
            // second switch off it.
            EXPECT_FALSE(button.block->canPlaceQuestitem);
            const Vec2 g = button.block->GridCenter();
            // The grid's y becomes the world's z: a centre of (3, 3) gives x 10 and z 10.
            EXPECT_EQ(button.position, Vec3(4.0f * g.x - 2.0f, 0.0f, 4.0f * g.y - 2.0f));
        }
    }
}

TEST(QuestItemPlacement, ASwitchWithoutItsBlockIsLoggedAndLeftAtTheOrigin)
{
    // Has to exist before the placement runs, to catch the error it logs.
    LogCapture log;
    FieldLevel level;
    auto area = level.addSection(1, {Rect(2, 2, 3, 3)});
    level.questItemManager->buttons.emplace_back("Gameitems/Misc/SwitchDesert", area, 4, 0);
    QuestItemGenerator::PlaceQuestItems(level);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Map Definition: .isButtonBlock missing!"));
    // No node of the field has x or z 0, since 4c - 2 is not 0 for any whole c, so the origin
    // cannot be mistaken for a place on a node.
    EXPECT_EQ(level.questItemManager->buttons[0].position, Vec3(0.0f));
}

// One shrine and three shrine blocks: it stands on one of them, the nine
// nodes around it share one height and the node under it wears the ground.
TEST(QuestItemPlacement, AShrineTakesOneOfTheShrineBlocksOnFlattenedGround)
{
    std::set<size_t> used; // which of the three blocks, by index
    for (uint64_t seed = 1; seed <= 30; ++seed)
    {
        Random::Global().Seed(seed);
        FieldLevel level;
        // The bases lie far enough apart that the three by three patches around their centres do
        // not overlap.
        auto area = level.addSection(1, {Rect(2, 2, 3, 3), Rect(8, 8, 3, 3), Rect(14, 2, 3, 3)});
        for (auto& block : area->blocks)
            block->isShrineBlock = true;
        // Makes the ground uneven, as a flat field would pass the height checks without any
        // flattening. Each step along a row adds 3 modulo 5, so row 0 reads 0, 3, 1, 4, 2 and then
        // repeats.
        for (int r = 0; r < 20; ++r)
            for (int c = 0; c < 20; ++c)
                (*level.nodes)(r, c).position.y = float((r * 7 + c * 3) % 5);
        auto ground = std::make_shared<TerrainTexture>(4, 0.0f, Vec2(4, 0), false, SoundType::Custom);
        // The shrine names no section, so its block has to be found among the shrine blocks of the
        // level.
        level.questItemManager->shrines.emplace_back("Gameitems/Misc/ShrineDesert", nullptr, 8, 0.0f, ground,
                                                     0);
        QuestItemGenerator::PlaceQuestItems(level);
        const QuestItemTemplate& shrine = level.questItemManager->shrines[0];
        ASSERT_NE(shrine.block, nullptr);
        // Blocks are matched by pointer, so the index tells which of the three was taken.
        for (size_t i = 0; i < area->blocks.size(); ++i)
            if (area->blocks[i] == shrine.block)
                used.insert(i);
        const Vec2 g = shrine.block->GridCenter();
        // The node grid takes the row first, hence y before x.
        const TerrainNode& under = (*level.nodes)(int(g.y), int(g.x));
        // Covers the height too: the shrine has to stand at the level the ground has after
        // flattening, not before.
        EXPECT_EQ(shrine.position, under.position);
        EXPECT_EQ(shrine.rotation, Vec3(270.0f, 0.0f, 0.0f));
        EXPECT_EQ(under.texture, ground);
        for (int r = int(g.y) - 1; r <= int(g.y) + 1; ++r)
            for (int c = int(g.x) - 1; c <= int(g.x) + 1; ++c)
            {
                EXPECT_FLOAT_EQ((*level.nodes)(r, c).position.y, under.position.y);
                EXPECT_TRUE((*level.nodes)(r, c).denyPerforate);
            }
    }
    // If each block is equally likely, 30 draws miss one of the three about once in 60,000 runs,
    // and the fixed seeds make the outcome repeatable.
    EXPECT_EQ(used.size(), 3u) << "a random one of the three";
}

// Two shrines compete for one block. The shortage has to be noticed before anything is placed:
// neither shrine gets the block, and the block stays open for other items.
TEST(QuestItemPlacement, TooFewShrineBlocksPlaceNoShrineAtAll)
{
    LogCapture log;
    FieldLevel level;
    auto area = level.addSection(1, {Rect(2, 2, 3, 3)});
    area->blocks[0]->isShrineBlock = true;
    level.questItemManager->shrines.emplace_back("Gameitems/Misc/ShrineDesert", area, 8, 0.0f, nullptr, 0);
    level.questItemManager->shrines.emplace_back("Gameitems/Misc/ShrineForest", area, 8, 0.0f, nullptr, 0);
    QuestItemGenerator::PlaceQuestItems(level);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Not enough shrineBlocks to place all Shrines!"));
    for (const auto& shrine : level.questItemManager->shrines)
        EXPECT_EQ(shrine.block, nullptr);
    EXPECT_TRUE(area->blocks[0]->canPlaceQuestitem);
}

// A gate stands at its block's connection to the parent, turned by the side
// the parent lies on.
TEST(QuestItemPlacement, AGateStandsAtItsBlocksEntranceTurnedByTheParentsSide)
{
    // Pairs of parent side and expected yaw in degrees. Side 2 expects 360 and not 0: it is the
    // same turn, but the rotations are compared as plain numbers.
    const std::pair<int, float> sides[] = {{0, 180.0f}, {1, 90.0f}, {2, 360.0f}, {3, 270.0f}};
    for (const auto& [side, yaw] : sides)
    {
        FieldLevel level;
        auto gate = level.addSection(2, {Rect(6, 6, 3, 3), Rect(10, 6, 3, 3)});
        // The entrance is set on the second block alone, and that is the block the gate is
        // expected to take.
        gate->blocks[1]->parentConnector = side;
        gate->blocks[1]->connectPos = Vec2(10.0f, 7.0f);
        level.questItemManager->doors.emplace_back("Gameitems/Doors/Door/Door", gate, 4, 1);
        QuestItemGenerator::PlaceQuestItems(level);
        const QuestItemTemplate& door = level.questItemManager->doors[0];
        EXPECT_EQ(door.block, gate->blocks[1]);
        // The connection at column 10, row 7 gives x = 4 * 10 - 2 = 38 and z = 4 * 7 - 2 = 26.
        EXPECT_EQ(door.position, Vec3(38.0f, 0.0f, 26.0f));
        EXPECT_EQ(door.rotation, Vec3(0.0f, yaw, 0.0f)) << "side " << side;
        EXPECT_TRUE((*level.nodes)(7, 10).denyPerforate);
        // Two rows and two columns away is the corner of the five by five patch; the node checked
        // next, three away each way, lies just outside it.
        EXPECT_TRUE((*level.nodes)(9, 12).denyPerforate) << "range 2";
        EXPECT_FALSE((*level.nodes)(10, 13).denyPerforate);
    }
}

TEST(QuestItemPlacement, FlatteningAPatchSetsItToItsMeanHeight)
{
    FieldLevel level;
    (*level.nodes)(5, 5).position.y = 25.0f;
    // Range 2 covers 5 by 5 = 25 nodes. One of them is 25 high and the others 0, so the mean is 1.
    QuestItemGenerator::flatTerrain(level, 5, 5, 2);
    for (int r = 3; r <= 7; ++r)
        for (int c = 3; c <= 7; ++c)
            EXPECT_FLOAT_EQ((*level.nodes)(r, c).position.y, 1.0f);
    // Row 2 is three rows from the centre, one past the patch, and has to keep its height.
    EXPECT_FLOAT_EQ((*level.nodes)(2, 5).position.y, 0.0f);
    QuestItemGenerator::flatTerrain(level, 5, 5, -1);
    EXPECT_FALSE((*level.nodes)(12, 12).denyPerforate);
    // At the edge of the field only the nodes that exist count.
    (*level.nodes)(0, 0).position.y = 4.0f;
    // Four of the nine nodes around the corner exist, so the mean is 4 / 4 = 1. Dividing by all
    // nine would give about 0.44.
    QuestItemGenerator::flatTerrain(level, 0, 0, 1);
    EXPECT_FLOAT_EQ((*level.nodes)(1, 1).position.y, 1.0f);
}

} // namespace
} // namespace qg
