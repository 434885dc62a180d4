/*
 * Generates layouts for many seeds and checks the structural rules they must keep: the block tree,
 * the cropped grid, cliff edges, reachable ground and the classification of blocks. One checker
 * does all of this on a level whose generation has already run, reading the block tree through the
 * sections and the cells through the map. It is run over three definitions with 220 seeds each,
 * and once more on a level whose every attempt fails, where the terrain step must then still work.
 */
#include "tests/world/test_levels.h"

#include "engine/core/log.h"
#include "world/layout/map_generator.h"
#include "world/terrain/terrain_generator.h"

#include <gtest/gtest.h>

#include <deque>
#include <set>

namespace qg
{
namespace
{

using test::TestLevel;

// The pointers are borrowed from the sections, so the level must outlive the list. Order is by
// section, then by position within the section.
std::vector<MapBlock*> allBlocks(const LevelAbstract& level)
{
    std::vector<MapBlock*> blocks;
    for (const auto& section : level.sections)
        for (const auto& block : section->blocks)
            blocks.push_back(block.get());
    return blocks;
}

// Ground cells reachable from the start block's centre, side by side.
std::set<std::pair<int, int>> reachableGround(const MapGrid& map, glm::ivec2 from)
{
    // Pairs hold the row first and the column second, the reverse of the x, y order in ivec2;
    // lookups in the result must use the same order.
    std::set<std::pair<int, int>> seen;
    std::deque<glm::ivec2> open{from};
    seen.insert({from.y, from.x});
    const glm::ivec2 steps[4] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    while (!open.empty())
    {
        glm::ivec2 p = open.front();
        open.pop_front();
        for (const glm::ivec2& d : steps)
        {
            glm::ivec2 q = p + d;
            // The bounds test comes first so that the map is not read outside the grid. The start
            // cell skips this test, which is why the caller asserts that it is ground.
            if (!map.Contains(q.y, q.x) || map(q.y, q.x).type != MapCellType::Reserved)
                continue;
            // The insert succeeds only on the first visit, so a cell is queued once and the search
            // ends even where ground forms loops.
            if (seen.insert({q.y, q.x}).second)
                open.push_back(q);
        }
    }
    return seen;
}

// A failed ASSERT leaves only this function, so a caller that loops has to ask HasFatalFailure
// afterwards. The first section must hold at least one block, since its first block is taken as
// the start.
void checkInvariants(const LevelAbstract& level, const std::string& where)
{
    SCOPED_TRACE(where);
    const MapGrid& map = *level.map;
    ASSERT_LT(map.Rows(), MapGenerator::mapSize);
    ASSERT_LT(map.Columns(), MapGenerator::mapSize);
    const std::vector<MapBlock*> blocks = allBlocks(level);
    const std::set<MapBlock*> known(blocks.begin(), blocks.end());
    MapBlock* start = level.sections.front()->blocks.front().get();

    // The tree: one root, every parent placed, every child listed by its parent.
    for (MapBlock* b : blocks)
    {
        if (b == start)
        {
            EXPECT_EQ(b->parent, nullptr);
            continue;
        }
        ASSERT_NE(b->parent, nullptr);
        EXPECT_TRUE(known.count(b->parent));
        EXPECT_NE(std::find(b->parent->childs.begin(), b->parent->childs.end(), b), b->parent->childs.end());
        int depth = 0;
        // The cap ends the walk if the parents form a cycle; the depth is then 1000 and the next
        // check fails instead of the test hanging.
        for (MapBlock* p = b; p != start && depth < 1000; p = p->parent)
            ++depth;
        EXPECT_LT(depth, 1000);
    }

    // Every block's bounds and cells lie inside the cropped grid; the outer
    // ring of the grid is empty.
    for (MapBlock* b : blocks)
    {
        EXPECT_GE(b->bounds.XMin(), 0.0f);
        EXPECT_GE(b->bounds.YMin(), 0.0f);
        EXPECT_LE(b->bounds.XMax(), float(map.Columns() - 1));
        EXPECT_LE(b->bounds.YMax(), float(map.Rows() - 1));
    }
    for (int r = 0; r < map.Rows(); ++r)
        for (int c = 0; c < map.Columns(); ++c)
        {
            const MapCell& cell = map(r, c);
            if (cell.block)
            {
                ASSERT_TRUE(known.count(cell.block)) << "cell " << r << "_" << c << " names an unplaced block";
            }
            if (r == 0 || c == 0 || r == map.Rows() - 1 || c == map.Columns() - 1)
            {
                ASSERT_TRUE(cell.type == MapCellType::Empty && !cell.block) << "edge cell " << r << "_" << c;
            }
        }

    // Ground and chasm never border the void: the repair gave them a cliff edge.
    for (int r = 1; r < map.Rows() - 1; ++r)
        for (int c = 1; c < map.Columns() - 1; ++c)
        {
            // The loops leave out the outer ring, so a neighbour one cell away is still inside the
            // grid.
            const MapCellType type = map(r, c).type;
            if (type != MapCellType::Reserved && type != MapCellType::BorderHidden)
                continue;
            for (const glm::ivec2& d : MapBlock::dirs)
                ASSERT_NE(map(r + d.y, c + d.x).type, MapCellType::Empty) << "cell " << r << "_" << c;
        }

    // Every block's ground is reachable from the start.
    const glm::ivec2 from(int(start->GridCenter().x), int(start->GridCenter().y));
    ASSERT_EQ(map(from.y, from.x).type, MapCellType::Reserved);
    const auto reachable = reachableGround(map, from);
    for (MapBlock* b : blocks)
    {
        // The centre is truncated to a cell, just as for the start: a centre at 7.5 means cell 7.
        const Vec2 c = b->GridCenter();
        EXPECT_TRUE(reachable.count({int(c.y), int(c.x)})) << "block centre " << c.x << "," << c.y;
    }

    // Start, end and main path as classified.
    EXPECT_EQ(start->positionType, MapBlockPositionType::Start);
    EXPECT_EQ(level.startPosition, start->worldRect.Center());
    const auto& lastSection = level.sections.back()->blocks;
    // An empty last section gives no end block, and the end and path checks are then skipped.
    MapBlock* end = lastSection.empty() ? nullptr : lastSection.back().get();
    if (end)
    {
        EXPECT_EQ(end->positionType, MapBlockPositionType::End);
        std::set<MapBlock*> mainPath;
        // Walks up from the end and leaves out both ends. With start, A, B, end in a chain and C
        // hanging off A, the set is A and B, so C must be a side path.
        for (MapBlock* p = end->parent; p && p != start; p = p->parent)
            mainPath.insert(p);
        for (MapBlock* b : blocks)
        {
            if (b == start || b == end)
                continue;
            EXPECT_EQ(b->positionType, mainPath.count(b) ? MapBlockPositionType::MainPath : MapBlockPositionType::SidePath);
        }
    }
}

struct LevelCase
{
    const char* name;
    std::unique_ptr<TestLevel> (*make)();
};

class LayoutInvariants : public ::testing::TestWithParam<LevelCase>
{
};

TEST_P(LayoutInvariants, HoldForManySeeds)
{
    LogCapture quiet;
    for (uint32_t seed = 1; seed <= 220; ++seed)
    {
        // A new level for each seed, because a build stores its sections, map and nodes in the
        // level.
        auto level = GetParam().make();
        test::BuildLayoutAndNodes(*level, seed);
        size_t placed = 0, templates = 0;
        for (const auto& section : level->sections)
        {
            placed += section->blocks.size();
            // The first section counts as one block whatever its template list holds; the others
            // must place every template.
            templates += section == level->sections.front() ? 1 : section->blockTemplates.size();
        }
        EXPECT_EQ(placed, templates) << "seed " << seed;
        checkInvariants(*level, std::string(GetParam().name) + " seed " + std::to_string(seed));
        // Stops at the first broken seed, whose number is in the trace, instead of going on after
        // a fatal failure.
        if (HasFatalFailure())
            return;
    }
}

INSTANTIATE_TEST_SUITE_P(TestLevels, LayoutInvariants,
                         ::testing::Values(LevelCase{"small", &test::MakeSmallLevel},
                                           LevelCase{"chasm", &test::MakeChasmLevel},
                                           LevelCase{"large", &test::MakeLargeLevel}),
                         [](const auto& info) { return std::string(info.param.name); });

// A layout that fails every attempt still reaches the later steps cropped,
// connected and classified, built from what the last attempt placed.
TEST(LayoutFailure, LastAttemptIsFinishedNotHandedOnRaw)
{
    LogCapture log;
    auto level = test::MakeImpossibleLevel();
    // Seeded before the set-up so that any draw in the set-up or the generation follows from the
    // seed.
    Random::Global().Seed(3);
    level->Setup();
    EXPECT_FALSE(MapGenerator::GenerateMap(*level));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "GenerateTerrain exceeds maxLoops count!"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Restart Generator loop: 10"));
    EXPECT_FALSE(log.Contains("Restart Generator loop: 11"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Can't attach blocks to section: 1"));

    // The first room of section 1 was placed; section 2 never started.
    ASSERT_EQ(level->sections[1]->blocks.size(), 1u);
    EXPECT_TRUE(level->sections[2]->blocks.empty());
    MapBlock* last = level->sections[1]->blocks.back().get();
    // Checked by hand because the invariants look for the end in the last section only and pass
    // over an empty one.
    EXPECT_EQ(last->positionType, MapBlockPositionType::End);
    checkInvariants(*level, "impossible");

    // The rest of the build runs on it.
    TerrainGenerator::GenerateTerrain(*level);
    EXPECT_EQ(level->nodes->Rows(), level->map->Rows());
}

} // namespace
} // namespace qg
