#include "core/data/xpath_helper.h"
#include "core/records/player_stats.h"
#include "engine/render/gpu/texture.h"
#include "engine/ui/widgets/ui_label.h"
#include "levels/story/story_manager.h"
#include "levels/story/story_text_controller.h"
#include "tests/support/booted_game.h"
#include "ui/main_menu.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace qg
{
namespace
{

// The story screen of the booted game, entered from the main menu with a
// level selected; each frame's label is watched.
class StoryScreenTest : public test::BootedGame
{
protected:
    void SetUp() override
    {
        BootedGame::SetUp();
        // The pictures are textures, served once a renderer has started.
        if (!ResourceStore::Instance().HasLoader<Texture>())
            RegisterRenderResources(ResourceStore::Instance());
        Input::Global().Queue(InputEvent::GamepadAttached(0, "pad"));
    }
    // Skips as a player does, inside a frame: a gamepad button goes down in
    // this frame and up in the next.
    void pressSkip()
    {
        Input::Global().Queue(InputEvent::GamepadButtonDown(0, GamepadButton::A));
        step();
        Input::Global().Queue(InputEvent::GamepadButtonUp(0, GamepadButton::A));
    }
    void enter(int level, int levelBefore = 0)
    {
        Boot();
        Main::ScreenManager().SetSelectedLevel(levelBefore);
        Main::ScreenManager().SetSelectedLevel(level);
        log.Clear();
        GoTo(S::Story);
        story = Ref<StoryManager>(Find<StoryManager>());
        ASSERT_NE(story.Get(), nullptr);
        watch();
    }
    void step(int frames = 1)
    {
        for (int i = 0; i < frames; ++i)
        {
            Frames(1);
            watch();
        }
    }
    // Records a text the label newly shows, and a second change of screen.
    void watch()
    {
        if (!story)
            return;
        const std::string& text = story->displayText->Text();
        if (!text.empty() && (shown.empty() || shown.back() != text))
            shown.push_back(text);
        if (Main::ScreenManager().CurrentScreen() != S::Story)
        {
            EXPECT_EQ(Main::ScreenManager().LastScreen(), S::Story) << "the screen changed more than once";
        }
    }
    // Steps (pressing skip every `skipEvery` frames, 0 for never) until the
    // story scene has gone; the screen it left for.
    S runToEnd(int skipEvery = 0, int limit = 2400)
    {
        for (int i = 1; i <= limit && world->ActiveScene() == "Story"; ++i)
        {
            {
                if (skipEvery && i % skipEvery == 0)
                    pressSkip();
                else
                    step();
            }
        }
        EXPECT_NE(world->ActiveScene(), "Story") << "the story did not end";
        return Main::ScreenManager().CurrentScreen();
    }
    Vec2 skipButtonPoint() const
    {
        GameObject* button = story->skipButton.Get();
        UiRoot* root = button ? UiRoot::Find(&button->GetTransform()) : nullptr;
        EXPECT_NE(root, nullptr);
        return root ? root->WorldToScreen(button->GetTransform().Position()) : Vec2(0.0f);
    }
    std::vector<std::string> slidesShown() const
    {
        std::vector<std::string> slides;
        for (const LogLine& line : log.Lines())
            if (line.text.rfind("Display Scene: Story/", 0) == 0)
                slides.push_back(line.text.substr(std::string("Display Scene: Story/").size()));
        return slides;
    }
    static std::string text(const std::string& key)
    {
        XpathHelper& xpath = Main::XPath();
        xpath.Reset();
        xpath.GoToNext({"story"});
        return xpath.GetLang(key);
    }
    // Every text of the sequence, in order.
    static std::vector<std::string> textsOf(int level)
    {
        std::vector<std::string> texts;
        std::optional<StoryManager::Sequence> sequence = StoryManager::SequenceFor(level);
        for (const StoryManager::StoryScene& scene : sequence->scenes)
            for (int i = 1; i <= scene.textNum; ++i)
                texts.push_back(text(scene.sceneName + "_" + std::to_string(i)));
        return texts;
    }

    Ref<StoryManager> story;
    std::vector<std::string> shown;
};

struct Told
{
    int level;
    std::vector<std::string> pictures;
    ScreenManager::Screens next;
    int selectedAfter; // entered with 5 selected before
};

const std::vector<std::string> LEGEND = {"Story_Legend_Fragment", "Story_Legend_King",
                                         "Story_Legend_KingsLastWill", "Story_Legend_KingDeath",
                                         "Story_Legend_Battle"};

TEST_F(StoryScreenTest, EachSequenceIsToldToItsEndAndLeadsOn)
{
    using Sc = ScreenManager::Screens;
    const Told cases[] = {
        {-1, LEGEND, Sc::Statistic, 5},
        {1, LEGEND, Sc::LevelMenu, 0},
        {0, {"Story_Intro"}, Sc::Game, 0},
        {4, {"Story_ActI_ShamanDeath"}, Sc::LevelMenu, 0},
        {8, {"Story_ActII_Satyr"}, Sc::LevelMenu, 0},
        {10,
         {"Story_ActIII_Talk", "Story_Legend_KingsLastWill", "Story_Legend_KingDeath", "Story_ActIII_Tower",
          "Story_ActIII_Fight", "Story_ActIII_Talk"},
         Sc::LevelMenu,
         0},
        {13, {"Story_End1", "Story_End2"}, Sc::Credits, 0},
        {14, {"Story_End1", "Story_End2"}, Sc::LevelMenu, 0},
    };
    for (const Told& c : cases)
    {
        SCOPED_TRACE("selected level " + std::to_string(c.level));
        shown.clear();
        enter(c.level, 5);
        EXPECT_EQ(runToEnd(), c.next);
        EXPECT_EQ(slidesShown(), c.pictures);
        EXPECT_EQ(shown, textsOf(c.level)) << "every text once, in order";
        EXPECT_EQ(Main::ScreenManager().SelectedLevel(), c.selectedAfter);
        EXPECT_FALSE(log.Contains(LogLevel::Error, "Cant load story illu"));
    }
}

TEST_F(StoryScreenTest, ALevelWithoutStoryWarnsAndGoesToTheLevelMenu)
{
    Boot();
    Main::ScreenManager().SetSelectedLevel(3);
    Main::ScreenManager().ChangeScreen(S::Story);
    RunUntilScene("LevelMenu");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Undefined Story Sequence!"));
    EXPECT_EQ(Main::ScreenManager().LastScreen(), S::Story);
    EXPECT_TRUE(slidesShown().empty());
}

// A skip at any moment leads on along the sequence; whatever is pressed
// after the end, the way on is taken once and nothing of the story runs on.
TEST_F(StoryScreenTest, SkipsAtAnyMomentLeadOnOnce)
{
    struct Case
    {
        const char* name;
        std::vector<int> skipFrames; // frames after entering
        int skipEvery;               // then pressing every n frames
    };
    // Legend slide 1 (one text): its text event at 1 s, fade-out at 5.5 s,
    // next slide at 6.5 s.
    const Case cases[] = {
        {"before the first text event", {0}, 0},
        {"right after a text shows", {35}, 0},
        {"twice on a one-text slide", {35, 45}, 0},
        {"during the fade-out", {175}, 0},
        {"around the frame the slide ends", {192, 194, 196}, 0},
        {"pressed every 4 frames from the start", {}, 4},
        {"pressed every 10 frames from the start", {}, 10},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        shown.clear();
        enter(-1, 5);
        for (int frame = 0; frame <= 200; ++frame)
        {
            if (std::find(c.skipFrames.begin(), c.skipFrames.end(), frame) != c.skipFrames.end())
                pressSkip();
            else
                step();
        }
        EXPECT_EQ(runToEnd(c.skipEvery), S::Statistic);
        EXPECT_EQ(slidesShown(), LEGEND) << "each slide once, in order";
        // Texts may be passed over by skipping, never shown twice or out of order.
        std::vector<std::string> all = textsOf(-1);
        size_t next = 0;
        for (const std::string& t : shown)
        {
            while (next < all.size() && all[next] != t)
                ++next;
            EXPECT_LT(next, all.size()) << "shown out of order or twice: " << t;
            ++next;
        }
        EXPECT_EQ(Main::ScreenManager().SelectedLevel(), 5);
    }
}

// The skip button and a gamepad button in the frame of the end, and the
// clip's events arriving after them: the first press leads on, the rest do
// nothing.
TEST_F(StoryScreenTest, PressesInTheFrameOfTheEndLeadOnOnce)
{
    enter(13);
    for (int i = 0; i < 4; ++i) // both slides' texts and the first slide's end
    {
        pressSkip();
        step(4);
    }
    ASSERT_EQ(story->currentSceneIndex, 1);
    while (story->currentTextIndex <= 2)
    {
        pressSkip();
        step(4);
    }
    size_t slides = slidesShown().size();
    Vec2 at = skipButtonPoint();
    Input::Global().Queue(InputEvent::TouchDown(1, at));
    step();
    ASSERT_EQ(Main::ScreenManager().CurrentScreen(), S::Story);
    Input::Global().Queue(InputEvent::TouchUp(1, at));
    Input::Global().Queue(InputEvent::GamepadButtonDown(0, GamepadButton::A));
    bool lateEvents = false;
    World::SystemId late = world->AddSystem(FramePhase::Animation,
                                            [&]
                                            {
                                                if (!story || !story->IsFinished() || lateEvents)
                                                    return;
                                                lateEvents = true;
                                                story->UpdateScene();
                                                story->UpdateText();
                                                story->ClickedSkip();
                                            });
    Frames(1);
    world->RemoveSystem(late);
    EXPECT_TRUE(lateEvents);
    EXPECT_EQ(Main::ScreenManager().CurrentScreen(), S::Credits);
    EXPECT_EQ(Main::ScreenManager().LastScreen(), S::Story) << "the screen changed more than once";
    EXPECT_EQ(slidesShown().size(), slides);
}

TEST_F(StoryScreenTest, SkipsShowTheNextTextAtOnceAndTheClipDoesNotRepeatIt)
{
    enter(13); // "Story_End1": two texts, its clip's text events at 1 s and 5.5 s
    pressSkip();
    step(4);
    EXPECT_EQ(story->displayText->Text(), text("Story_End1_1"));
    step(40); // past the clip's first text event
    EXPECT_EQ(story->displayText->Text(), text("Story_End1_1"));
    EXPECT_EQ(story->currentTextIndex, 2);
    pressSkip();
    step(4);
    EXPECT_EQ(story->displayText->Text(), text("Story_End1_2"));
    pressSkip();
    EXPECT_EQ(story->currentSceneIndex, 1);
    EXPECT_EQ(slidesShown(), (std::vector<std::string>{"Story_End1", "Story_End2"}));
    step(6); // the old text fades out
    EXPECT_EQ(story->displayText->Text(), "");
    step(34); // the new slide's first text comes with its clip
    EXPECT_EQ(story->displayText->Text(), text("Story_End2_1"));
}

// The slide text fades in when it comes, out and in when the next replaces
// it, and out when the slide moves on.
TEST_F(StoryScreenTest, SlideTextsFadeInAndOut)
{
    enter(13);
    UiLabel* label = story->displayText.Get();
    ASSERT_NE(label->GetComponent<StoryTextController>(), nullptr);
    pressSkip();
    std::vector<float> alphas;
    for (int f = 0; f < 24; ++f)
    {
        step();
        if (!label->Text().empty())
            alphas.push_back(label->color.a);
    }
    ASSERT_GE(alphas.size(), 4u);
    EXPECT_LT(alphas.front(), 0.5f) << "it starts faint";
    EXPECT_FLOAT_EQ(alphas.back(), 1.0f) << "and ends in full";
    EXPECT_TRUE(std::is_sorted(alphas.begin(), alphas.end()));
    EXPECT_EQ(label->Text(), text("Story_End1_1"));

    pressSkip();
    bool faded = false;
    for (int f = 0; f < 24 && label->Text() != text("Story_End1_2"); ++f)
    {
        step();
        faded = faded || label->color.a < 0.5f;
    }
    EXPECT_EQ(label->Text(), text("Story_End1_2"));
    EXPECT_TRUE(faded) << "the first text faded before the second came";

    pressSkip(); // on to the next slide
    step(12);
    EXPECT_EQ(label->Text(), "");
}

// A text pause the player started on the last moment of a slide is not lost:
// the next slide shows it.
TEST_F(StoryScreenTest, ATextPauseRunningWhenTheSlideChangesShowsTheNextSlidesFirstText)
{
    enter(13);
    step(2);
    story->DisplayText();
    story->UpdateScene();
    step(30);
    EXPECT_EQ(story->currentSceneIndex, 1);
    EXPECT_EQ(story->displayText->Text(), text("Story_End2_1"));
    EXPECT_EQ(story->currentTextIndex, 2);
}

TEST_F(StoryScreenTest, TheSkipButtonAndAGamepadButtonSkip)
{
    enter(0);
    Vec2 at = skipButtonPoint();
    Input::Global().Queue(InputEvent::TouchDown(1, at));
    step();
    Input::Global().Queue(InputEvent::TouchUp(1, at));
    step(6);
    EXPECT_EQ(story->displayText->Text(), text("Story_Intro_1"));
    pressSkip();
    step(4);
    EXPECT_EQ(story->displayText->Text(), text("Story_Intro_2"));
}

TEST_F(StoryScreenTest, TheFirstStartsIntroIsToldOnce)
{
    Boot();
    ASSERT_TRUE(Main::PlayerStats().firstStart);
    Find<MainMenu>()->ClickedPlay();
    RunUntilScene("Story");
    story = Ref<StoryManager>(Find<StoryManager>());
    ASSERT_NE(story.Get(), nullptr);
    EXPECT_EQ(runToEnd(), S::Game);
    EXPECT_TRUE(log.Contains("START TUTORIAL"));
    EXPECT_FALSE(Main::PlayerStats().firstStart);
    EXPECT_EQ(Main::ScreenManager().SelectedLevel(), 0);
    // Back in the main menu, play opens the level menu from now on.
    GoTo(S::LevelMenu);
    GoTo(S::MainMenu);
    Find<MainMenu>()->ClickedPlay();
    Frames(30);
    EXPECT_EQ(Main::ScreenManager().CurrentScreen(), S::LevelMenu);
}

} // namespace
} // namespace qg
