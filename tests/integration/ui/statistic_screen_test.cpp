/*
 * Opens the statistic screen on prepared player records and checks its victory marks, result rows,
 * notices and buttons. Open() writes a Finished and a Statistic into the game's records, passes
 * through the story to the statistic screen and leaves the found screen in the fixture for the
 * checks. The reveal is timed, so the tests step frames with Seconds() and look just before and
 * just after a change. Every Open() boots again, so a table row does not build on the screen of
 * the row before.
 */
#include "core/data/props.h"
#include "core/records/player_stats.h"
#include "core/records/statistic.h"
#include "engine/ui/widgets/ui_label.h"
#include "engine/ui/widgets/ui_sprite.h"
#include "tests/support/booted_game.h"
#include "ui/display/notification_manager.h"
#include "ui/screens/statistic_result.h"
#include "ui/screens/statistic_screen.h"

namespace qg
{
namespace
{

// A finished level as the level driver leaves it: its statistic added to
// the all-time totals and the player's wins counted.
struct Finished
{
    // The tests fill these fields by position, so their order matters. {3, false, 1, 4, true, 6}
    // is level 3, won, one win, level 4 unlocked just now, six runes; the streak fields keep their
    // defaults.
    int level = 3;
    bool lost = false;
    int wins = 1; // of the level, after it
    int unlockedLevel = 3;
    bool unlockedNew = false;
    int runes = 0;
    int lastStreak = 0;
    // Used only for the random level, where Open() stores it among the wins per level.
    int streak = 0;
    int streakTarget = 1;
};

class StatisticScreenTest : public test::BootedGame
{
protected:
    // The records must be complete before the screen changes, as the screen shows them. The run is
    // taken by value: its level, outcome and unlock flag are overwritten from f, while figures
    // such as money or kills stay as the caller set them.
    void Open(const Finished& f, Statistic run = {})
    {
        Boot();
        PlayerStats& stats = Main::PlayerStats();
        stats.winsPerLevel = {};
        stats.winsPerLevel[size_t(f.level)] = f.wins;
        // Written after the wins, so for the random level slot 15 ends up holding the streak.
        if (f.level == Props::LEVEL_RANDOM)
            stats.winsPerLevel[15] = f.streak;
        stats.unlockedLevel = f.unlockedLevel;
        stats.runeFragments = f.runes;
        stats.lastStreak = f.lastStreak;
        stats.streakTarget = f.streakTarget;
        run.levelId = f.level;
        run.levelLost = f.lost;
        run.unlockedNewLevel = f.unlockedNew;
        Main::GlobalStatistic().Add(run, true);
        GoTo(S::Story);
        Main::ScreenManager().ChangeScreen(S::Statistic);
        // Stops as soon as the scene is active; the limit of 200 frames turns a change that never
        // comes into a failed assertion instead of an endless loop.
        for (int i = 0; i < 200 && world->ActiveScene() != "Statistic"; ++i)
            Frames(1);
        ASSERT_EQ(world->ActiveScene(), "Statistic");
        screen = Find<StatisticScreen>();
        ASSERT_NE(screen, nullptr);
        // Times given to Seconds() after Open() count from here, so another frame at this point
        // would shift the reveal checks.
        Frames(1); // its first frame
    }
    // Asks for the whole parent chain to be active, unlike the ActiveSelf checks elsewhere, and
    // takes null as not shown.
    bool Shown(const Component* c) const { return c && c->GetGameObject()->ActiveInHierarchy(); }
    int RowsShown() const
    {
        int n = 0;
        for (const auto& row : screen->results)
            n += row->GetGameObject()->ActiveSelf() ? 1 : 0;
        return n;
    }
    // Thirty frames make a second. Adding a half rounds to the nearest frame, so a product that
    // lands just under a whole number does not lose one: 1.3 s gives 39 frames.
    void Seconds(float s) { Frames(int(s * 30.0f + 0.5f)); }

    // What the screen's notification box shows; empty while it shows nothing.
    std::string Notice() const
    {
        NotificationManager* box = Find<NotificationManager>();
        return box && box->MessageVisible() ? box->headline->Text() : "";
    }

    StatisticScreen* screen = nullptr;
};

TEST_F(StatisticScreenTest, VictoriesShowAsThreeMarksOrASingleSlot)
{
    struct Case
    {
        const char* name;
        int level;
        bool lost;
        int wins;
        bool threeMarks;
        int marksShown;     // three-mark layout
        // Index from zero: the first win uses thumb 0 and the third thumb 2, while a defeat after
        // one win uses thumb 1, the place after that win.
        int currentThumb;   // which victory thumb pops in
        // Null in the three-mark rows, which skip the number, caption and holder checks.
        const char* number; // single slot
        const char* rounds;
    };
    const Case cases[] = {
        {"first win of a three-win level", 3, false, 1, true, 2, 0, nullptr, nullptr},
        {"third win", 3, false, 3, true, 3, 2, nullptr, nullptr},
        {"fourth win", 3, false, 4, false, 1, 0, "4", "Victories"},
        {"defeat after one win", 3, true, 1, true, 2, 1, nullptr, nullptr},
        {"defeat after three wins", 3, true, 3, false, 1, 0, "3", "Victories"},
        {"a boss level needs one win", 4, false, 1, false, 1, 0, "1", "Victory"},
        {"the random level shows the streak", Props::LEVEL_RANDOM, false, 0, false, 1, 0, "5", "Victories"},
    };
    for (const Case& c : cases)
    {
        // The last three values are a last streak of 5, a current streak of 0 and a target of 6.
        // The random level row has no wins either, so its "5" can only be the last streak.
        Open({c.level, c.lost, c.wins, 3, false, 0, 5, 0, 6});
        EXPECT_EQ(StatisticScreen::UsesThreeMarks(c.level, c.wins, c.lost), c.threeMarks) << c.name;
        int marks = 0;
        for (auto& m : screen->progressMarker)
            marks += m->GetGameObject()->ActiveSelf() ? 1 : 0;
        EXPECT_EQ(marks, c.marksShown) << c.name;
        EXPECT_EQ(screen->victoryThumb.Get(), screen->victoryThumbs[size_t(c.currentThumb)].Get()) << c.name;
        EXPECT_TRUE(screen->victoryThumb->GetGameObject()->ActiveSelf()) << c.name;
        EXPECT_EQ(screen->victoryThumb->thumb->spriteName, c.lost ? "scorethumbDown" : "scorethumb")
            << c.name;
        EXPECT_EQ(Shown(screen->victoryNum.Get()), !c.threeMarks) << c.name;
        if (c.number)
        {
            EXPECT_EQ(screen->victoryNum->Text(), c.number) << c.name;
            EXPECT_EQ(screen->roundsLabel->Text(), c.rounds) << c.name;
            EXPECT_EQ(screen->progressHolder->spriteName, "levelprogressSingleSlot") << c.name;
        }
        EXPECT_EQ(screen->headline->Text(), c.lost ? "Defeat" : "Victory") << c.name;
        // Comparing the two truths checks both directions: red after a defeat, and not red after a
        // victory.
        EXPECT_EQ(screen->headline->color == Props::COLOR_RED, c.lost) << c.name;
        EXPECT_EQ(screen->continueButton->GetGameObject()->GetComponentInChildren<UiLabel>()->Text(),
                  c.lost ? "Try again" : "Continue")
            << c.name;
    }
    // Ten victories or more move the word aside for the wider number.
    Open({4, false, 12, 5});
    EXPECT_EQ(screen->victoryNum->Text(), "12");
}

TEST_F(StatisticScreenTest, RowsShowTheLevelsFiguresAndMedalsOnlyWhereEarned)
{
    Statistic run;
    run.collectedMoney = 140;
    run.killedEnemys = 17;
    run.totalEnemies = 25;
    run.highestCombo = 9;
    run.hiddenShrine = false;
    run.timeInSec = 95.0f;
    // The same figures are shown for a win and a defeat, so only the time medals may differ.
    for (bool lost : {false, true})
    {
        Open({3, lost, 1, 3}, run);
        // Skipping brings out all rows at once, so the values can be read without waiting for the
        // reveal.
        screen->ClickedSkip();
        auto value = [&](int row) { return screen->results[size_t(row)]->valueLabel->Text(); };
        EXPECT_EQ(value(0), "140");
        EXPECT_EQ(value(1), "17/25");
        EXPECT_EQ(value(2), "9");
        EXPECT_EQ(value(3), "Not found");
        EXPECT_EQ(screen->results[3]->valueLabel->color, Props::COLOR_RED);
        EXPECT_EQ(value(4), run.TimeMinSec());
        // Read after Open() has added this run, so the expected total includes it on both passes.
        EXPECT_EQ(value(5), std::to_string(Main::GlobalStatistic().totalScore));
        EXPECT_EQ(screen->results[4]->thumbContainer->ActiveSelf(), !lost) << "time medals only for a win";
        // The shrine has one medal; its spare thumbs are hidden for good.
        EXPECT_TRUE(screen->results[3]->thumbs[1]->hidden);
        // Shown at once: earned medals show their picture, the rest what they need.
        for (size_t i = 0; i < screen->results[1]->thumbs.size(); ++i)
        {
            // Picture and label exclude each other: each thumb shows exactly one of them,
            // depending on Achieved().
            StatisticResultThumb* t = screen->results[1]->thumbs[i].Get();
            EXPECT_EQ(t->thumb->GetGameObject()->ActiveSelf(), t->Achieved()) << i;
            EXPECT_EQ(t->thumbLabel->GetGameObject()->ActiveSelf(), !t->Achieved()) << i;
        }
    }
}

TEST_F(StatisticScreenTest, RowsRevealOneAfterTheOtherAndThumbsPopIn)
{
    Statistic run;
    run.killedEnemys = 100;
    run.totalEnemies = 100; // every enemy medal earned
    Open({3, false, 1, 3}, run);
    // Fatal, because the loop below expects six rows and indexes the second one.
    ASSERT_EQ(screen->results.size(), 6u);
    EXPECT_EQ(RowsShown(), 0);
    // Row k appears 0.3 + 1.5 k seconds after the start.
    const float rowStart[] = {0.3f, 1.8f, 3.3f, 4.8f, 6.3f, 7.8f};
    // Seconds played since the screen opened; each wait is worked out from it, so the checks stay
    // on the row schedule.
    float now = 0.0f;
    for (int k = 0; k < 6; ++k)
    {
        // Stops 0.1 s before the row is due, then 0.1 s after it. For the second row that is 1.8 -
        // 0.1 - 0.4 = 1.3 s of waiting, then 0.2 s more.
        Seconds(rowStart[k] - 0.1f - now);
        EXPECT_EQ(RowsShown(), k) << k;
        Seconds(0.2f);
        EXPECT_EQ(RowsShown(), k + 1) << k;
        now = rowStart[k] + 0.1f;
        if (k == 1)
        {
            // Its thumbs pop in 0.5, 1.0 and 1.5 s after the row.
            const auto& thumbs = screen->results[1]->thumbs;
            // The clock stands 0.1 s after the row, so this reaches 0.6 s, between the first thumb
            // and the second; the next half second reaches 1.1 s, between the second and the
            // third.
            Seconds(0.5f);
            EXPECT_TRUE(thumbs[0]->thumb->GetGameObject()->ActiveSelf());
            EXPECT_FALSE(thumbs[1]->thumb->GetGameObject()->ActiveSelf());
            Seconds(0.5f);
            EXPECT_TRUE(thumbs[1]->thumb->GetGameObject()->ActiveSelf());
            EXPECT_FALSE(thumbs[2]->thumb->GetGameObject()->ActiveSelf());
            // Counts the two half seconds spent on the thumbs: now becomes 2.9, and the third row
            // is awaited for 0.3 s.
            now += 1.0f;
        }
    }
    EXPECT_EQ(screen->currentShowingResult, 6);
}

TEST_F(StatisticScreenTest, SkipShowsEverythingOnceAndEarlySkipDropsTheNotice)
{
    // Skipped while waiting: no victory thumb, no notice, all rows at once.
    Open({3, false, 1, 4, true, 0});
    Tap(*screen->skipButton);
    EXPECT_EQ(RowsShown(), 6);
    // Longer than the half second after which the notice test expects its messages, so an empty
    // box means dropped, not late.
    Seconds(1.0f);
    EXPECT_EQ(Notice(), "");
    EXPECT_FALSE(screen->victoryThumb->thumb->GetGameObject()->ActiveSelf());
    // A second press does nothing more, and continue still works.
    Tap(*screen->skipButton);
    EXPECT_EQ(screen->currentShowingResult, 6);

    // Skipped during the second row: the rest appear, the notice stays posted.
    Open({3, false, 1, 4, true, 6});
    // Two seconds fall between the second row at 1.8 s and the third at 3.3 s.
    Seconds(2.0f);
    ASSERT_EQ(RowsShown(), 2);
    EXPECT_EQ(Notice(), "New level unlocked!\n[FFBB00]Library of Stones");
    Tap(*screen->skipButton);
    EXPECT_EQ(RowsShown(), 6);
}

TEST_F(StatisticScreenTest, NoticesOfUnlockedLevelsAndStreaks)
{
    struct Case
    {
        const char* name;
        Finished finished;
        const char* notice; // null: none
    };
    // Two runes with four missing put the need of level 4 at six, which the first row meets
    // exactly. In the streak rows the last three values are last streak, streak and target; the
    // message names the last streak, and a defeat reports a loss only if that was above zero.
    const Case cases[] = {
        {"unlocked with its runes",
         {3, false, 3, 4, true, 6},
         "New level unlocked!\n[FFBB00]Library of Stones"},
        {"unlocked, runes missing",
         {3, false, 3, 4, true, 2},
         "New level unlocked!\n[FF0000]4 rune fragments missing"},
        // Past the rune table: the random level needs no runes.
        {"random level unlocked",
         {13, false, 1, 15, true, 0},
         "New level unlocked!\n[FFBB00]A new path every time. Streak 0 of 1."},
        {"nothing new", {3, false, 2, 3, false, 0}, nullptr},
        {"streak target reached", {15, false, 0, 15, false, 0, 3, 1, 4}, "Streak of 3 reached!"},
        {"first random win towards two", {15, false, 0, 15, false, 0, 1, 1, 2}, "Streak of 1 reached!"},
        {"streak goes on", {15, false, 0, 15, false, 0, 2, 2, 4}, nullptr},
        {"streak lost", {15, true, 0, 15, false, 0, 2, 0, 4}, "Streak lost!"},
        {"random lost without a streak", {15, true, 0, 15, false, 0, 0, 0, 4}, nullptr},
    };
    for (const Case& c : cases)
    {
        Open(c.finished);
        Seconds(0.5f);
        EXPECT_EQ(Notice(), c.notice ? c.notice : "") << c.name;
    }
}

TEST_F(StatisticScreenTest, ContinueLeadsOnAndTheForgeButtonToTheForge)
{
    struct Case
    {
        const char* name;
        Finished finished;
        bool shop;
        S screen;
        // The level expected to be selected afterwards: 3 to play it again, 4 for the newly
        // unlocked one, and 0 where the forge leaves the selection alone.
        int selected;
    };
    const Case cases[] = {
        {"defeat: the same level again", {3, true, 1, 5}, false, S::Game, 3},
        {"level still needs wins", {3, false, 2, 3}, false, S::Game, 3},
        {"next level unlocked", {3, false, 3, 4, true, 6}, false, S::LevelMenu, 4},
        {"forge", {3, false, 1, 3}, true, S::Forge, 0},
    };
    for (const Case& c : cases)
    {
        Open(c.finished);
        // A failed assertion inside Open() returns only from Open(), so the pointer is checked
        // again before use.
        ASSERT_NE(screen, nullptr) << c.name;
        // Cleared after opening, so a 3 or 4 found at the end must have been set by the button.
        Main::ScreenManager().SetSelectedLevel(0);
        // A tap during the reveal completes the screen on the press and
        // continues on the release.
        ButtonHandler& button = c.shop ? *screen->shopButton : *screen->continueButton;
        // Touches are given in screen coordinates, so the button's world position is converted
        // through the UI root it belongs to.
        Vec2 at = UiRoot::Find(button.GetTransform())->WorldToScreen(button.GetTransform()->Position());
        Input::Global().Queue(InputEvent::TouchDown(1, at));
        // Press and release get separate frames so that the effect of the press alone can be
        // checked; both carry touch id 1, which makes them one tap.
        Frames(1);
        EXPECT_EQ(RowsShown(), 6) << c.name;
        Input::Global().Queue(InputEvent::TouchUp(1, at));
        Frames(30);
        EXPECT_EQ(Main::ScreenManager().CurrentScreen(), c.screen) << c.name;
        EXPECT_EQ(Main::ScreenManager().SelectedLevel(), c.selected) << c.name;
    }
}

} // namespace
} // namespace qg
