/*
 * Boots the game headless and steps it frame by frame, checking the active scene, the current
 * screen, the log and the counted wins and deaths. The fixture gives each test its own World, data
 * folder and log capture, while Time and the ResourceStore are shared by the whole program.
 * startLevel boots into a level with a fixed seed and steps until the build is done. Wins and
 * deaths that end a level go through inFrame, and runUntilScreen then steps until the expected
 * screen has been asked for.
 */
#include "core/records/save_game.h"
#include "core/records/statistic.h"
#include "enemies/chest_quest.h"
#include "enemies/enemy.h"
#include "engine/app/command_line.h"
#include "engine/assets/component_registry.h"
#include "engine/assets/resource_store.h"
#include "engine/assets/scene_file.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/backend/render_types.h"
#include "engine/render/components/camera.h"
#include "engine/render/gpu/texture.h"
#include "engine/scene/world.h"
#include "game/game.h"
#include "game/game_boot.h"
#include "game/level_manager.h"
#include "game/main.h"
#include "game/screen_manager.h"
#include "progression/achievements/achievement_manager.h"
#include "units/camera/gameplay_cam.h"
#include "world/grid/pathfinder.h"

#include "support/render_parts.h"
#include <filesystem>
#include <functional>

#include <gtest/gtest.h>

namespace qg
{
namespace
{

using S = ScreenManager::Screens;

// Runs an action once inside a frame, where scene changes wait for the
// frame's end, as they do for the game's own callers.
struct FrameAction : Component
{
    std::function<void()> action;
    void Update() override
    {
        // Moving the action out before the call makes it run once, although Update comes every
        // frame. A moved-from std::function may still hold something, so it is cleared explicitly
        // below. That also drops an action assigned while run() is working.
        if (auto run = std::move(action))
            run();
        action = nullptr;
    }
};

// The game started from the shipped scene files, in a data folder of its own.
class GameFlow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Time is global, so a time scale left by another test would otherwise carry over into
        // this one.
        Time::Reset();
        dataDir = std::filesystem::temp_directory_path() /
                  ("qg_flow_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // A run that broke off before TearDown can leave its folder behind, and an old save must
        // not reach this test.
        std::filesystem::remove_all(dataDir);
        std::filesystem::create_directories(dataDir);
        world = std::make_unique<World>();
        world->SetSceneLoader(SceneFileLoader(ResourceStore::Instance()));
        options.headless = true;
        options.dataDir = dataDir.string();
    }
    void TearDown() override
    {
        // The world goes first, so that an object writing to the data folder on its way out would
        // still find it.
        world.reset();
        std::filesystem::remove_all(dataDir);
    }
    void frames(int n, float delta = 1.0f / 30.0f)
    {
        for (int i = 0; i < n; ++i)
            world->Step(delta);
    }
    // Boots straight into a level and runs until its build has finished.
    void startLevel(int level)
    {
        options.level = level;
        options.seed = 777;
        BootGame(*world, options);
        // The build is spread over many frames. The limit of 200 turns a build that never ends
        // into a failed assertion instead of a hang.
        for (int i = 0; i < 200 && !Game::IsRunning(); ++i)
            frames(1);
        // ASSERT_TRUE returns from this helper only; the calling test carries on after a failure
        // here.
        ASSERT_TRUE(Game::IsRunning());
    }
    void inFrame(std::function<void()> action)
    {
        // Each call makes a new object, which stays in the world with an empty action after its
        // one run.
        world->CreateObject("action")->AddComponent<FrameAction>()->action = std::move(action);
        frames(1);
    }
    // Runs real seconds until the screen changes (cutscenes wait in real time).
    void runUntilScreen(S screen, float seconds = 10.0f)
    {
        // Adds up the step lengths and not the scaled game time, so slow motion doesn't stretch
        // the limit: 10 s are about 200 frames. Running out of time raises no failure here, so
        // callers check the screen or scene themselves.
        for (float t = 0; t < seconds && Main::ScreenManager().CurrentScreen() != screen; t += 0.05f)
            frames(1, 0.05f);
        // CurrentScreen changes with the request, but inside a frame the scene itself loads at the
        // frame's end. Two more frames let the new scene load and start.
        frames(2);
    }

    std::filesystem::path dataDir;
    std::unique_ptr<World> world;
    CommandLine options;
    // Built with the fixture, before SetUp, so lines logged during the boot can be looked up too.
    LogCapture log;
};

TEST_F(GameFlow, SplashLeadsToTheMainMenuWithEightRecordsInOrder)
{
    BootGame(*world, options);
    EXPECT_EQ(world->ActiveScene(), "Splash");
    // Forty frames are 1.33 s, enough for the splash screen's one second and the scene change
    // after it.
    frames(40);
    ASSERT_EQ(world->ActiveScene(), "MainMenu");
    ASSERT_NE(Main::Instance(), nullptr);
    std::vector<std::string> types;
    for (Writable* record : Main::SaveGame().SavingObjects())
        types.push_back(record->GetWritableType());
    // Compared position by position, so a record that is added, dropped or moved fails the test.
    const std::vector<std::string> expected = {
        "Options",       "PlayerStats",  "SetCollectionManager", "CharacterStatsManager",
        "WeaponManager", "SkillManager", "AchievementManager",   "Statistic"};
    EXPECT_EQ(types, expected);

    // The main menu loaded again brings a second root, which leaves at once.
    Main* first = Main::Instance();
    world->LoadScene("MainMenu");
    frames(2);
    EXPECT_EQ(Main::Instance(), first);
    // The second root must not add its own records to the save game: the count stays at eight.
    EXPECT_EQ(Main::SaveGame().SavingObjects().size(), 8u);
    EXPECT_EQ(world->FindObjectsOfType<Main>().size(), 1u);
}

TEST_F(GameFlow, LevelRunsItsThreeStagesAndLogsTheSeed)
{
    startLevel(2);
    EXPECT_TRUE(log.Contains("LEVEL SEED: 777"));
    EXPECT_TRUE(log.Contains("Generated Map in: "));
    EXPECT_EQ(Game::LevelId(), 2);
    float before = Game::Statistic()->timeInSec;
    frames(30);
    EXPECT_GT(Game::Statistic()->timeInSec, before);
    EXPECT_FALSE(log.Contains(LogLevel::Warning, "No Gameplay Camera found!"));
}

// The level camera draws nothing while the loading screen covers the build,
// and again after a restart.
TEST_F(GameFlow, TheLevelIsDrawnOnlyOnceTheLoadingScreenIsGone)
{
    // The scene's camera exists once the renderer's parts are registered.
    test::UseRenderParts();
    options.level = 2;
    options.seed = 777;
    BootGame(*world, options);
    // Looks the camera up anew at each use. The rig may not exist yet early in the build, and a
    // pointer kept across Restart could be stale.
    auto levelCamera = []() -> Camera*
    {
        GameplayCam* rig = Game::GameplayCam();
        return rig ? rig->Cam() : nullptr;
    };
    int coveredFrames = 0;
    for (int i = 0; i < 200 && !Game::IsRunning(); ++i)
    {
        frames(1);
        // IsRunning is asked again after the step, because this very frame may have finished the
        // build, and from then on the camera may draw.
        if (Camera* camera = levelCamera(); camera && !Game::IsRunning())
        {
            EXPECT_FALSE(camera->Enabled()) << "build frame " << i;
            ++coveredFrames;
        }
    }
    ASSERT_TRUE(Game::IsRunning());
    // Without this count the loop above would also pass if no camera had turned up during the
    // build.
    EXPECT_GT(coveredFrames, 10);
    ASSERT_NE(levelCamera(), nullptr);
    EXPECT_TRUE(levelCamera()->Enabled());
    Game::Instance()->Restart();
    frames(1);
    EXPECT_FALSE(levelCamera()->Enabled()) << "the rebuild is covered too";
    for (int i = 0; i < 200 && !Game::IsRunning(); ++i)
        frames(1);
    EXPECT_TRUE(levelCamera()->Enabled());
}

TEST_F(GameFlow, DeathRunsSlowMotionAndLeadsToTheStatistic)
{
    startLevel(2);
    inFrame([] { Game::LevelManager()->LostGame(); });
    // Ten frames of 0.05 s look into the slow motion before it ends; once the statistic screen is
    // up, the scale has to be back at 1.
    frames(10, 0.05f);
    EXPECT_LT(Time::TimeScale(), 1.0f);
    runUntilScreen(S::Statistic);
    EXPECT_EQ(world->ActiveScene(), "Statistic");
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1.0f);
    EXPECT_EQ(Main::GlobalStatistic().totalDeaths, 1);
    EXPECT_TRUE(std::filesystem::exists(dataDir / "savegame.xml"));
    EXPECT_EQ(Game::Instance(), nullptr);
}

TEST_F(GameFlow, ChestOpensOnceAndLeadsToTheChestPick)
{
    startLevel(2);
    // Both calls fall in the same frame, before the scene can change, so the second one meets a
    // level that is already won. It must add neither a win nor a raided chest.
    inFrame(
        []
        {
            Game::LevelManager()->OpenChest();
            Game::LevelManager()->OpenChest();
        });
    runUntilScreen(S::ChestPick);
    EXPECT_EQ(world->ActiveScene(), "ChestPick");
    EXPECT_EQ(Main::GlobalStatistic().totalWins, 1);
    EXPECT_EQ(Main::AchievementManager().GetValue("chestsRaided"), 1);
}

TEST_F(GameFlow, StoryQuestCountsOneWinAndLeadsToTheStory)
{
    startLevel(2);
    inFrame(
        []
        {
            Game::LevelManager()->QuestComplete();
            Game::LevelManager()->QuestComplete();
        });
    // The loop stops as soon as Story is requested, and the two extra frames inside runUntilScreen
    // are enough for the story screen to pass on. That is why the current screen below is already
    // the level menu.
    runUntilScreen(S::Story);
    // Level 2 has no story of its own: the story screen, entered with it
    // selected, says so and passes on to the level menu.
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Undefined Story Sequence!"));
    EXPECT_EQ(Main::ScreenManager().CurrentScreen(), S::LevelMenu);
    EXPECT_EQ(Main::GlobalStatistic().totalWins, 1);
}

TEST_F(GameFlow, MiniBossWithoutAChestQuestOnlyWarns)
{
    startLevel(2);
    // The level's own chest put away.
    for (ChestQuest* levelChest : world->FindObjectsOfType<ChestQuest>())
        levelChest->GetGameObject()->SetActive(false);
    GameObject* boss = world->CreateObject("Boss");
    auto* enemy = boss->AddComponent<Enemy>();
    enemy->isBoss = true;
    enemy->miniBoss = true;
    // Called outside a frame, since no scene change follows. With no active chest quest it only
    // warns; the same call after the quest is created marks its keeper as defeated.
    Game::LevelManager()->EnemyDied(*enemy);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no chest quest"));
    auto* quest = world->CreateObject("Chest")->AddComponent<ChestQuest>();
    Game::LevelManager()->EnemyDied(*enemy);
    EXPECT_TRUE(quest->IsKeeperDefeated());
}

TEST_F(GameFlow, RestartLeavesOneWorkerAndTheSceneEndJoinsIt)
{
    startLevel(2);
    Pathfinder* first = Game::Pathfinder();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->ThreadIsWorking());
    // Restart acts at once when called between frames, so the log line and the missing pathfinder
    // are checked without a step.
    Game::Instance()->Restart();
    EXPECT_TRUE(log.Contains("Restarting engine... #1"));
    EXPECT_EQ(Game::Pathfinder(), nullptr); // stopped and joined before the reset
    for (int i = 0; i < 200 && !Game::IsRunning(); ++i)
        frames(1);
    ASSERT_TRUE(Game::IsRunning());
    // Comparing the address with first would prove nothing, as a new object can land where the old
    // one was freed.
    ASSERT_NE(Game::Pathfinder(), nullptr);
    EXPECT_TRUE(Game::Pathfinder()->ThreadIsWorking());
    Main::ScreenManager().ChangeScreen(S::LevelMenu);
    frames(2);
    EXPECT_EQ(Game::Instance(), nullptr);
}

// The ground the level's contact shadows darken.
int shadedPixels(const Texture& map)
{
    // White means no shadow, so a pixel counts when its red is below 1. A map filled with white
    // gives 0.
    int shaded = 0;
    for (int y = 0; y < map.Height(); ++y)
        for (int x = 0; x < map.Width(); ++x)
            shaded += map.GetPixel(x, y).r < 1.0f;
    return shaded;
}

TEST_F(GameFlow, ARestartedLevelBakesItsContactShadowsAgain)
{
    // Scenery casts its shadows from its meshes: read with them.
    if (!ComponentRegistry::Instance().Has("MeshRenderer"))
        RegisterRenderComponents(ComponentRegistry::Instance());
    // Scenery cached by an earlier test may have been read without its mesh components, so the
    // store is emptied before the level loads.
    ResourceStore::Instance().Clear();
    startLevel(2);
    // The pointer is held across Restart, so the last count reads what the rebuild has baked into
    // this same texture.
    std::shared_ptr<Texture> map = ResourceStore::Instance().TryLoad<Texture>("Terrain/aomap");
    ASSERT_NE(map, nullptr);
    EXPECT_GT(shadedPixels(*map), 0);
    // Wiped, so that only the rebuild's baking can shade it again.
    map->Fill(Color::White());
    Game::Instance()->Restart();
    for (int i = 0; i < 200 && !Game::IsRunning(); ++i)
        frames(1);
    ASSERT_TRUE(Game::IsRunning());
    EXPECT_GT(shadedPixels(*map), 0);
    EXPECT_FALSE(log.Contains(LogLevel::Warning, "No AOBaker in Scene"));
}

} // namespace
} // namespace qg
