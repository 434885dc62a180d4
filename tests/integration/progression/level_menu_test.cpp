/*
 * Opens the level menu on prepared progress and checks what it unlocks, preselects, scrolls to and
 * animates. A Progress value is written into the player's stats before the menu scene loads,
 * because the menu takes its locks, preselection and key animation from them as it starts. Acts
 * are counted in two ways here: act numbers start at -1 for the prologue, while section indices
 * such as those of actYPos start at 0. Animations are checked by running a set number of frames
 * and looking just before and just after the expected moment.
 */
#include "core/data/props.h"
#include "core/records/player_stats.h"
#include "core/records/save_game.h"
#include "engine/ui/base/ui_box_collider.h"
#include "engine/ui/widgets/ui_draggable_panel.h"
#include "engine/ui/widgets/ui_label.h"
#include "engine/ui/widgets/ui_sprite.h"
#include "progression/levelmenu/level_bonus_button.h"
#include "progression/levelmenu/level_button.h"
#include "progression/levelmenu/level_menu.h"
#include "progression/levelmenu/level_menu_act_button.h"
#include "progression/levelmenu/level_menu_locked.h"
#include "progression/levelmenu/rune_shards.h"
#include "tests/support/booted_game.h"

#include <fstream>
#include <sstream>

namespace qg
{
namespace
{

// A player's progress as a save file would hold it.
struct Progress
{
    // The tests fill this struct by position, so the order of the fields matters. For example {2,
    // {1}, 1, 0} means level 2 unlocked, one win on level 0, one rune fragment and no act opened.
    int unlockedLevel = 0;
    std::vector<int> wins;
    int runes = 0;
    int actsUnlocked = 0; // leading acts already opened by their key
    int selectedLevel = 0;
    int prestige = 0;
    int streak = 0;
    int streakTarget = 1;
    // Fragments the menu has already shown flying in; the difference to runes is what it still has
    // to animate.
    int runesShown = 0;
};

class LevelMenuTest : public test::BootedGame
{
protected:
    // Boots a new game on each call, so that a loop over cases carries nothing from one to the
    // next. The stats must be complete before GoTo, as the menu reads them while it loads.
    void Open(const Progress& p)
    {
        Boot();
        PlayerStats& stats = Main::PlayerStats();
        stats.firstStart = false;
        stats.unlockedLevel = p.unlockedLevel;
        // Cleared first, because the wins given may cover fewer levels than the array holds.
        stats.winsPerLevel = {};
        for (size_t i = 0; i < p.wins.size(); ++i)
            stats.winsPerLevel[i] = p.wins[i];
        // The streak of the random level is kept in slot 15 of the wins, behind the 14 regular
        // levels with ids 0 to 13. RandomStreak reads it back in the new game plus test.
        stats.winsPerLevel[15] = p.streak;
        stats.streakTarget = p.streakTarget;
        stats.runeFragments = p.runes;
        stats.runeFragments_anim = p.runesShown;
        stats.prestige = p.prestige;
        for (int a = 0; a < 5; ++a)
            stats.actUnlocked[size_t(a)] = a < p.actsUnlocked;
        Main::ScreenManager().SetSelectedLevel(p.selectedLevel);
        GoTo(S::LevelMenu);
        menu = Find<LevelMenu>();
        ASSERT_NE(menu, nullptr);
    }
    // Joins the lists in playing order, prologue first, so that a position in the result equals
    // the level id. The first test asserts this for every entry.
    std::vector<LevelButton*> Levels() const
    {
        std::vector<LevelButton*> all;
        for (auto* list : {&menu->prologueButtons, &menu->act1Buttons, &menu->act2Buttons, &menu->act3Buttons,
                           &menu->act4Buttons})
            for (auto& b : *list)
                all.push_back(b.Get());
        return all;
    }
    // Counts 30 frames to the second and rounds to the nearest frame, so 0.4 s gives 12 frames.
    void RealSeconds(float seconds) { Frames(int(seconds * 30.0f + 0.5f)); }

    LevelMenu* menu = nullptr;
};

TEST_F(LevelMenuTest, EntriesOpenByWinsAndRuneFragments)
{
    // Per level id: '.' open, 'x' locked by wins, 'r' rune-locked, 'R' both
    // (which reads the rune message).
    struct Case
    {
        const char* name;
        Progress progress;
        const char* levels;
        int actsEnabled;
        bool bonus;
        int reachableSections;
    };
    const Case cases[] = {
        // Act I's first level needs no win of the legend; its section's lock covers it.
        {"new player", {0, {}, 0}, ".R.xRxxRxxRxxR", 0, false, 0},
        {"tutorial won once", {2, {1}, 1, 0}, "...xRxxRxxRxxR", 1, false, 1},
        {"act I boss short of runes", {4, {1, 1, 3, 3}, 3, 1}, "....rxxRxxRxxR", 1, false, 1},
        {"act II reached", {5, {1, 1, 3, 3, 1}, 6, 1}, "......xRxxRxxR", 2, false, 2},
        {"everything won",
         {15, {1, 1, 3, 3, 1, 3, 3, 1, 3, 3, 1, 3, 3, 1}, 36, 5},
         "..............",
         4,
         true,
         5},
    };
    for (const Case& c : cases)
    {
        Open(c.progress);
        std::vector<LevelButton*> levels = Levels();
        ASSERT_EQ(levels.size(), 14u) << c.name;
        for (size_t id = 0; id < levels.size(); ++id)
        {
            LevelButton* entry = levels[id];
            ASSERT_EQ(entry->levelId, int(id)) << c.name;
            char want = c.levels[id];
            // Being enabled and looking locked are separate: a level short of runes alone is
            // disabled but keeps its normal sprite, and one short of wins has the locked sprite.
            ButtonHandler* button = entry->Button();
            EXPECT_EQ(button->IsEnabled(), want == '.') << c.name << " level " << id;
            std::string sprite = button->Target()->spriteName;
            if (want == 'x' || want == 'R')
                EXPECT_EQ(sprite, "buttonLong_locked") << c.name << " level " << id;
            else
                EXPECT_EQ(sprite,
                          int(id) == c.progress.unlockedLevel ? "buttonLong_normal" : "buttonLong_dark")
                    << c.name << " level " << id;
            const std::string& text = entry->descriptionLabel->Text();
            if (want == 'r' || want == 'R')
            {
                // Fragments still needed for this level. The text has a singular form for exactly
                // one.
                int missing = Props::LEVELRUNES_NEEDED[id] - c.progress.runes;
                EXPECT_EQ(text, std::to_string(missing) +
                                    (missing == 1 ? " rune fragment missing" : " rune fragments missing"))
                    << c.name << " level " << id;
                // Its wider description box still lies inside the button.
                float holderWidth = entry->descriptionHolder->GetTransform()->LocalScale().x;
                // The holder's scale serves as its width, so it can be compared directly with the
                // collider's size.
                EXPECT_LE(holderWidth, entry->GetGameObject()->GetComponent<UiBoxCollider>()->size.x)
                    << c.name << " level " << id;
            }
            if (want == 'x')
            {
                EXPECT_EQ(text, "Locked") << c.name << " level " << id;
            }
        }
        // Four buttons for the acts. With everything won, the reachable sections come to 5, one
        // more than the buttons, because the bonus section counts as well.
        for (int a = 0; a < 4; ++a)
            EXPECT_EQ(menu->actButtons[size_t(a)]->isEnabled, a < c.actsEnabled) << c.name << " act " << a;
        EXPECT_EQ(menu->randomButton->IsEnabled(), c.bonus) << c.name;
        EXPECT_EQ(menu->plusmodeButton->IsEnabled(), c.bonus) << c.name;
        EXPECT_EQ(menu->actUnlockedIndex, c.reachableSections) << c.name;
    }
    EXPECT_FALSE(log.Contains("doesn't exist"));
}

TEST_F(LevelMenuTest, OpenActLevelsShowTheirWinsAndTheRestTheirDescription)
{
    // Level 3 is given two wins and is not yet complete, while level 6 lies beyond the unlocked
    // level 5. That gives one open and one locked entry of the kind that shows progress.
    Open({5, {1, 1, 3, 2, 1}, 6, 1});
    std::vector<LevelButton*> levels = Levels();
    EXPECT_FALSE(levels[0]->isProgress);
    EXPECT_TRUE(levels[0]->description->ActiveSelf());
    EXPECT_EQ(levels[0]->descriptionLabel->Text(), "Learn to fight with axe, dash and emblem.");
    // Level 3 holds two wins: two of its three marks show.
    ASSERT_TRUE(levels[3]->isProgress);
    EXPECT_TRUE(levels[3]->progress->ActiveSelf());
    EXPECT_FALSE(levels[3]->description->ActiveSelf());
    EXPECT_TRUE(levels[3]->progressRunes[1]->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(levels[3]->progressRunes[2]->GetGameObject()->ActiveSelf());
    // A progress entry not yet open shows its lock instead.
    ASSERT_TRUE(levels[6]->isProgress);
    EXPECT_FALSE(levels[6]->progress->ActiveSelf());
    EXPECT_TRUE(levels[6]->description->ActiveSelf());
}

// A level selected earlier is preselected, with 0 standing for no selection, in which case the
// furthest level is used. An act newly reached takes precedence: in the last case level 3 was
// selected, but act II has yet to be opened, so the menu goes to level 5.
TEST_F(LevelMenuTest, PreselectionAndTheScrollToItsAct)
{
    struct Case
    {
        const char* name;
        Progress progress;
        int preselected;
        bool enabledAtStart;
    };
    const Case cases[] = {
        {"new player", {0, {}, 0}, 0, true},
        {"act I reached, key not yet turned", {2, {1}, 1, 0}, 2, false},
        {"last selected level", {5, {1, 1, 3, 3, 1}, 6, 2, 3}, 3, true},
        {"nothing selected: the furthest level", {5, {1, 1, 3, 3, 1}, 6, 2, 0}, 5, true},
        {"act II reached from act I's screen", {5, {1, 1, 3, 3, 1}, 6, 1, 3}, 5, false},
    };
    for (const Case& c : cases)
    {
        Open(c.progress);
        EXPECT_EQ(menu->preselectedLevel, c.preselected) << c.name;
        EXPECT_EQ(menu->UIEnabled(), c.enabledAtStart) << c.name;
        // The collider that blocks input is on exactly while the menu does not accept any, which
        // is the case during a key animation.
        EXPECT_EQ(menu->disableCollider->Enabled(), !c.enabledAtStart) << c.name;
        RealSeconds(2.0f);
        int act = Props::LEVEL_GetActByLevel(c.preselected);
        // The act number starts at -1 for the prologue, hence the shift by one for the array.
        EXPECT_NEAR(menu->ScrollPosition(), float(menu->actYPos[size_t(act + 1)]), 1.0f) << c.name;
    }
}

TEST_F(LevelMenuTest, ScrollTargetsStopAtTheLastReachableSection)
{
    Open({3, {1, 1, 3}, 1, 1}); // prologue and act I reachable
    ASSERT_EQ(menu->actUnlockedIndex, 1);
    struct Case
    {
        int act;
        float target;
        bool springsBack;
    };
    // Beyond either end the target lies 200 past the last reachable section: -13 - 200 = -213 and
    // 220 + 200 = 420. Acts further out get the same target, so -3 gives what -2 gives.
    const Case cases[] = {{-3, -213.0f, true}, {-2, -213.0f, true}, {-1, -13.0f, false},
                          {0, 220.0f, false},  {1, 420.0f, true},   {4, 420.0f, true}};
    for (const Case& c : cases)
    {
        // Filled in by ScrollTarget through a reference, and reset for each case so that no
        // earlier answer remains.
        bool springs = false;
        EXPECT_FLOAT_EQ(menu->ScrollTarget(c.act, springs), c.target) << c.act;
        EXPECT_EQ(springs, c.springsBack) << c.act;
    }

    // Down from act I overshoots towards the locked act II and bounces back.
    RealSeconds(2.0f);
    ASSERT_EQ(menu->GetCurAct(), 1);
    Tap(*menu->naviDown);
    // The overshoot is over before the scroll settles, so the highest position is recorded frame
    // by frame. It must pass 300 on the way to 420 and then return to 220.
    float furthest = 0.0f;
    for (int i = 0; i < 90; ++i)
    {
        Frames(1);
        furthest = std::max(furthest, menu->ScrollPosition());
    }
    EXPECT_GT(furthest, 300.0f);
    EXPECT_NEAR(menu->ScrollPosition(), 220.0f, 1.0f);
    // Up twice reaches the prologue, and a third time springs back to it.
    Tap(*menu->naviUp);
    RealSeconds(2.0f);
    EXPECT_NEAR(menu->ScrollPosition(), -13.0f, 1.0f);
    Tap(*menu->naviUp);
    RealSeconds(3.0f);
    EXPECT_NEAR(menu->ScrollPosition(), -13.0f, 1.0f);
    // An act button jumps straight to its act.
    Tap(*menu->actButtons[0]->button);
    RealSeconds(2.0f);
    EXPECT_NEAR(menu->ScrollPosition(), 220.0f, 1.0f);
}

// A drag may show the first act out of reach, and stops a little past it.
TEST_F(LevelMenuTest, DraggingStopsALittlePastTheFirstSectionOutOfReach)
{
    // Once with the prologue alone in reach and once with two acts. In the first case the stop is
    // 60 past act I, at 220 + 60 = 280.
    for (int reachable : {0, 2})
    {
        Open(reachable == 0 ? Progress{0, {}, 0} : Progress{5, {1, 1, 3, 3, 1}, 6, 2});
        ASSERT_EQ(menu->actUnlockedIndex, reachable);
        RealSeconds(2.0f);
        // A long drag towards the locked sections, then let go.
        menu->draggablePanel->MoveRelative(Vec3(0.0f, 2000.0f, 0.0f));
        menu->draggablePanel->RestrictWithinBounds(false);
        RealSeconds(3.0f);
        EXPECT_NEAR(menu->ScrollPosition(), float(menu->actYPos[size_t(reachable + 1)] + 60), 2.0f)
            << reachable;
    }
}

// The unlock must be in the stats while the key is still turning, before the menu accepts input
// again.
TEST_F(LevelMenuTest, ReachingAnActPlaysTheKeyAndRecordsTheUnlockAtOnce)
{
    Open({2, {1}, 1, 0});
    LevelMenuLocked* lock = nullptr;
    for (LevelMenuLocked* l : world->FindObjectsOfType<LevelMenuLocked>(true))
        if (l->actIndex == 0)
            lock = l;
    ASSERT_NE(lock, nullptr);
    EXPECT_TRUE(Main::PlayerStats().ActUnlocked(0));
    EXPECT_FALSE(Main::PlayerStats().ActUnlocked(1));
    EXPECT_FALSE(menu->UIEnabled());
    // Key 1.2 s, lock 1 s, 0.1 s, sparks 5 s: then the menu takes input again.
    RealSeconds(7.1f);
    EXPECT_FALSE(menu->UIEnabled());
    RealSeconds(0.4f);
    EXPECT_TRUE(menu->UIEnabled());
    EXPECT_TRUE(lock->GetGameObject()->ActiveSelf());
    RealSeconds(9.2f);
    EXPECT_FALSE(lock->GetGameObject()->ActiveSelf());
    // Locks of acts not yet reached stay, without their key.
    for (LevelMenuLocked* l : world->FindObjectsOfType<LevelMenuLocked>(true))
        if (l->actIndex > 0)
        {
            EXPECT_TRUE(l->GetGameObject()->ActiveSelf()) << l->actIndex;
            EXPECT_FALSE(l->key->ActiveSelf()) << l->actIndex;
        }
}

TEST_F(LevelMenuTest, ChosenLevelsOpenTheStoryOrTheLevel)
{
    struct Case
    {
        int level;
        S screen;
    };
    // The two prologue levels lead to the story first, while level 2 starts the game at once. Each
    // case opens the menu again because the tap leaves it.
    for (const Case& c : {Case{0, S::Story}, Case{1, S::Story}, Case{2, S::Game}})
    {
        Open({2, {1, 1}, 1, 1});
        Tap(*Levels()[size_t(c.level)]->Button());
        Frames(30);
        EXPECT_EQ(Main::ScreenManager().CurrentScreen(), c.screen) << c.level;
        EXPECT_EQ(Main::ScreenManager().SelectedLevel(), c.level);
    }
    Open({2, {1, 1}, 1, 1});
    TapKey(Key::Escape);
    Frames(30);
    EXPECT_EQ(Main::ScreenManager().CurrentScreen(), S::MainMenu);
}

// Starts with everything won and a random streak of 2 out of 3. The new run goes back to level 2
// and one fragment, but the streak is kept and the prestige rises from 0 to 1.
TEST_F(LevelMenuTest, NewGamePlusRaisesThePrestigeSavesAndReopensTheMenu)
{
    Open({15, {1, 1, 3, 3, 1, 3, 3, 1, 3, 3, 1, 3, 3, 1}, 36, 5, 0, 0, 2, 3});
    RealSeconds(2.0f); // scrolled to the bonus section
    EXPECT_EQ(
        menu->plusmodeButton->GetGameObject()->GetComponent<LevelBonusButton>()->descriptionLabel->Text(),
        "Start again at prestige 1: stronger foes, better rewards.");
    // The menu may already be gone when the tap's frames are slow.
    Ref<LevelMenu> tapped(menu);
    Tap(*menu->plusmodeButton);
    EXPECT_TRUE(!tapped || !tapped->UIEnabled());
    const PlayerStats& stats = Main::PlayerStats();
    EXPECT_EQ(stats.prestige, 1);
    EXPECT_EQ(stats.unlockedLevel, 2);
    EXPECT_EQ(stats.runeFragments, 1);
    EXPECT_EQ(stats.RandomStreak(), 2);
    EXPECT_EQ(Main::ScreenManager().SelectedLevel(), 0);
    // The menu reloads a scene of the same name, so waiting for that name alone could end while
    // the old menu is still there. This loop first lets the old one go, for at most 60 frames.
    for (int i = 0; i < 60 && tapped && Find<LevelMenu>() == tapped.Get(); ++i)
        Frames(1);
    RunUntilScene("LevelMenu");
    // The pointer from Open belongs to the menu that was just replaced, so it is fetched again
    // before use.
    menu = Find<LevelMenu>();
    ASSERT_NE(menu, nullptr);
    // Act I's key plays again on the fresh run; the prestige display shows 1.
    EXPECT_EQ(menu->preselectedLevel, 2);
    EXPECT_FALSE(menu->UIEnabled());
    EXPECT_EQ(Find<LevelMenuPrestige>()->prestigeLabel->Text(), "1");
    EXPECT_NE(SaveText().find("prestige=\"1\""), std::string::npos);
}

TEST_F(LevelMenuTest, RandomLevelBarFollowsTheStreakAndAZeroTargetHidesIt)
{
    struct Case
    {
        int streak;
        int target;
        bool shown;
        float share;
    };
    // A streak of 1 towards 2 fills half of the 120 units, which is 60. The bar is hidden for a
    // streak of 0 and for a target of 0, where no share could be computed, but the two numbers are
    // still written.
    for (const Case& c : {Case{1, 2, true, 0.5f}, Case{0, 3, false, 0.0f}, Case{2, 0, false, 0.0f}})
    {
        Open({15, {}, 36, 5, 0, 0, c.streak, c.target});
        auto* random = menu->randomButton->GetGameObject()->GetComponent<LevelBonusButtonRandom>();
        ASSERT_NE(random, nullptr);
        EXPECT_EQ(random->progressBar->ActiveSelf(), c.shown) << c.target;
        if (c.shown)
        {
            EXPECT_FLOAT_EQ(random->progressBar->GetTransform().LocalScale().x, 120.0f * c.share);
        }
        EXPECT_EQ(random->descriptionLabel->Text(), std::to_string(c.streak));
        EXPECT_EQ(random->progressLevelLabel->Text(), std::to_string(c.target));
    }
}

TEST_F(LevelMenuTest, NewRuneShardsFlyInOneAfterTheOther)
{
    // 22 fragments owned and 20 already shown, which leaves two to fly in.
    Open({15, {}, 22, 5, 0, 0, 0, 1, 20});
    RuneShards* shards = Find<RuneShards>();
    ASSERT_NE(shards, nullptr);
    EXPECT_EQ(shards->shardsAnimated, 20);
    // The stats count both as shown at once, while shardsAnimated follows the animation and still
    // stands at 20.
    EXPECT_EQ(Main::PlayerStats().runeFragments_anim, 22);
    // Indices start at 0, so shard 20 is the twenty-first and thus the first new one.
    EXPECT_FALSE(shards->shards[20]->ActiveSelf());
    // The first after 0.5 s of game time, the second 21 / 2 x 0.3 s later.
    Frames(14);
    EXPECT_EQ(shards->shardsAnimated, 21);
    EXPECT_TRUE(shards->shards[20]->ActiveSelf());
    // Brackets the second arrival: it must not have happened after 90 more frames, but must have
    // after 96.
    Frames(90);
    EXPECT_EQ(shards->shardsAnimated, 21);
    Frames(6);
    EXPECT_EQ(shards->shardsAnimated, 22);
    EXPECT_FALSE(shards->shards[22]->ActiveSelf());
}

} // namespace
} // namespace qg
