/*
 * Checks screen changes and their fades on a bare World whose scene loader only notes the names
 * asked for, so no scene file is read. Tests of ScreenManager first call enter, because the
 * manager's state machine starts in the scene that is loaded when it is built. ChangeScreen then
 * sets the cover to full and asks for the scene, and world steps fade the cover out through the
 * shared FadingSequence. The splash test builds a world of its own, with intro and fader on one
 * object.
 */
#include "core/screens/fading_sequence.h"
#include "game/screen_manager.h"
#include "game/splash_intro.h"
#include "engine/core/time.h"
#include "engine/scene/world.h"

#include <gtest/gtest.h>
#include <set>

namespace qg
{
namespace
{

using S = ScreenManager::Screens;

struct ScreenFlow : ::testing::Test
{
    void SetUp() override
    {
        Time::Reset();
        // Returning true reports the load as done; loads keeps the names in the order they were
        // asked for.
        world.SetSceneLoader([this](World&, const std::string& name) {
            loads.push_back(name);
            return true;
        });
        GameObject* root = world.CreateObject("Main");
        // Keeps the root through scene loads. Otherwise the first enter would destroy the fader
        // that this fixture and the managers point to.
        world.DontDestroyOnLoad(root);
        fader = root->AddComponent<FadingSequence>();
        fader->Init();
    }
    void enter(S screen)
    {
        world.LoadScene(ScreenManager::ScreenName(screen));
        // The load that sets the stage is no part of the result, so its name is dropped.
        loads.clear();
    }

    World world;
    FadingSequence* fader = nullptr;
    std::vector<std::string> loads;
};

TEST_F(ScreenFlow, TransitionMatrix)
{
    const std::set<std::pair<S, S>> allowed = {
        {S::MainMenu, S::LevelMenu}, {S::MainMenu, S::Story},      {S::MainMenu, S::Forge},
        {S::MainMenu, S::Options},   {S::MainMenu, S::Credits},    {S::LevelMenu, S::Game},
        {S::LevelMenu, S::MainMenu}, {S::LevelMenu, S::Story},     {S::Story, S::Game},
        {S::Story, S::MainMenu},     {S::Story, S::LevelMenu},     {S::Story, S::Statistic},
        {S::Story, S::Credits},      {S::Game, S::ChestPick},      {S::Game, S::Statistic},
        {S::Game, S::LevelMenu},     {S::Game, S::Story},          {S::ChestPick, S::Statistic},
        {S::ChestPick, S::Story},    {S::Statistic, S::MainMenu},  {S::Statistic, S::Game},
        {S::Statistic, S::LevelMenu}, {S::Statistic, S::Forge},    {S::Forge, S::MainMenu},
        {S::Forge, S::LevelMenu},    {S::Forge, S::Game},          {S::Options, S::MainMenu},
        {S::Options, S::Credits},    {S::Credits, S::MainMenu},
    };
    // A set swallows duplicates, so a pair entered twice in place of another would show up here as
    // a smaller size.
    ASSERT_EQ(allowed.size(), 29u);
    // Both loops rely on the order of the enum. The target also runs over the starting screen
    // itself, which is not among the allowed pairs and so must load nothing.
    for (int from = int(S::MainMenu); from <= int(S::Story); ++from)
        for (int to = 0; to <= int(S::Splash); ++to)
        {
            enter(S(from));
            ScreenManager manager(world, fader);
            // A new manager reports MainMenu as its current screen whatever scene is loaded.
            // Without this call LastScreen would read MainMenu below instead of the starting
            // screen.
            manager.ChangeScreen(S(from)); // current request is now 'from'
            loads.clear();
            manager.ChangeScreen(S(to));
            bool expected = allowed.count({S(from), S(to)}) > 0;
            std::string label = ScreenManager::ScreenName(S(from)) + " -> " + ScreenManager::ScreenName(S(to));
            // The request is recorded even when the change is refused: CurrentScreen and
            // LastScreen move on, while the state machine stays where it was and nothing is
            // loaded.
            EXPECT_EQ(manager.CurrentScreen(), S(to)) << label;
            EXPECT_EQ(manager.LastScreen(), S(from)) << label;
            if (expected)
            {
                // Has to be an ASSERT, since the next check reads loads[0].
                ASSERT_EQ(loads.size(), 1u) << label;
                EXPECT_EQ(loads[0], ScreenManager::ScreenName(S(to))) << label;
                EXPECT_EQ(manager.Machine().CurrentState()->Name(), ScreenManager::ScreenName(S(to))) << label;
            }
            else
            {
                EXPECT_TRUE(loads.empty()) << label;
                EXPECT_EQ(manager.Machine().CurrentState()->Name(), ScreenManager::ScreenName(S(from))) << label;
            }
        }
}

TEST_F(ScreenFlow, StartsInTheLoadedSceneAndKeepsTheSelectedLevel)
{
    enter(S::Options);
    ScreenManager manager(world, fader);
    EXPECT_EQ(manager.Machine().CurrentState()->Name(), "Options");
    // Only the state machine follows the loaded scene; the two request fields keep their starting
    // values until ChangeScreen is called.
    EXPECT_EQ(manager.CurrentScreen(), S::MainMenu);
    EXPECT_EQ(manager.LastScreen(), S::None);
    manager.SetSelectedLevel(5);
    manager.SetSelectedLevel(6);
    EXPECT_EQ(manager.SelectedLevel(), 6);
    EXPECT_EQ(manager.LastSelected(), 5);
}

// Colour and duration of the cover for a change, measured in frames of 0.05 s.
TEST_F(ScreenFlow, FadeColoursAndTimings)
{
    // At 0.05 s a frame, 7 frames stand for a fade of about 0.35 s and 10 frames for 0.5 s. One
    // frame either way is allowed for rounding.
    struct Case
    {
        S from, to;
        Color color;
        int frames;
    } cases[] = {
        {S::Statistic, S::Game, Color::Black(), 7},
        {S::Game, S::ChestPick, Color::White(), 10},
        {S::MainMenu, S::Options, Color::Black(), 10},
    };
    for (const Case& c : cases)
    {
        enter(c.from);
        ScreenManager manager(world, fader);
        manager.ChangeScreen(c.from);
        manager.ChangeScreen(c.to);
        EXPECT_EQ(fader->FadeColor(), c.color);
        // The cover is fully up straight after the change and already heading for 0; there is no
        // fade towards it first.
        EXPECT_FLOAT_EQ(fader->alphaValue, 1.0f);
        EXPECT_FLOAT_EQ(fader->targetValue, 0.0f);
        int finished = 0;
        HandlerId h = fader->OnFinished.Add([&] { ++finished; });
        int frames = 0;
        while (fader->alphaValue > 0.0f && frames < 100)
        {
            world.Step(0.05f);
            ++frames;
        }
        // The fader outlives this round of the loop, and the handler refers to the local counter,
        // so it must be removed before the counter goes.
        fader->OnFinished.Remove(h);
        EXPECT_NEAR(frames, c.frames, 1) << ScreenManager::ScreenName(c.to);
        EXPECT_EQ(finished, 1);
    }
}

TEST_F(ScreenFlow, ChangeInsideAFrameHoldsTheCoverUntilTheSceneHasLoaded)
{
    enter(S::LevelMenu);
    ScreenManager manager(world, fader);
    manager.ChangeScreen(S::LevelMenu);
    // Asks for the change from within Update, as a button would. Clearing manager afterwards keeps
    // it to a single request.
    struct Clicker : Component
    {
        ScreenManager* manager = nullptr;
        FadingSequence* fader = nullptr;
        float alphaAfterRequest = -1;
        void Update() override
        {
            if (manager)
            {
                manager->ChangeScreen(S::Game);
                manager = nullptr;
            }
        }
    };
    auto* clicker = world.CreateObject("button")->AddComponent<Clicker>();
    clicker->manager = &manager;
    world.Step(0.05f); // Start runs; the click happens in this frame's Update
    // The scene loads only at the end of the frame, so the cover has not moved although 0.05 s
    // went by. By then the wait is over, and the next step starts the fade.
    EXPECT_FLOAT_EQ(fader->alphaValue, 1.0f);
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_FALSE(fader->waitForNextLevel);
    world.Step(0.05f);
    EXPECT_LT(fader->alphaValue, 1.0f);
}

TEST_F(ScreenFlow, FadeThatComesOutEvenStillFinishes)
{
    // 0.05 s steps of a 0.5 s fade land exactly on 0.
    fader->FadeIn(0.5f);
    int finished = 0;
    fader->OnFinished.Add([&] { ++finished; });
    // Ten steps finish the fade, and two more show that resting at 0 does not raise OnFinished
    // again.
    for (int i = 0; i < 12; ++i)
        world.Step(0.05f);
    EXPECT_FLOAT_EQ(fader->alphaValue, 0.0f);
    EXPECT_EQ(finished, 1);
}

TEST_F(ScreenFlow, FaderEdgeCases)
{
    // A fade of zero length gets there on the next frame, even a frame of no time.
    fader->FadeOut(0.0f);
    world.Step(0.0f);
    EXPECT_FLOAT_EQ(fader->alphaValue, 1.0f);
    // Resting fully covered raises OnFinished every frame.
    int finished = 0;
    fader->OnFinished.Add([&] { ++finished; });
    world.Step(0.05f);
    world.Step(0.05f);
    EXPECT_EQ(finished, 2);
    // Frozen while waiting for the next scene.
    fader->FadeIn(0.5f);
    fader->WaitForNextLevel();
    world.Step(0.1f);
    EXPECT_FLOAT_EQ(fader->alphaValue, 1.0f);
    // The load ends the wait. Only the 0.1 s after it counts towards the 0.5 s fade: 1 - 0.1 / 0.5
    // = 0.8.
    world.LoadScene("Game");
    world.Step(0.1f);
    EXPECT_NEAR(fader->alphaValue, 0.8f, 1e-4f);
}

// Taps twice within one Update, before the scene change at the frame's end can take the intro
// away.
struct DoubleTapper : Component
{
    SplashIntro* intro = nullptr;
    void Update() override
    {
        if (intro)
        {
            intro->Tap();
            intro->Tap();
            intro = nullptr;
        }
    }
};

TEST(SplashIntro, LoadsTheMainMenuAfterOneSecondOrOnceOnATap)
{
    for (bool tap : {false, true})
    {
        Time::Reset();
        World world;
        std::vector<std::string> loads;
        world.SetSceneLoader([&](World&, const std::string& name) {
            loads.push_back(name);
            return true;
        });
        GameObject* splash = world.CreateObject("Splash");
        auto* fader = splash->AddComponent<FadingSequence>();
        auto* intro = splash->AddComponent<SplashIntro>();
        // A step of no time lets the components start without using up any of the one second.
        world.Step(0.0f);
        EXPECT_FLOAT_EQ(fader->alphaValue, 1.0f);
        world.Step(0.5f);
        EXPECT_TRUE(loads.empty());
        if (tap)
            world.CreateObject("finger")->AddComponent<DoubleTapper>()->intro = intro;
        // Twelve steps bring the total to 1.7 s, past the timer's one second. In the tap run, a
        // timer that still fired would show up as a second load.
        for (int i = 0; i < 12; ++i)
            world.Step(0.1f);
        ASSERT_EQ(loads.size(), 1u) << (tap ? "tap" : "timer");
        EXPECT_EQ(loads[0], "MainMenu");
    }
}

} // namespace
} // namespace qg
