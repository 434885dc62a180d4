/*
 * Checks where and how many monsters the spawner places in a small hand-built room. MobLevel
 * prepares the room and its scenery grid, AddSection cuts the room into blocks, and Spawn runs the
 * spawner and returns the placed templates. A test adds its sections and fills their groups before
 * calling Spawn. Units are changed by spawning, since they lose their inventory and boss flag, so
 * each run builds new ones.
 */
#include "tests/world/hand_level.h"

#include "engine/core/log.h"
#include "world/definition/monster_unit.h"
#include "world/monsters/monster_spawner.h"
#include "world/monsters/monster_template.h"
#include "world/scenery/doodad_manager.h"

#include <gtest/gtest.h>

namespace qg
{
namespace
{

using Unit = std::shared_ptr<MonsterUnit>;

// An 8 by 8 room cut into blocks of four cell rows each (ground rows 1-4 and
// 5-8), a path down its middle and the reachability known.
struct MobLevel
{
    // Members are initialised in this order: the scope has to exist before it can own the grid,
    // which is held here by reference only.
    Context scope{"level"};
    DoodadManager& grid = scope.Own(std::make_unique<DoodadManager>());
    test::HandLevel hand{8, 8};

    MobLevel()
    {
        // The path goes in before the grid is built from the level, and reachability is calculated
        // last, on the finished grid.
        hand.AddPathColumn(20.5f);
        hand.BuildSceneryGrid(grid).Refactored_CalculateReachability();
    }

    // A section of blocks over the room's rows; occupied flags per block.
    std::shared_ptr<LevelSection> AddSection(std::vector<bool> occupied)
    {
        // Ids count up from 0 and each section names the one before it as parent, so the first
        // gets -1.
        const int id = int(hand.level->sections.size());
        auto section = std::make_shared<LevelSection>(id, id - 1, std::vector<MapBlockTemplate>{});
        // Two flags give 4 rows per block, one gives 8. The list must not be empty, as its size is
        // the divisor.
        const int rows = 8 / int(occupied.size());
        for (size_t i = 0; i < occupied.size(); ++i)
        {
            // A template's sizes are one less than its cells: 7 gives 8 columns, and rows - 1 = 3
            // gives 4 rows.
            MapBlockTemplate t(7, rows - 1); // 8 by rows cells
            t.isOccupied = occupied[i];
            auto block = std::make_shared<MapBlock>(std::make_shared<MapBlockTemplate>(t), 0, int(i) * rows);
            // A plain back pointer; the section stays alive because the level takes shared
            // ownership of it below.
            block->section = section.get();
            section->blocks.push_back(block);
        }
        hand.level->sections.push_back(section);
        return section;
    }

    std::vector<std::shared_ptr<MonsterTemplate>> Spawn()
    {
        MonsterSpawner::SpawnMobs(*hand.level, scope);
        return hand.level->monsterTemplates;
    }
};

// Makes a unit that carries loot. With a key its monster becomes a gatekeeper, with the scroll it
// does not, which lets a test tell the two apart.
Unit lootUnit(const char* path, bool key)
{
    auto unit = std::make_shared<MonsterUnit>(path, 1);
    unit->inventory = std::make_shared<Inventory>();
    if (key)
        unit->inventory->Add(std::make_shared<items::Key>(LevelAbstract::_KeySilver));
    else
        unit->inventory->Add(std::make_shared<InventoryItem>("Gameitems/Scroll"));
    return unit;
}

TEST(MonsterUnit, MaxZeroTakesMinAndOneDrawIsMade)
{
    Random::Global().Seed(3);
    // Counting draws matters because one draw more or less would shift every later result of the
    // same seed.
    const uint64_t before = Random::Global().Draws();
    MonsterUnit unit("Units/Enemys/Trolls/Troll", 3);
    EXPECT_EQ(Random::Global().Draws() - before, 1u);
    EXPECT_EQ(unit.max, 3);
    EXPECT_EQ(unit.SpawnCount(), 3);
    MonsterMob mob({std::make_shared<MonsterUnit>("a", 1, 4), std::make_shared<MonsterUnit>("b", 2)});
    // The unit of 1 to 4 counts as 2, its middle of 2.5 cut down, and the unit of exactly 2 counts
    // as 2.
    EXPECT_EQ(mob.estimatedSize, 2 + 2);
    EXPECT_FALSE(mob.ContainsBoss());
}

TEST(MonsterSpawner, FreePointsAreReachableLowProtectionTiles)
{
    MobLevel mobs;
    Random::Global().Seed(5);
    const std::vector<Vec2> points =
        MonsterSpawner::getRandomValidMobPosition(mobs.grid, mobs.hand.block->groundRect);
    ASSERT_FALSE(points.empty());
    DoodadManager& grid = mobs.grid;
    for (const Vec2& p : points)
    {
        const glm::ivec2 g(DoodadManager::WorldToGrid(p));
        // Points lie on odd columns, and reachability is asked of the tile one further along both
        // axes, while the protection level is read at the point itself.
        EXPECT_EQ(g.x % 2, 1);
        EXPECT_LE(grid.TileAt(g.x, g.y)->protectionLevel, 1);
        EXPECT_TRUE(grid.TileAt(g.x + 1, g.y + 1)->reachable);
    }
}

TEST(MonsterSpawner, LootMonstersPlaceOncePerUnitAndTakeTheirInventory)
{
    LogCapture log;
    MobLevel mobs;
    auto section = mobs.AddSection({false, true});
    Unit keyCarrier = lootUnit("Units/Enemys/Bandits/BanditSpear", true);
    Unit scrollCarrier = lootUnit("Units/Enemys/Bandits/BanditAxe", false);
    section->mobs = {std::make_shared<MonsterMob>(std::vector<Unit>{keyCarrier, scrollCarrier})};
    Random::Global().Seed(9);
    const auto placed = mobs.Spawn();
    ASSERT_EQ(placed.size(), 2u);
    int gatekeepers = 0;
    for (const auto& t : placed)
    {
        // Both carriers therefore stand in the second block.
        EXPECT_EQ(t->startBlock, section->blocks[1].get()); // the first block is not occupied
        EXPECT_EQ(t->sectionId, section->id);
        ASSERT_NE(t->inventory, nullptr);
        // The inventory is handed over, not shared: it now names the monster as its owner, and the
        // units' own pointers are null below.
        EXPECT_EQ(t->inventory->Owner(), t.get());
        EXPECT_EQ(t->position.y, 0.0f);
        gatekeepers += t->isGatekeeper;
    }
    EXPECT_EQ(gatekeepers, 1);
    EXPECT_EQ(keyCarrier->inventory, nullptr);
    EXPECT_EQ(scrollCarrier->inventory, nullptr);
    // Loot monsters are not part of the spawned count, so it stays 0 although two were placed.
    EXPECT_TRUE(log.Contains(LogLevel::Message, "SPAWNED UNITS: 0 / "));
}

TEST(MonsterSpawner, BlockSizeSetsTheCountAndMultiplierZeroLeavesLootAndBoss)
{
    struct Case
    {
        float multiplier;
        size_t regular;
    };
    // Two 8 by 4 blocks: round(8 * 4 / 11) = 3, so (3 + 1) x multiplier each.
    for (const Case& c : {Case{1.0f, 8}, Case{0.5f, 4}, Case{0.0f, 0}})
    {
        LogCapture log;
        MobLevel mobs;
        auto section = mobs.AddSection({true, false});
        section->mobMultiplier = c.multiplier;
        // Built anew for each case, because spawning clears isBoss on the unit.
        Unit boss = std::make_shared<MonsterUnit>(LevelAbstract::pathBanditBoss, 1, 1, true);
        section->mobs = {std::make_shared<MonsterMob>(
            std::vector<Unit>{boss, std::make_shared<MonsterUnit>(LevelAbstract::pathTroll, 2, 3),
                              lootUnit(LevelAbstract::pathBanditAxe, true)})};
        Random::Global().Seed(11);
        const auto placed = mobs.Spawn();
        // Half of the planned regular monsters, plus the boss and the key carrier: 8 / 2 + 2 = 6,
        // then 4 / 2 + 2 = 4, then 0 + 2 = 2.
        ASSERT_EQ(placed.size(), c.regular / 2 + 2) << c.multiplier; // the second block is not occupied
        // The boss goes last, into the last block though it is not occupied.
        EXPECT_TRUE(placed.back()->isMiniBoss);
        EXPECT_EQ(placed.back()->startBlock, section->blocks.back().get());
        EXPECT_FALSE(boss->isBoss);
        // Planned counts the unoccupied block too.
        const std::string counts =
            "SPAWNED UNITS: " + std::to_string(c.regular / 2) + " / " + std::to_string(c.regular);
        // For multiplier 1 the text is "SPAWNED UNITS: 4 / 8"; the boss and the key carrier are in
        // neither number.
        EXPECT_TRUE(log.Contains(LogLevel::Message, counts)) << counts;
    }
}

TEST(MonsterSpawner, SectionsWithoutGroupsTakeEarlierKindsUnlessEndBossLevel)
{
    for (bool endBoss : {false, true})
    {
        LogCapture log;
        MobLevel mobs;
        mobs.hand.level->isEndBossLevel = endBoss;
        auto first = mobs.AddSection({true});
        first->mobs = {test::MakeMob(LevelAbstract::pathTroll, LevelAbstract::pathTrollDruid)};
        // This section gets no groups of its own, so monsters in it can only be of kinds taken
        // from the first section.
        auto second = mobs.AddSection({true});
        Random::Global().Seed(13);
        const auto placed = mobs.Spawn();
        int inSecond = 0;
        for (const auto& t : placed)
            inSecond += t->sectionId == second->id;
        if (endBoss)
        {
            // In an end boss level the section without groups stays empty.
            EXPECT_EQ(inSecond, 0);
        }
        else
        {
            EXPECT_GT(inSecond, 0);
        }
    }
}

TEST(MonsterSpawner, BossWithoutFreePositionStaysInItsBlock)
{
    LogCapture log;
    MobLevel mobs;
    // No reachable tile anywhere: every block is without free positions.
    for (int x = 0; x < mobs.grid.LevelWidth(); ++x)
        for (int y = 0; y < mobs.grid.LevelHeight(); ++y)
            mobs.grid.TileAt(x, y)->reachable = false;
    // Both blocks are occupied, so the missing free positions alone decide the outcome.
    auto section = mobs.AddSection({true, true});
    section->mobs = {std::make_shared<MonsterMob>(
        std::vector<Unit>{std::make_shared<MonsterUnit>(LevelAbstract::pathBanditBoss, 1, 1, true)})};
    const auto placed = mobs.Spawn();
    ASSERT_EQ(placed.size(), 1u);
    const MapBlock& last = *section->blocks.back();
    // The boss is still placed, at a point inside the last block, and the warning records that no
    // free position was found.
    EXPECT_TRUE(last.worldRect.Contains(placed[0]->position.x, placed[0]->position.z))
        << placed[0]->position.x << ", " << placed[0]->position.z;
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "No free position for the boss of section "));
}

} // namespace
} // namespace qg
