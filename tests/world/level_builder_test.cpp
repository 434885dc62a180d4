/*
 * Tests the base of the level definitions and the frame-by-frame build that runs on them. The
 * first half covers the registry of levels, the defaults, the order of set-up and the random
 * helpers, partly through a subclass that makes protected members public. The second half runs a
 * builder, either one call at a time or to its end, and watches progress, log lines, hooks and the
 * services it reaches through the level context. The random generator and the level registry are
 * shared by the whole process, so tests seed the one and clear the other, and count draws as a
 * difference.
 */
#include "tests/world/level_world_scope.h"
#include "tests/world/test_levels.h"

#include "engine/core/log.h"
#include "engine/render/gpu/texture.h"
#include "engine/render/resources/material.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "world/loot/inventory.h"
#include "world/scenery/doodad_generator.h"
#include "world/scenery/doodad_group.h"
#include "world/services/level_driver.h"
#include "world/services/level_loot.h"
#include "world/terrain/terrain_manager.h"

#include <gtest/gtest.h>

#include <set>

namespace qg
{
namespace
{

// Exposes the protected helpers of the definition base.
class HelperLevel : public test::TestLevel
{
public:
    HelperLevel() : TestLevel("helper", [](TestLevel&) {}) {}
    using LevelAbstract::adaptGroupSize;
    using LevelAbstract::GetQuestSetup;
    using LevelAbstract::GetRandomAreas;
    using LevelAbstract::pickRandom;
    using LevelAbstract::random;
    using LevelAbstract::SetupQuest;
};

class LevelFactory : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Ids 1, 14 and 15 are left out on purpose: 15 asks for a random pick, and the others must
        // fall back to the arena, 100. Each factory notes its id, so a test can see which one ran.
        for (int id : {0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 100})
            LevelAbstract::RegisterLevel(Level(id),
                                         [this, id]
                                         {
                                             made.push_back(id);
                                             return std::make_unique<HelperLevel>();
                                         });
    }
    // The registered factories capture this fixture, so they must be gone before it is destroyed.
    void TearDown() override { LevelAbstract::ClearRegisteredLevels(); }

    std::vector<int> made;
};

TEST_F(LevelFactory, MakesEachIdRandomPicksAndArenaForUnknownIds)
{
    for (int id : {0, 4, 13, 100})
    {
        made.clear();
        EXPECT_NE(LevelAbstract::GetLevel(id), nullptr);
        EXPECT_EQ(made, std::vector<int>{id});
    }
    // Registered ids such as 4, 7, 10 and 13 are not in the pool, so a random pick must never make
    // them.
    const std::set<int> pool{2, 3, 5, 6, 8, 9, 11, 12};
    std::set<int> picked;
    for (uint32_t seed = 0; seed < 200; ++seed)
    {
        Random::Global().Seed(seed);
        made.clear();
        const uint64_t before = Random::Global().Draws();
        ASSERT_NE(LevelAbstract::GetLevel(15), nullptr);
        // The number of draws is part of the contract: one more would shift each later result that
        // comes from the same seed.
        EXPECT_EQ(Random::Global().Draws() - before, 1u);
        ASSERT_EQ(made.size(), 1u);
        EXPECT_TRUE(pool.count(made[0]));
        picked.insert(made[0]);
    }
    // Two hundred seeds are plenty for eight ids: with even picks, the chance to miss a given one
    // is (7/8)^200, about 3 in 10^12. The seeds are fixed, so the outcome does not vary between
    // runs.
    EXPECT_EQ(picked, pool);
    for (int id : {1, 14, -1, 99})
    {
        LogCapture log;
        made.clear();
        EXPECT_NE(LevelAbstract::GetLevel(id), nullptr);
        EXPECT_EQ(made, std::vector<int>{100});
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "Unknown LevelID: " + std::to_string(id)));
    }
    // With the registry empty even the arena is gone, so there is no fallback left and the result
    // is null with one error.
    LevelAbstract::ClearRegisteredLevels();
    LogCapture log;
    EXPECT_EQ(LevelAbstract::GetLevel(2), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

TEST(LevelAbstract, DefaultsAndSetupOrder)
{
    HelperLevel level;
    EXPECT_EQ(level.monsterSpread, 11.0f);
    EXPECT_EQ(level.monsterSpreadThreshold, 2.0f);
    EXPECT_TRUE(level.dropsSecretKey);
    EXPECT_EQ(level.chestModel, "Gameitems/Chests/BasicChest");
    EXPECT_EQ(level.minComboPointsForMedal, (std::array<int32_t, 3>{0, 200, 300}));
    EXPECT_FALSE(level.seed.has_value());
    EXPECT_FALSE(level.isEndBossLevel);
    EXPECT_EQ(level.allShrines.size(), 3u);
    EXPECT_EQ(level.houseSpawns, std::vector<std::string>{"Units/Enemys/Trolls/Troll"});
    EXPECT_EQ(level.music, SoundEffectClip::UNDEFINED);
    EXPECT_EQ(level.music_stingerDeath, SoundEffectClip::UNDEFINED);
    // Set up without a level context, so no loot service is asked and no normalise entry follows
    // the drops.
    level.Setup();
    EXPECT_EQ(level.calls, (std::vector<std::string>{"fog", "textures", "liquid", "drops", "doodads", "path",
                                                     "perforation", "music", "light", "shape"}));
}

// Inside a level the drop chances are normalised once, right after the drop
// set-up, when every entry is in.
TEST(LevelAbstract, TheDropSetUpEndsWithTheChancesNormalised)
{
    // Writes into the level's own call list, which puts the service call in order with the set-up
    // steps. The level pointer has to be set before the set-up runs.
    struct Loot : LevelLoot
    {
        void RecalculateDropChances() override { level->calls.push_back("normalise"); }
        test::TestLevel* level = nullptr;
    };
    World world;
    test::LevelWorldScope scope(world);
    HelperLevel level;
    Loot loot;
    loot.level = &level;
    scope.level.Provide<LevelLoot>(loot);
    level.SetupIn(scope.level);
    EXPECT_EQ(level.calls,
              (std::vector<std::string>{"fog", "textures", "liquid", "drops", "normalise", "doodads", "path",
                                        "perforation", "music", "light", "shape"}));
}

TEST(LevelAbstract, RandomHelpersDrawOncePerUse)
{
    HelperLevel level;
    Random::Global().Seed(12);
    {
        LogCapture log;
        const uint64_t before = Random::Global().Draws();
        const auto setup = level.GetQuestSetup(3);
        EXPECT_EQ(Random::Global().Draws() - before, 2u);
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "There are no Quests defined!"));
        // The result has one entry more than asked for, and the last stays None: 3 gives four
        // entries here, and 4 gives five below.
        EXPECT_EQ(setup, std::vector<LevelAbstract::QuestType>(4, LevelAbstract::QuestType::None));
    }
    level.questSetups.reset();
    level.SetupQuest(LevelAbstract::QuestType::Key, 0.5f);
    level.SetupQuest(LevelAbstract::QuestType::Lever, 0.5f);
    for (int i = 0; i < 50; ++i)
    {
        const auto setup = level.GetQuestSetup(4);
        ASSERT_EQ(setup.size(), 5u);
        EXPECT_EQ(setup[4], LevelAbstract::QuestType::None);
        int quests = 0;
        for (auto q : setup)
            quests += q != LevelAbstract::QuestType::None;
        // Two quests set up with 0.5 each give exactly one quest per setup, sometimes one and
        // sometimes the other, in one of the first four entries.
        EXPECT_EQ(quests, 1);
    }

    const uint64_t before = Random::Global().Draws();
    const auto areas = level.GetRandomAreas(2, {4, 5, 6, 7});
    EXPECT_EQ(Random::Global().Draws() - before, 3u);
    ASSERT_EQ(areas.size(), 2u);
    EXPECT_NE(areas[0], areas[1]);
    // A request for more areas than there are is cut to the number available: 9 out of 2 gives 2.
    EXPECT_EQ(level.GetRandomAreas(9, {1, 2}).size(), 2u);

    const std::vector<int> items{7, 8, 9};
    const uint64_t beforePick = Random::Global().Draws();
    EXPECT_TRUE(std::count(items.begin(), items.end(), level.pickRandom(items)));
    // A chance of zero can't succeed but still uses a draw, so the pick and this call together
    // make two.
    EXPECT_FALSE(level.random(0.0f));
    EXPECT_EQ(Random::Global().Draws() - beforePick, 2u);
}

TEST(LevelAbstract, AdaptGroupSizeRoundsTheScaledCountsUp)
{
    // A forest level's fifteen rules scaled by 4 / 3, in single precision.
    const std::vector<int> counts{1, 6, 3, 9, 18, 18, 12, 2, 12, 20, 35, 30, 65, 45, 8};
    // For example 1 becomes 1.33 and so 2, and 65 becomes 86.67 and so 87. Exact multiples must
    // not creep up through rounding error: 6 gives 8, not 9.
    const std::vector<int> scaled{2, 8, 4, 12, 24, 24, 16, 3, 16, 27, 47, 40, 87, 60, 11};
    std::vector<std::shared_ptr<DoodadGroup>> groups;
    for (int count : counts)
        groups.push_back(std::make_shared<DoodadGroup>(DoodadGroup::Models{}, MapBlockMaterial::Natural,
                                                       DoodadCategory::Foliage, false, 1, 0, count, 1, 1.0f,
                                                       2.0f, false, false));
    HelperLevel::adaptGroupSize(groups, 4, 3);
    std::vector<int> got;
    for (const auto& g : groups)
        got.push_back(g->groupsToSpawn);
    EXPECT_EQ(got, scaled);

    LogCapture log;
    HelperLevel::adaptGroupSize(groups, 4, 0);
    // A zero divisor is logged and leaves the counts alone; the first is still 2 from the scaling
    // above.
    EXPECT_EQ(groups[0]->groupsToSpawn, 2);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "adaptGroupSize"));
}

TEST(LevelAbstract, TheStandardKeyIsMadeOnceASilverKey)
{
    HelperLevel level;
    auto key = level.standardKey();
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(key->Path(), "Gameitems/Keys/KeySilver");
    EXPECT_EQ(level.standardKey(), key);
    // The first key is still held here, so another level's key can't reuse its address and pass
    // for the same one.
    EXPECT_NE(HelperLevel().standardKey(), key);
}

TEST(LevelBuilder, IdlesThenRunsEveryStepOnce)
{
    LogCapture log;
    World world;
    test::LevelWorldScope scope(world);
    auto level = test::MakeSmallLevel();
    LevelBuilder builder(scope.level);
    int setups = 0;
    // The builder gets its level through this hook. The definition is set up first and then handed
    // over with the id that was asked for.
    builder.SetupLevelHook = [&](LevelBuilder& b)
    {
        ++setups;
        Random::Global().Seed(31);
        level->Setup();
        b.Setup(level.get(), 15);
    };
    // Ten idle calls raise the progress by 1/41 each while the step stays at 0; the hook runs only
    // in the eleventh call.
    for (int frame = 0; frame < 10; ++frame)
    {
        EXPECT_FLOAT_EQ(builder.Process(), frame / 41.0f);
        builder.ProcessLevelGeneration();
    }
    EXPECT_EQ(setups, 0);
    EXPECT_EQ(builder.LevelProcessingStep(), 0);
    builder.ProcessLevelGeneration();
    EXPECT_EQ(setups, 1);
    EXPECT_EQ(builder.LevelDefinition(), level.get());
    EXPECT_EQ(level->id, 15); // the requested id is kept
    EXPECT_NE(level->map, nullptr);
    // The map is made in step 0 and the nodes in step 1, so after this call the nodes must still
    // be missing.
    EXPECT_EQ(level->nodes, nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Message, "Generated Map in: "));
    builder.ProcessLevelGeneration();
    ASSERT_NE(level->nodes, nullptr);
    EXPECT_TRUE(log.Contains("Generated Terrain in: "));
    EXPECT_TRUE(scope.Terrain().Nodes().Empty()); // handed over in step 15

    // Ten idle calls and steps 0 and 1 are already done.
    int calls = 12;
    int sceneryFrames = 0;
    while (!builder.LevelGenerationFinished())
    {
        // Read before the call, because the call may move the builder on to the next step.
        const bool scenery = builder.LevelProcessingStep() == 14;
        builder.ProcessLevelGeneration();
        ++calls;
        if (scenery)
        {
            // Step 14 repeats, one scenery rule per frame.
            ++sceneryFrames;
            const float progress = builder.SceneryPlacer()->Process();
            if (builder.LevelProcessingStep() == 14)
            {
                // The 24 stands for ten idle calls and steps 0 to 13, and the scenery adds up to
                // 10 more. At half its progress the value is 29/41.
                EXPECT_FLOAT_EQ(builder.Process(), (10.0f * progress + 24.0f) / 41.0f);
            }
        }
        if (builder.LevelProcessingStep() == 16)
        {
            // Addresses are compared, so the terrain has to use the level's own grid and not a
            // copy.
            EXPECT_EQ(&scope.Terrain().Nodes(), level->nodes.get());
        }
        // Makes a build that never finishes fail here instead of looping forever.
        ASSERT_LT(calls, 200);
    }
    // Six rules, the first split into three parts of 20, 20 and 5 clusters.
    EXPECT_EQ(builder.SceneryPlacer()->GroupsToSpawn(), 8);
    // The last rule without reachability and the first with it share a frame.
    EXPECT_EQ(sceneryFrames, 7);
    // Ten idle calls and the 21 steps other than step 14 make 31; with seven scenery frames the
    // total is 38.
    EXPECT_EQ(calls, 31 + sceneryFrames);
    EXPECT_EQ(setups, 1);
    // Steps 0 to 21 have run. Together with ten idle calls and the scenery's full 10 that gives
    // the 42 below.
    EXPECT_EQ(builder.LevelProcessingStep(), 22);
    // The finished placer adds its full share, so the value passes 1.
    EXPECT_FLOAT_EQ(builder.Process(), 42.0f / 41.0f);
    EXPECT_EQ(&scope.Terrain().MapCells(), level->map.get());
    for (const char* line :
         {"Generated Path, QuestItems, Perforations in: ", "Created DoodadMap in: ",
          "Generated Doodad Positions in: ", "Assigned level nodes: ", "Assign level map cells: ",
          "Build Terrain in: ", "Spawn QuestItems, Player, Doodads in: ", "LEVEL BUILD TIME: "})
        EXPECT_TRUE(log.Contains(LogLevel::Message, line)) << line;
}

// What the last two steps ask of the level driver, and at which step.
class RecordingDriver : public LevelDriver
{
public:
    // Keeps a reference to the builder, which must therefore outlive the driver.
    explicit RecordingDriver(const LevelBuilder& builder) : builder(builder) {}
    int LevelId() const override { return 2; }
    bool IsBossLevel() const override { return false; }
    bool IsGeneratingLevel() const override { return true; }
    float Difficulty() const override { return 1.0f; }
    float MobDensity() const override { return 1.0f; }
    Statistic* LevelStatistic() const override { return nullptr; }
    Transform& Root() const override { return root->GetTransform(); }
    // Noted without a step; its absence from the expected list shows that the build loads the
    // music but does not start it.
    void PlayMusic() override { calls.push_back("play music"); }
    void LoadMusic() override { record("load music"); }
    void ApplyScreenTimeout() override { record("screen time-out"); }
    Event<>& GameStarted() override { return started; }

    std::vector<std::string> calls;
    // Root() dereferences this, so a test must set it before the build runs.
    GameObject* root = nullptr;

private:
    // The step that runs is one below the builder's next step.
    void record(const std::string& what)
    {
        calls.push_back(what + " in step " + std::to_string(builder.LevelProcessingStep() - 1) +
                        (builder.LevelGenerationFinished() ? ", finished" : ""));
    }
    const LevelBuilder& builder;
    Event<> started;
};

TEST(LevelBuilder, TheLastStepsLoadTheMusicAndApplyTheScreenTimeOut)
{
    World world;
    test::LevelWorldScope scope(world);
    auto level = test::MakeSmallLevel();
    LevelBuilder builder(scope.level);
    RecordingDriver driver(builder);
    driver.root = world.CreateObject("Game");
    scope.level.Provide<LevelDriver>(driver);
    builder.SetupLevelHook = [&](LevelBuilder& b)
    {
        Random::Global().Seed(31);
        level->Setup();
        b.Setup(level.get(), 2);
    };
    ASSERT_TRUE(builder.RunToEnd());
    // The finished mark on the second entry shows that the builder already counts as finished
    // while its last step is still running.
    EXPECT_EQ(driver.calls,
              (std::vector<std::string>{"load music in step 20", "screen time-out in step 21, finished"}));
}

// The materials the first frame of play draws most with go to a renderer
// once, early in the build: the ground's, before step 15 makes the ground,
// and the props' untextured look, whose renderers come in the last steps.
TEST(LevelBuilder, TheGroundsAndThePropsMaterialsGoAheadOnce)
{
    LogCapture quiet;
    World world;
    test::LevelWorldScope scope(world);
    auto level = test::MakeSmallLevel();
    LevelBuilder builder(scope.level);
    std::vector<std::vector<std::shared_ptr<Material>>> handed;
    int handedInStep = -1;
    builder.MaterialsAheadHook = [&](std::vector<std::shared_ptr<Material>> materials)
    {
        // Each call adds a list of its own, so a second hand-over would show as a second entry.
        handed.push_back(std::move(materials));
        handedInStep = builder.LevelProcessingStep() - 1;
    };
    test::AttachLevel(builder, *level, 31);
    ASSERT_TRUE(builder.RunToEnd());

    ASSERT_EQ(handed.size(), 1u);
    EXPECT_LT(handedInStep, 15);
    std::vector<std::string> shaders;
    for (const auto& m : handed[0])
    {
        ASSERT_NE(m, nullptr);
        shaders.push_back(m->GetShader().Name() + (m->MainTexture() ? " textured" : ""));
    }
    EXPECT_EQ(shaders, (std::vector<std::string>{"Terrain/GroundShaderAO textured",
                                                 "Terrain/GroundShaderAO3Pass textured", "VertexLit"}));
}

TEST(LevelBuilder, BuildWithoutDefinitionIsLoggedAndStillEnds)
{
    LogCapture log;
    const Context none("level");
    LevelBuilder builder(none);
    // True means that the steps came to their end, not that a level was made.
    EXPECT_TRUE(builder.RunToEnd());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Level build has no level definition"));
    EXPECT_EQ(builder.LevelDefinition(), nullptr);
}

TEST(LevelBuilder, SeedDecidesTheLayout)
{
    LogCapture quiet;
    World world;
    test::LevelWorldScope scope(world);
    auto a = test::MakeChasmLevel();
    auto b = test::MakeChasmLevel();
    // Both builders share one scope, but the comparison reads the grids kept in the two levels, so
    // the second build does not disturb the first result.
    LevelBuilder first(scope.level), second(scope.level);
    test::AttachLevel(first, *a, 1234);
    test::AttachLevel(second, *b, 1234);
    ASSERT_TRUE(first.RunToEnd());
    ASSERT_TRUE(second.RunToEnd());
    // Equal sizes are asserted first because the loops index both grids with the bounds of the
    // first.
    ASSERT_EQ(a->map->Rows(), b->map->Rows());
    ASSERT_EQ(a->map->Columns(), b->map->Columns());
    for (int r = 0; r < a->map->Rows(); ++r)
        for (int c = 0; c < a->map->Columns(); ++c)
        {
            ASSERT_EQ((*a->map)(r, c).type, (*b->map)(r, c).type);
            // Positions are compared exactly, without a tolerance, since the same seed must repeat
            // the same arithmetic.
            ASSERT_EQ((*a->nodes)(r, c).position, (*b->nodes)(r, c).position);
        }
}

} // namespace
} // namespace qg
