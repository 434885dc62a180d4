/*
 * Checks the reward chest from the dealing of its cards to the paying out of a click. The deck
 * tests seed the shared random generator and check rules over many deals, the notice tests compare
 * the texts a rune or set piece brings, and neither needs a booted game. The screen tests boot the
 * game, write the player's state, and only then open the chest, because the deal reads that state.
 * From there a click runs from a card to the player's stats, the save text, the gold bar or
 * notification and the picks left, and the last pick leads to the next screen.
 */
#include "integration/progression/progression_screens.h"

#include "core/data/props.h"
#include "core/data/xpath_helper.h"
#include "core/records/player_stats.h"
#include "core/records/statistic.h"
#include "engine/core/random.h"
#include "engine/ui/widgets/ui_label.h"
#include "engine/ui/widgets/ui_sprite.h"
#include "progression/achievements/achievement_manager.h"
#include "progression/chest/chest_pick.h"
#include "progression/chest/chest_pick_item.h"
#include "progression/chest/chest_pick_rewards.h"
#include "progression/forge/gold_bar.h"
#include "progression/progression_fixture.h"
#include "progression/sets/set_collection.h"
#include "progression/sets/set_collection_manager.h"
#include "ui/display/notification_manager.h"

#include <algorithm>
#include <map>

namespace qg::test
{
namespace
{

using Kind = ChestPickItem::PickType;
using S = ScreenManager::Screens;

int count(const std::vector<Kind>& deck, Kind kind)
{
    // The cast to int lets the result be compared with plain int limits without mixing signed and
    // unsigned.
    return int(std::count(deck.begin(), deck.end(), kind));
}

// The kinds a dealt deck may put behind a lock. Gold and trash are left out, though a card itself
// can be set up as locked gold, as the key test does.
bool lockable(Kind kind)
{
    return kind == Kind::RuneFragment || kind == Kind::PreciousItem || kind == Kind::SetItem ||
           kind == Kind::Skillpoints;
}

TEST(ChestPickDeck, NormalDecksOverManySeeds)
{
    struct Case
    {
        const char* name;
        float itemChance;
        int runeFragments;
        int pool;
        int keys;
    };
    // Each row bends one input of the deal. 36 fragments means no rune card may appear, a pool of
    // 0 means no set piece may, and an item chance of 3 forces the largest number of item cards.
    const Case cases[] = {
        {"fresh player, no key", 0.0f, 0, 5, 0},
        {"one key", 0.0f, 3, 5, 1},
        {"two keys", 0.0f, 3, 5, 2},
        {"every rune owned", 0.0f, 36, 5, 3},
        {"empty set pool", 0.0f, 3, 0, 2},
        {"full item chance", 3.0f, 3, 1, 0},
    };
    for (const Case& c : cases)
    {
        // Number of decks by how many locks they held. Reading a missing entry through the index
        // operator yields 0, so the checks after the seed loop fail plainly if a lock count never
        // came up.
        std::map<size_t, int> locksSeen;
        for (uint64_t seed = 1; seed <= 400; ++seed)
        {
            // Seeding before each deal makes a deck repeatable on its own, so a failing case name
            // and seed from the trace are enough to deal it again.
            Random::Global().Seed(seed);
            ChestPick::Deck deck = ChestPick::DealNormalDeck(c.itemChance, c.runeFragments, c.pool, c.keys);
            const std::vector<Kind>& cards = deck.pickTypes;
            SCOPED_TRACE(std::string(c.name) + ", seed " + std::to_string(seed));
            // This one is an assertion because the lock check further down indexes into the cards,
            // and the cycle count below takes six as the total.
            ASSERT_EQ(cards.size(), 6u);
            EXPECT_EQ(deck.picksLeft, 3);
            EXPECT_LE(count(cards, Kind::RuneFragment), c.runeFragments < 36 ? 1 : 0);
            if (c.runeFragments < 36)
            {
                EXPECT_EQ(count(cards, Kind::RuneFragment), 1) << "the cycle starts with the rune";
            }
            // A set card needs a piece from the pool, so the pool size caps them: a pool of 1
            // allows one set card at most.
            EXPECT_LE(count(cards, Kind::SetItem), c.pool);
            EXPECT_GE(count(cards, Kind::Gold), 1);
            // Whatever is neither gold nor trash came from the item cycle. Two gold cards and one
            // trash card, for example, leave 6 - 2 - 1 = 3 cycle cards.
            int cycle = 6 - count(cards, Kind::Gold) - count(cards, Kind::Trash);
            EXPECT_GE(cycle, 2);
            EXPECT_LE(cycle, 5);
            if (c.itemChance >= 3.0f)
            {
                // A target of five: five cycle cards and one gold card.
                EXPECT_EQ(cycle, 5);
                EXPECT_EQ(count(cards, Kind::Gold), 1);
                EXPECT_EQ(count(cards, Kind::Trash), 0);
            }
            // Two or more keys allow up to two locks. With one key or none the limit is one, so a
            // player without a key can still meet a locked card.
            EXPECT_LE(deck.lockedIndexes.size(), c.keys > 1 ? 2u : 1u);
            for (int i : deck.lockedIndexes)
                EXPECT_TRUE(lockable(cards[size_t(i)])) << "locked position " << i;
            locksSeen[deck.lockedIndexes.size()] += 1;
        }
        // The limit above would also pass if no deck ever had a lock. These checks demand that
        // each permitted lock count really turns up within the 400 seeds.
        EXPECT_GT(locksSeen[0], 0) << c.name;
        EXPECT_GT(locksSeen[1], 0) << c.name;
        if (c.keys > 1)
        {
            EXPECT_GT(locksSeen[2], 0) << c.name;
        }
    }
}

TEST(ChestPickDeck, TutorialDeckHoldsEachKindAndLocksTheSkillPoints)
{
    for (uint64_t seed = 1; seed <= 100; ++seed)
    {
        Random::Global().Seed(seed);
        ChestPick::Deck deck = ChestPick::DealTutorialDeck();
        // A sorted copy, because the locked index below refers to positions in the deck as dealt.
        // The expected list has to follow the order of the enum's values, so reordering the enum
        // means reordering the list.
        std::vector<Kind> sorted = deck.pickTypes;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, (std::vector<Kind>{Kind::RuneFragment, Kind::SetItem, Kind::Skillpoints, Kind::Gold,
                                             Kind::Gold, Kind::PreciousItem}));
        ASSERT_EQ(deck.lockedIndexes.size(), 1u);
        EXPECT_EQ(deck.pickTypes[size_t(deck.lockedIndexes[0])], Kind::Skillpoints);
        // One more pick than a normal deck gives. The tutorial's first pick is bound to the rune,
        // which leaves the usual three free ones.
        EXPECT_EQ(deck.picksLeft, 4);
    }
}

TEST(ChestPickDeck, SetPoolTakesMissingPiecesOfSetsWithinReach)
{
    Progression p;
    SetCollection* desert = p.sets.GetSet(1);
    ASSERT_NE(desert, nullptr);
    // One piece is owned before the pool is built, so the pool must leave it out while still
    // offering the rest of the same set.
    desert->setItems[0]->unlocked = true;
    p.playerStats.unlockedLevel = 13;
    std::vector<SetCollectionItem*> pool = ChestPick::BuildSetPool(p.sets, p.playerStats);
    int missing = 0;
    for (SetCollection* set : p.sets.Collections())
        missing += set->Unlocked() ? 0 : set->NumToCollect();
    // At level 13 no set is held back by its level, so the pool has to match the full count of
    // missing pieces without any chance involved.
    EXPECT_EQ(int(pool.size()), missing);
    for (SetCollectionItem* piece : pool)
    {
        EXPECT_FALSE(piece->unlocked);
        EXPECT_NE(piece->setId, "grimbard") << "a complete set deals nothing";
    }
    // The pool holds pointers to the collection's own pieces, so comparing addresses is enough to
    // find the owned one.
    EXPECT_EQ(std::count(pool.begin(), pool.end(), desert->setItems[0].get()), 0);

    // Below a set's level each of its pieces joins by a chance of 0.3.
    p.playerStats.unlockedLevel = 0;
    // Pieces of sets whose minimum level is already met at level 0. They join on every seed and
    // must be taken out of the count before the chance can be measured.
    int within = 0;
    for (SetCollection* set : p.sets.Collections())
        if (!set->Unlocked() && set->MinLevel() <= 0)
            within += set->NumToCollect();
    int total = 0;
    for (uint64_t seed = 1; seed <= 200; ++seed)
    {
        Random::Global().Seed(seed);
        total += int(ChestPick::BuildSetPool(p.sets, p.playerStats).size()) - within;
    }
    // Joined pieces divided by chances to join. With 10 pieces out of reach, 200 seeds make 2000
    // chances, and about 600 joins give 0.3. At least one missing piece must be out of reach, or
    // the divisor is zero.
    float share = float(total) / float(200 * (missing - within));
    EXPECT_NEAR(share, 0.3f, 0.05f);
}

TEST(ChestPickNotices, RuneTextsByFragmentsAndUnlockedLevel)
{
    Progression p;
    struct Case
    {
        int fragments;
        int unlockedLevel;
        std::string expected;
    };
    std::string levelFour = Props::LEVEL_GetLevelName(4, p.xpath, p.playerStats);
    // The rows that show a missing count fit 6 - fragments % 6: 2 gives 4, 5 gives 1 and 6 gives
    // 6. At 6 fragments the unlocked level decides the text, as level 4 announces a quest and
    // level 3 counts towards the next. A count of one takes the singular.
    const Case cases[] = {
        {1, 0, "You found a rune fragment!\n[00CCFF]Rune fragment"},
        {2, 2, "[00CCFF]Rune fragment\n[FFFFFF]4 rune fragments missing"},
        {6, 4, "New quest unlocked\n[00CCFF]" + levelFour},
        {6, 3, "[00CCFF]Rune fragment\n[FFFFFF]6 rune fragments missing"},
        {5, 3, "[00CCFF]Rune fragment\n[FFFFFF]1 rune fragment missing"},
        {35, 13, "New quest unlocked\n[00CCFF]" + Props::LEVEL_GetLevelName(13, p.xpath, p.playerStats)},
        {36, 13, ""},
    };
    for (const Case& c : cases)
    {
        p.playerStats.runeFragments = c.fragments;
        p.playerStats.unlockedLevel = c.unlockedLevel;
        EXPECT_EQ(ChestPickRewards::RuneNotice(p.xpath, p.playerStats), c.expected) << c.fragments;
    }
}

TEST(ChestPickNotices, SetPieceTextsAndCounters)
{
    Progression p;
    SetCollection* desert = p.sets.GetSet(1);
    ASSERT_NE(desert, nullptr);
    ASSERT_EQ(desert->id, "desert");
    ASSERT_EQ(desert->Items().size(), 4u);
    const std::string name = desert->name;
    const std::string expected[] = {
        "Armour set discovered\n[FFBB00]" + name,
        "[FFBB00]" + name + "\n[FFFFFF]Collect 2 more pieces",
        "[FFBB00]" + name + "\n[FFFFFF]Collect one more piece",
        "Armour set complete\n[FFBB00]" + name,
    };
    // The order matters: each payment unlocks a piece, and the next text counts the pieces already
    // unlocked. After the second of four it says 2 more, after the third one more. The achievement
    // counter stays at 0 until the fourth.
    for (size_t i = 0; i < 4; ++i)
    {
        EXPECT_EQ(ChestPickRewards::PaySetItem(p.xpath, *desert->setItems[i], p.achievements), expected[i]);
        EXPECT_TRUE(desert->setItems[i]->unlocked);
        EXPECT_TRUE(desert->setItems[i]->newItem);
        EXPECT_EQ(p.achievements.GetValue("setDesert"), i == 3 ? 1 : 0);
    }
    const std::pair<const char*, const char*> ids[] = {{"desert", "setDesert"},
                                                       {"templer", "setWoods"},
                                                       {"knight", "setCaves"},
                                                       {"barbarian", "setIce"},
                                                       {"grimbard", ""}};
    for (auto [id, counter] : ids)
        EXPECT_EQ(ChestPickRewards::SetAchievement(id), counter);
}

// The chest pick of a booted game, with the player's state set before the
// screen deals.
class ChestPickScreen : public ProgressionScreens
{
protected:
    // Seeds the generator before the scene loads, since the screen deals while opening. Stats that
    // should shape the deck must be set before this call. The null check is an expectation because
    // a fatal assertion cannot be used in a function that returns a value.
    ChestPick* Open(uint64_t seed)
    {
        Random::Global().Seed(seed);
        OpenScene("ChestPick");
        ChestPick* pick = Find<ChestPick>();
        EXPECT_NE(pick, nullptr);
        return pick;
    }
    // Returns the first card of a kind, or null if there is none. A locked card counts as Locked
    // here, and its real kind sits in lockedPickType, so searching for Skillpoints does not find a
    // locked one.
    ChestPickItem* CardOf(ChestPick& pick, Kind kind)
    {
        for (const Ref<ChestPickItem>& card : pick.items)
            if (card && card->pickType == kind)
                return card.Get();
        return nullptr;
    }
    static bool Enabled(ChestPickItem& card) { return card.button->isEnabled; }
};

TEST_F(ChestPickScreen, TutorialDeckTakesTheRuneFirstThenLeadsToTheLegend)
{
    Boot();
    PlayerStats& stats = Main::PlayerStats();
    // Level 0 as the last one played, with the chest tutorial not yet completed, puts the screen
    // into tutorial mode.
    stats.lastPlayedLevel = 0;
    stats.chestTutorialCompleted = false;
    ChestPick* pick = Open(7);
    ASSERT_TRUE(pick->tutorialMode);
    EXPECT_EQ(pick->picksLeft, 4);
    EXPECT_EQ(pick->headline->Text(), "Take the rune fragment first");
    ChestPickItem* rune = CardOf(*pick, Kind::RuneFragment);
    ASSERT_NE(rune, nullptr);
    for (const Ref<ChestPickItem>& card : pick->items)
        EXPECT_EQ(Enabled(*card), card.Get() == rune);
    ChestPickItem* locked = CardOf(*pick, Kind::Locked);
    ASSERT_NE(locked, nullptr);
    EXPECT_EQ(locked->lockedPickType, Kind::Skillpoints);

    Tap(*rune->button);
    EXPECT_EQ(stats.runeFragments, 1);
    EXPECT_EQ(Saved("PlayerStats", "runeFragments"), "1") << "saved at the click";
    EXPECT_EQ(pick->picksLeft, 3);
    EXPECT_EQ(pick->headline->Text(), "Pick three rewards");
    EXPECT_EQ(NotificationManager::Instance()->headline->Text(),
              "You found a rune fragment!\n[00CCFF]Rune fragment");
    // Every other card can be taken now, but the lock wants a key.
    for (const Ref<ChestPickItem>& card : pick->items)
        if (card.Get() != rune)
        {
            EXPECT_EQ(Enabled(*card), card.Get() != locked);
        }
    EXPECT_EQ(locked->nameLabel->color, (Color{1.0f, 0.0f, 0.0f, 1.0f}));

    // Rune and lock aside, four of the six cards remain for three picks. The check on picksLeft
    // ends the tapping in time, so one card stays untaken and must still be disabled afterwards.
    for (const Ref<ChestPickItem>& card : pick->items)
        if (card.Get() != rune && card.Get() != locked && pick->picksLeft > 0)
            Tap(*card->button);
    EXPECT_EQ(pick->picksLeft, 0);
    const std::vector<std::string> endings = {"No picks left", "That was all", "The chest is empty",
                                              "Nothing more to take"};
    EXPECT_NE(std::find(endings.begin(), endings.end(), pick->headline->Text()), endings.end());
    for (const Ref<ChestPickItem>& card : pick->items)
        EXPECT_FALSE(Enabled(*card));
    // The change of screen is not immediate after the last pick, so frames have to run before the
    // finished tutorial and the new screen can be checked.
    Frames(60);
    EXPECT_TRUE(stats.chestTutorialCompleted);
    EXPECT_EQ(Saved("PlayerStats", "tutorialChest"), "true");
    EXPECT_EQ(Main::ScreenManager().CurrentScreen(), S::Story);
    EXPECT_EQ(Main::ScreenManager().SelectedLevel(), -1);
}

TEST_F(ChestPickScreen, EachRewardIsPaidAndSavedAtItsClick)
{
    Boot();
    PlayerStats& stats = Main::PlayerStats();
    stats.lastPlayedLevel = 3;
    stats.runeFragments = 2;
    stats.unlockedLevel = 3;
    Statistic run;
    run.levelId = 3;
    // The gold case expects its amount in the last level's statistic too, so a run has to be on
    // record before the chest opens.
    Main::GlobalStatistic().Add(run, false);
    ChestPick* pick = Open(11);
    ASSERT_FALSE(pick->tutorialMode);
    ChestPickItem& card = *pick->items[0];
    SetCollection* desert = Main::SetCollectionManager().GetSet(1);
    ASSERT_NE(desert, nullptr);

    struct Case
    {
        const char* name;
        std::function<void()> deal;
        std::function<void()> check;
    };
    // The cases share one card and one set of stats and run in this order. Fragments start at 2,
    // so the rune case ends at 3 and reports 3 missing.
    const Case cases[] = {
        {"gold",
         [&] {
             card.InitGold({120, "coins", "gold_pile"}, false);
         },
         [&]
         {
             EXPECT_EQ(stats.money, 120);
             EXPECT_EQ(Saved("PlayerStats", "gold"), "120");
             EXPECT_EQ(Main::GlobalStatistic().LastLevelStatistic().collectedMoney, 120);
             EXPECT_EQ(pick->goldBar->goldLabel->Text(), "120");
         }},
        {"skill points", [&] { card.InitSkillPoints(3, "skillpoints_tome", false); },
         [&]
         {
             EXPECT_EQ(stats.skillPoints, 3);
             EXPECT_EQ(Saved("PlayerStats", "skillPoints"), "3");
             EXPECT_EQ(pick->goldBar->skillPointsLabel->Text(), "3");
         }},
        {"rune fragment", [&] { card.InitRuneFragment(false); },
         [&]
         {
             EXPECT_EQ(stats.runeFragments, 3);
             EXPECT_EQ(Saved("PlayerStats", "runeFragments"), "3");
             EXPECT_EQ(NotificationManager::Instance()->headline->Text(),
                       "[00CCFF]Rune fragment\n[FFFFFF]3 rune fragments missing");
         }},
        {"set piece", [&] { card.InitSetItem(*desert->setItems[2], false); },
         [&]
         {
             EXPECT_TRUE(desert->setItems[2]->unlocked);
             EXPECT_NE(SaveText().find("SetCollectionItem unlocked=\"true\" newItem=\"true\""),
                       std::string::npos);
         }},
        {"pumpkin",
         [&] {
             card.InitTrash({"Pumpkin", "", "trash_pumpkin"}, false);
         },
         [&] { EXPECT_EQ(Main::AchievementManager().GetValue("pumpkin"), 1); }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The case before left this card picked and disabled. Clearing the flag and reactivating
        // both objects lets the same card be dealt and clicked again.
        card.isPicked = false;
        card.GetGameObject()->SetActive(true);
        card.button->GetGameObject()->SetActive(true);
        c.deal();
        card.Enable();
        card.ClickedItem();
        c.check();
        EXPECT_TRUE(card.isPicked);
        EXPECT_FALSE(Enabled(card));
    }
}

TEST_F(ChestPickScreen, KeysOpenLocksWithoutTakingAPick)
{
    Boot();
    PlayerStats& stats = Main::PlayerStats();
    stats.lastPlayedLevel = 3;
    stats.keys = 1;
    ChestPick* pick = Open(5);
    ChestPickItem& precious = *pick->items[0];
    ChestPickItem& other = *pick->items[1];
    // The last argument locks the card. Both dealt cards are overwritten, so the test does not
    // depend on which kinds the seed brought.
    precious.InitGold({700, "ring", "gold_saphirring"}, true);
    other.InitSkillPoints(1, "skillpoints_scroll", true);
    EXPECT_EQ(precious.nameLabel->Text(), "Secret");
    EXPECT_EQ(precious.lockedIcon, "gold_saphirring");
    EXPECT_EQ(precious.icon->spriteName, "secret_stash");
    EXPECT_TRUE(Enabled(other));

    int picks = pick->picksLeft;
    // A locked card takes two clicks. This one spends the key and reveals the gold, and the later
    // one on the same card pays it and uses up a pick.
    Tap(*precious.button);
    EXPECT_EQ(stats.keys, 0);
    EXPECT_EQ(pick->picksLeft, picks) << "opening costs no pick";
    EXPECT_EQ(precious.pickType, Kind::Gold);
    EXPECT_EQ(precious.gold, 700);
    EXPECT_EQ(precious.icon->spriteName, "gold_saphirring");
    EXPECT_FALSE(precious.isPicked);
    EXPECT_EQ(pick->goldBar->keysLabel->Text(), "0");
    // The last key is gone: the other lock turns red and cannot be pressed.
    EXPECT_FALSE(Enabled(other));
    EXPECT_EQ(other.nameLabel->color, (Color{1.0f, 0.0f, 0.0f, 1.0f}));
    Tap(*other.button);
    EXPECT_EQ(other.pickType, Kind::Locked);
    // The tap went to a disabled button. Calling the handler directly shows that it refuses
    // without a key on its own account, not just because the button is off.
    other.ClickedItem();
    EXPECT_EQ(other.pickType, Kind::Locked) << "no key, no reward";
    EXPECT_EQ(stats.skillPoints, 0);

    Tap(*precious.button);
    EXPECT_EQ(stats.money, 700);
    EXPECT_EQ(pick->picksLeft, picks - 1);

    // Two more picks end a later chest on the statistic screen.
    for (const Ref<ChestPickItem>& card : pick->items)
        if (card->button->isEnabled && !card->isPicked && pick->picksLeft > 0)
            card->ClickedItem();
    EXPECT_EQ(pick->picksLeft, 0);
    Frames(60);
    EXPECT_EQ(Main::ScreenManager().CurrentScreen(), S::Statistic);
}

TEST_F(ChestPickScreen, CardLooksByState)
{
    Boot();
    Main::PlayerStats().lastPlayedLevel = 3;
    ChestPick* pick = Open(3);
    ChestPickItem& card = *pick->items[2];
    const Color grey154{154.0f / 255.0f, 154.0f / 255.0f, 154.0f / 255.0f, 1.0f};
    const Color red{1.0f, 0.0f, 0.0f, 1.0f};
    // Expected colours of the first and fourth button backgrounds, the icon frame and the name
    // label, together with whether the button can be pressed.
    struct Look
    {
        bool enabled;
        Color background, fourth, frame, name;
    };
    struct Case
    {
        const char* name;
        int keys;
        std::function<void()> make;
        Look look;
    };
    const Color gold = card.GoldColor();
    const Case cases[] = {
        {"enabled trash",
         0,
         [&] {
             card.InitTrash({"Bones", "", "trash_bones"}, false), card.Enable();
         },
         {true, grey154, Color::White(), Color::White(), ChestPickItem::COLOR_TRASH}},
        {"greyed gold",
         0,
         [&] {
             card.InitGold({40, "", "gold_some"}, false), card.Disable(true);
         },
         {false,
          {0.3f, 0.3f, 0.3f, 1.0f},
          {0.3f, 0.3f, 0.3f, 1.0f},
          {0.3f, 0.3f, 0.3f, 1.0f},
          {0.5f, 0.5f, 0.5f, 1.0f}}},
        {"locked, a key held",
         1,
         [&] { card.Enable(), card.InitRuneFragment(true), card.UpdateAll(); },
         {true, grey154, Color::White(), Color::White(), gold}},
        {"locked, no key",
         0,
         [&] { card.Enable(), card.InitRuneFragment(true), card.UpdateAll(); },
         {false, {0.5f, 0.5f, 0.5f, 1.0f}, {0.5f, 0.5f, 0.5f, 1.0f}, {0.5f, 0.2f, 0.2f, 1.0f}, red}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The key count has to be in place before the card is made up, because UpdateAll decides
        // from it whether a locked card is pressable or red.
        Main::PlayerStats().keys = c.keys;
        c.make();
        EXPECT_EQ(Enabled(card), c.look.enabled);
        EXPECT_EQ(card.buttonBackgrounds[0]->color, c.look.background);
        EXPECT_EQ(card.buttonBackgrounds[3]->color, c.look.fourth);
        EXPECT_EQ(card.iconFrame->color, c.look.frame);
        EXPECT_EQ(card.nameLabel->color, c.look.name);
        if (c.look.enabled)
        {
            EXPECT_EQ(card.descriptionLabel->color, ChestPickItem::GetDescriptionColor(c.look.name));
        }
    }
    // The value cards hide the name and show their figure.
    card.InitSkillPoints(3, "skillpoints_tome", false);
    EXPECT_FALSE(card.nameLabel->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(card.skillpointsLabel->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(card.goldContainer->ActiveSelf());
    // The figures fit a step of one fifth towards white: 0.5 becomes 0.6, 0 becomes 0.2 and 1
    // stays 1. Alpha does not follow that step, as 0.3 comes out as fully opaque.
    EXPECT_EQ(ChestPickItem::GetDescriptionColor({0.5f, 0.0f, 1.0f, 0.3f}), (Color{0.6f, 0.2f, 1.0f, 1.0f}));
}

} // namespace
} // namespace qg::test
