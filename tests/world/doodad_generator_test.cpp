/*
 * Runs the prop placer over small hand-made rules in a fixed room and checks where the props end
 * up. Room builds the level and its scenery grid, and Place hands the rules to a new
 * DoodadGenerator, seeds the global random source and calls the placer until it reports that it
 * has finished. The tests then read the placer's props and cluster starts, the level's rule list,
 * or the marks left on the grid's tiles. Tiles are a quarter of a cell wide, and the room's first
 * cell begins at tile 4.
 */
#include "tests/world/hand_level.h"

#include "core/context/context.h"
#include "core/sound/sound_type.h"
#include "engine/core/log.h"
#include "world/scenery/doodad_generator.h"
#include "world/scenery/doodad_group.h"
#include "world/scenery/doodad_manager.h"
#include "world/scenery/doodad_template.h"
#include "world/terrain/terrain_node.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace qg
{
namespace
{

using G = DoodadGroup;

// Builds a rule without models that suits either block material. Note the order: reachable comes
// last here, but goes before size in the constructor.
std::shared_ptr<G> rule(DoodadCategory category, int size, int minProtection, int groups, int maxGroup,
                        float minDistance, float maxDistance, bool canOverlap, bool blockGrid,
                        bool reachable = false)
{
    return std::make_shared<G>(G::Models{}, MapBlockMaterial::Both, category, reachable, size, minProtection,
                               groups, maxGroup, minDistance, maxDistance, canOverlap, blockGrid);
}

// A 14 by 14 room with its scenery grid and a path down the middle.
struct Room
{
    DoodadManager grid;
    const Context scope{"level"};
    test::HandLevel hand{14, 14};

    Room()
    {
        // The path has to exist before the grid is built, because building works out the
        // protection levels from it.
        hand.AddPathColumn(30.5f);
        hand.BuildSceneryGrid(grid);
    }

    // Runs a placer over the given rules to the end; returns its frames.
    int Place(std::vector<std::shared_ptr<G>> rules, uint32_t seed = 1)
    {
        hand.level->doodadGroups = std::move(rules);
        // Seeded before the placer is made, so a given seed repeats the same run.
        Random::Global().Seed(seed);
        placer = std::make_unique<DoodadGenerator>(*hand.level, grid, scope);
        int frames = 0;
        // The cap ends the loop if the placer never finishes; 100 is returned in that case.
        while (!placer->GenerateFinished() && frames < 100)
        {
            placer->GenerateDoodads();
            ++frames;
        }
        return frames;
    }

    // Declared last so that it is destroyed first, ahead of the level, grid and scope it was built
    // from.
    std::unique_ptr<DoodadGenerator> placer;
};

TEST(DoodadGenerator, LargeRulesSplitIntoPartsOfTwentySharingOneId)
{
    Room room;
    auto trees = rule(DoodadCategory::Tree, 1, 1, 45, 1, 2.0f, 1.0f, false, true);
    auto rocks = rule(DoodadCategory::Rock, 1, 1, 3, 1, 2.0f, 1.0f, false, true);
    // The 45 trees become parts of 20, 20 and 5, the 3 rocks stay one part, and each part takes
    // one frame.
    EXPECT_EQ(room.Place({trees, rocks}), 4);
    // The placer replaces the level's own list with the parts, so the two rules passed in are read
    // back as four.
    const auto& rules = room.hand.level->doodadGroups;
    ASSERT_EQ(rules.size(), 4u);
    std::vector<int> counts, ids;
    for (const auto& r : rules)
    {
        counts.push_back(r->groupsToSpawn);
        ids.push_back(r->groupId);
    }
    EXPECT_EQ(counts, (std::vector<int>{20, 20, 5, 3}));
    EXPECT_EQ(ids, (std::vector<int>{0, 0, 0, 1}));
    EXPECT_EQ(room.placer->GroupsToSpawn(), 4);
    EXPECT_FLOAT_EQ(room.placer->Process(), 1.0f);
    // Single props: every prop starts its own cluster.
    EXPECT_EQ(room.placer->ClusterStarts().size(), room.placer->Doodads().size());
    EXPECT_EQ(room.placer->Doodads().size(), 48u);
    EXPECT_EQ(room.hand.level->doodads.size(), 48u);
}

TEST(DoodadGenerator, PartsAfterAPartWithoutClustersAreSkipped)
{
    LogCapture log;
    Room room;
    room.Place({rule(DoodadCategory::Tree, 1, 9, 45, 1, 1.0f, 1.0f, false, true)}); // no tile has level 9
    EXPECT_TRUE(room.hand.level->doodads.empty());
    int skipped = 0;
    for (const auto& line : log.Lines())
        skipped += line.text == "Skip group: Tree";
    // The 45 groups make three parts. The first finds no tile and places nothing, so the two after
    // it are skipped.
    EXPECT_EQ(skipped, 2);
}

TEST(DoodadGenerator, NoRulesLogsAnErrorAndFinishesAtOnce)
{
    LogCapture log;
    Room room;
    // Even an empty list takes one call before the placer counts as finished.
    EXPECT_EQ(room.Place({}), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "No Doodadgroups found in leveldefinition"));
    EXPECT_FLOAT_EQ(room.placer->Process(), 1.0f);
}

TEST(DoodadGenerator, ClustersKeepTheirSpacingAndReach)
{
    Room room;
    room.Place({rule(DoodadCategory::Foliage, 1, 0, 6, 5, 2.0f, 3.0f, false, false)});
    const auto& props = room.placer->Doodads();
    std::vector<size_t> starts = room.placer->ClusterStarts();
    ASSERT_EQ(starts.size(), 6u);
    // An end mark, so that the last cluster is bounded like the others.
    starts.push_back(props.size());
    for (size_t c = 0; c + 1 < starts.size(); ++c)
        for (size_t i = starts[c] + 1; i < starts[c + 1]; ++i)
        {
            // Being near any earlier member is enough, so a cluster may creep away from its first
            // prop. Reach is measured per axis and spacing in a straight line: an offset of (3, 3)
            // is within reach although it is about 4.24 long.
            bool near = false;
            for (size_t j = starts[c]; j < i; ++j)
            {
                const Vec2 d = props[i]->center->gridPos - props[j]->center->gridPos;
                EXPECT_GE(glm::length(d), 2.0f);
                near = near || (std::abs(d.x) <= 3.0f && std::abs(d.y) <= 3.0f);
            }
            EXPECT_TRUE(near) << "member " << i << " out of reach of its cluster";
        }
}

TEST(DoodadGenerator, RotationStepsRoundTheYawDown)
{
    struct Case
    {
        int steps;
        std::set<int> allowed; // empty: any whole degree
    };
    // The allowed yaws lie 360 / steps apart: 4 gives 90 and 3 gives 120. With 0 there are no
    // steps, and each whole degree from 0 to 359 will do.
    for (const Case& c : {Case{4, {0, 90, 180, 270}}, Case{3, {0, 120, 240}}, Case{0, {}}})
    {
        Room room;
        auto vases = rule(DoodadCategory::Vase, 1, 0, 20, 1, 1.0f, 1.0f, false, true);
        vases->rotationSteps = c.steps;
        room.Place({vases});
        // Without a prop the loop below would pass without checking anything.
        ASSERT_FALSE(room.placer->Doodads().empty());
        for (const auto& prop : room.placer->Doodads())
        {
            const int yaw = int(prop->rotation.y);
            EXPECT_EQ(float(yaw), prop->rotation.y);
            EXPECT_TRUE(c.allowed.empty() ? yaw >= 0 && yaw < 360 : c.allowed.count(yaw) == 1) << yaw;
            EXPECT_EQ(prop->rotation.x, 0.0f);
        }
    }
}

TEST(DoodadGenerator, CentredRulesTakeTheLargestWideEnoughBlock)
{
    Room room;
    // Both blocks lie inside the room; the narrow one is larger but only 5
    // cells wide, below 24 / 4.
    auto narrow = std::make_shared<MapBlock>(std::make_shared<MapBlockTemplate>(4, 13), 2, 0); // 5 by 14
    auto square = std::make_shared<MapBlock>(std::make_shared<MapBlockTemplate>(7, 7), 6, 3);  // 8 by 8
    // The narrow block is listed first and has 70 cells against 64, so picking the first block, or
    // the largest without regard to width, would fail the test.
    room.hand.section->blocks = {narrow, square};
    auto camp = rule(DoodadCategory::Shared_Campfire, 24, 0, 1, 1, 1.0f, 1.0f, false, true);
    camp->isCentered = true;
    room.Place({camp});
    ASSERT_EQ(room.placer->Doodads().size(), 1u);
    const DoodadTemplate& prop = *room.placer->Doodads().front();
    // The square block covers tiles 28 to 59 by 16 to 47, and this is the lower of the two middle
    // tiles on each axis.
    EXPECT_EQ(prop.center->gridPos, Vec2(43, 31));
    EXPECT_FLOAT_EQ(prop.x, 39.5f); // an even footprint centres on the corner
    EXPECT_FLOAT_EQ(prop.y, 27.5f);
}

// Every room tile carries a blocking rock; which rules may still stand there.
TEST(DoodadGenerator, OverlapRulesOnBlockedTiles)
{
    struct Case
    {
        const char* what;
        DoodadCategory category;
        bool canOverlap, blockGrid, ignoreBlocked, reachable;
        bool places;
    };
    // Overlap helps only against a prop of the same category. Ignoring blocked tiles, or not
    // blocking the grid oneself, gets past the rocks whatever their category, and so does asking
    // for reachability here, where the tiles are marked reachable.
    const Case cases[] = {
        {"other category", DoodadCategory::Tree, false, true, false, false, false},
        {"overlap, same category", DoodadCategory::Rock, true, true, false, false, true},
        {"overlap, other category", DoodadCategory::Tree, true, true, false, false, false},
        {"ignores blocking", DoodadCategory::Tree, false, true, true, false, true},
        {"does not block", DoodadCategory::Tree, false, false, false, false, true},
        {"needs reachability, tile reachable", DoodadCategory::Tree, false, true, false, true, true},
    };
    for (const Case& c : cases)
    {
        Room room;
        auto rocks = rule(DoodadCategory::Rock, 1, 0, 1, 1, 1.0f, 1.0f, false, true);
        for (DoodadTile* t : room.grid.MapTiles())
        {
            t->doodadPlaced = true;
            // A plain pointer, so rocks has to stay alive until Place has returned.
            t->placedGroup = rocks.get();
            // A reachability flood keeps tiles that were already checked, so the rocks cannot turn
            // them unreachable again.
            t->reachable = t->reachabilityChecked = true;
        }
        auto r = rule(c.category, 1, 0, 3, 1, 1.0f, 1.0f, c.canOverlap, c.blockGrid, c.reachable);
        r->ignoreBlocked = c.ignoreBlocked;
        room.Place({r});
        EXPECT_EQ(!room.placer->Doodads().empty(), c.places) << c.what;
    }
}

TEST(DoodadGenerator, PlacedPropsMarkTheirFootprintAndAvoidBlockedAreasAndTextures)
{
    Room room;
    auto avoided = std::make_shared<TerrainTexture>(9, 0.0f, Vec2(0), false, SoundType::Custom);
    auto paint = std::make_shared<TerrainTexture>(8, 0.0f, Vec2(0), false, SoundType::Custom);
    // A node spans 4 tiles, so columns 1 to 7 are tiles 4 to 31 and a footprint can begin at x =
    // 32 at the earliest.
    for (int c = 1; c <= 7; ++c)
        for (int r = 1; r <= 14; ++r)
            room.hand.Node(c, r).texture = avoided; // the left half
    // Blocks tiles 38 to 49 by 18 to 29, which lie in the half that the pillars may still use.
    room.grid.BlockArea(Vec2(40.0f, 20.0f), 12, nullptr);
    auto pillars =
        std::make_shared<G>(G::Models{}, MapBlockMaterial::Both, DoodadCategory::Desert_Pillar, false, 3, 0,
                            20, 1, 3.0f, 1.0f, false, true, paint, G::Textures{avoided}, -1);
    room.Place({pillars});
    ASSERT_FALSE(room.placer->Doodads().empty());
    for (const auto& prop : room.placer->Doodads())
    {
        const glm::ivec2 at(prop->center->gridPos);
        for (int i = -1; i <= 1; ++i)
            for (int j = -1; j <= 1; ++j)
            {
                const DoodadTile* t = room.grid.TileAt(at.x + i, at.y + j);
                EXPECT_TRUE(t->doodadPlaced);
                EXPECT_FALSE(t->blockAllDoodads);
                EXPECT_GE(t->gridPos.x, 32.0f); // right of the avoided ground
                // The texture belongs to the whole node, so a footprint across a node border
                // paints both: tiles 35 and 36 lie in nodes 8 and 9.
                EXPECT_EQ(room.hand.Node((at.x + i) / 4, (at.y + j) / 4).texture, paint);
            }
    }
}

} // namespace
} // namespace qg
