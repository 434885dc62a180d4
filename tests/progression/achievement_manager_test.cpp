/*
 * Checks how counters, conditions and achievements work together in the achievement manager. Hooks
 * and direct setters change named counters, conditions compare those counters with a target, and
 * whether an achievement is achieved follows from its conditions. The save tests turn a manager
 * into text with RecordText, change or damage that text with Edit, and load it into a second
 * manager with ReadRecord. Several expectations rest on the order of the table and on the order in
 * which counters are created.
 */
#include "progression_fixture.h"

namespace qg::test
{
namespace
{

// Members are built in the order written here: the stats take the save and the manager takes both,
// so this order must stay. Destruction runs backwards, so the manager goes before the records it
// was given.
struct Achievements
{
    SaveGame save;
    PlayerStats stats{save};
    AchievementManager manager{save, stats};
};

TEST(AchievementManager, FreshManagerHoldsTheTableAndItsCounters)
{
    Achievements a;
    const auto& table = a.manager.Achievements();
    ASSERT_EQ(table.size(), 24u);
    EXPECT_EQ(table.front().Id(), "TRUE_DWARF");
    EXPECT_EQ(table.back().Id(), "COMBO150");
    // Checked by position: an entry put in ahead of index 5 would move these three checks to
    // another achievement.
    EXPECT_EQ(table[5].AchievementType(), Achievement::Type::INCREMENTAL);
    EXPECT_EQ(table[5].socialId.gamecenterId, "WANDERER");
    EXPECT_EQ(table[5].SocialId(), "undefined");

    // There are 24 achievements but only 19 counters, since several achievements can watch one
    // counter, as the combo ones do with comboCount. The names come in creation order.
    std::vector<std::string> names;
    for (const auto& p : a.manager.Properties())
        names.push_back(p->name);
    EXPECT_EQ(names, (std::vector<std::string>{
                         "trueDwarf", "bossI", "bossII", "bossIII", "bossIV", "StepsTaken", "EnemiesDefeated",
                         "GoldEarned", "BarrelsDestroyed", "WoodDestroyed", "StonesDestroyed",
                         "VasesDestroyed", "pumpkin", "WEAPON_MAXED", "SKILLS_LEARNED", "ATTRIBUTE_MAXED",
                         "GOLD_POSSESSED", "CEPTER_EQUIPED", "comboCount"}));
    for (const auto& achievement : table)
        EXPECT_FALSE(achievement.Achieved()) << achievement.Id();
}

TEST(AchievementManager, ConditionsCompareTheirCounter)
{
    AchievementProperty counter("c", 5, 0.0f);
    struct Case
    {
        const char* comparison;
        int value;
        bool matches;
    };
    // The counter stands at 5, so ">=" matches a target of 5 but not 6, and "<" matches 6 but not
    // 5. The unknown sign "?" is no error: it matches on equal values, as "==" does.
    for (const Case& c : {Case{">=", 5, true}, Case{">=", 6, false}, Case{"<", 6, true}, Case{"<", 5, false},
                          Case{"==", 5, true}, Case{"?", 5, true}, Case{"", 4, false}})
        EXPECT_EQ(AchievementCondition(counter, c.comparison, c.value).Matches(), c.matches)
            << c.comparison << " " << c.value;
    // With no conditions nothing is left unmet, so the achievement counts as achieved, although
    // its progress is 0.
    EXPECT_TRUE(Achievement("none", Achievement::Type::DEFAULT, {}).Achieved());
    EXPECT_EQ(Achievement("none", Achievement::Type::DEFAULT, {}).Progress(), 0);
}

TEST(AchievementManager, HooksFeedTheirCounters)
{
    Achievements a;
    AchievementManager& m = a.manager;
    // The first argument is added to GoldEarned, 100 + 50 = 150. The second is the gold now held,
    // and GOLD_POSSESSED keeps its highest value, so 70 does not lower the 100.
    m.Gold_Collected(100, 100);
    m.Gold_Collected(50, 70); // 80 were spent in between
    EXPECT_EQ(m.GetValue("GoldEarned"), 150);
    EXPECT_EQ(m.GetValue("GOLD_POSSESSED"), 100);

    struct Case
    {
        const char* name;
        const char* counter;
    };
    // The kind is found anywhere in the object's name and without regard to case, so prefixes and
    // number suffixes do no harm.
    for (const Case& c : {Case{"Barrel_Rock_01", "BarrelsDestroyed"}, Case{"BigROCK", "StonesDestroyed"},
                          Case{"vase (3)", "VasesDestroyed"}, Case{"TreeTrunk", "WoodDestroyed"}})
    {
        int before = m.GetValue(c.counter);
        m.Destroyed_Destructable(c.name);
        EXPECT_EQ(m.GetValue(c.counter), before + 1) << c.name;
    }
    // A name of no known kind still counts in objectsDestroyed: four from the cases and this one
    // make 5. That counter is not among those of the table, so the hook makes it when it is
    // needed.
    m.Destroyed_Destructable("Crate");
    EXPECT_EQ(m.GetValue("objectsDestroyed"), 5);
    EXPECT_EQ(m.GetValue("StonesDestroyed"), 1); // the barrel with "rock" in its name counted as a barrel

    m.Equipped_Weapon("hammer");
    EXPECT_EQ(m.GetValue("CEPTER_EQUIPED"), 0);
    m.Equipped_Weapon("goldencepter");
    EXPECT_EQ(m.GetValue("CEPTER_EQUIPED"), 1);
    EXPECT_TRUE(m.GetAchievement("KING")->Achieved());

    // 60 passes the mark of COMBO50. The combo counter holds only the running combo, so both an
    // interruption and the start of a level put it back to 0.
    m.AddValue("comboCount", 60);
    EXPECT_TRUE(m.GetAchievement("COMBO50")->Achieved());
    m.Combo_Interrupted();
    EXPECT_EQ(m.GetValue("comboCount"), 0);
    m.AddValue("comboCount", 3);
    m.Level_Start();
    EXPECT_EQ(m.GetValue("comboCount"), 0);

    // Each completed level adds one to chestsRaided, while the time is replaced and not summed: 95
    // and then 80 leave 80.
    m.Level_Completed(95);
    m.Level_Completed(80);
    EXPECT_EQ(m.GetValue("chestsRaided"), 2);
    EXPECT_EQ(m.GetValue("levelCompletedTime"), 80);
    m.Player_Died();
    m.Enemy_Died();
    m.Unlocked_Skill();
    m.Streak_Won(4);
    m.PlusMode(2);
    EXPECT_EQ(m.GetValue("playerDeaths"), 1);
    EXPECT_EQ(m.GetValue("EnemiesDefeated"), 1);
    EXPECT_EQ(m.GetValue("SKILLS_LEARNED"), 1);
    EXPECT_EQ(m.GetValue("streak"), 4);
    EXPECT_EQ(m.GetValue("plus"), 2);

    // The sum would be 2147484000, which is 353 more than an int can hold. The counter stops at
    // the largest int instead of wrapping to a negative number.
    m.AddValue("StepsTaken", 2147483000);
    m.AddValue("StepsTaken", 1000);
    EXPECT_EQ(m.GetValue("StepsTaken"), 2147483647);
}

TEST(AchievementManager, TrueDwarfOnlyAfterAllOthersAndNothingInReviewMode)
{
    Achievements a;
    AchievementManager& m = a.manager;
    struct Need
    {
        const char* counter;
        int value;
    };
    // Each value is high enough for the achievements that watch its counter. trueDwarf is left out
    // because it is the result under test, and comboCount is set on its own below so that it is
    // the last one missing.
    const Need needs[] = {{"bossI", 1},
                          {"bossII", 1},
                          {"bossIII", 1},
                          {"bossIV", 1},
                          {"StepsTaken", 50000},
                          {"EnemiesDefeated", 5000},
                          {"GoldEarned", 100000},
                          {"BarrelsDestroyed", 100},
                          {"WoodDestroyed", 50},
                          {"StonesDestroyed", 50},
                          {"VasesDestroyed", 100},
                          {"pumpkin", 1},
                          {"WEAPON_MAXED", 1},
                          {"SKILLS_LEARNED", 6},
                          {"ATTRIBUTE_MAXED", 1},
                          {"GOLD_POSSESSED", 10000},
                          {"CEPTER_EQUIPED", 1}};
    for (const Need& n : needs)
        m.SetValue(n.counter, n.value);
    // One step short of 150: a single open achievement is enough to withhold trueDwarf.
    m.SetValue("comboCount", 149);
    m.IsTrueDwarf();
    EXPECT_EQ(m.GetValue("trueDwarf"), 0);

    // The last need is met before the mode goes on, so from here only the mode can hold trueDwarf
    // at 0. The hooks must leave their counters alone too: BarrelsDestroyed stays at the 100 set
    // above.
    m.SetValue("comboCount", 150);
    a.stats.cheatModeActive = true;
    m.IsTrueDwarf();
    m.AddValue("playerDeaths", 1);
    m.Gold_Collected(10, 10);
    m.Destroyed_Destructable("barrel");
    EXPECT_EQ(m.GetValue("trueDwarf"), 0);
    EXPECT_EQ(m.GetValue("playerDeaths"), 0);
    EXPECT_EQ(m.GetValue("BarrelsDestroyed"), 100);

    // Nothing is fed in again: the counters kept their values through the mode, and the same call
    // now succeeds.
    a.stats.cheatModeActive = false;
    m.IsTrueDwarf();
    EXPECT_EQ(m.GetValue("trueDwarf"), 1);
    EXPECT_TRUE(m.GetAchievement("TRUE_DWARF")->Achieved());
}

TEST(AchievementManager, SaveRoundTripMergesCounters)
{
    Achievements a;
    a.manager.AddValue("chestsRaided", 3); // not watched by the table
    a.manager.AddValue("StepsTaken", 700);
    a.manager.autoAuthentication = false;
    const std::string text = RecordText(a.manager);
    EXPECT_NE(text.find("<Achievement id=\"WANDERER\" progress=\"700\" reported=\"false\""),
              std::string::npos);

    Achievements b;
    b.manager.AddValue("fresh", 2); // made before the load: kept
    // BANDIT is marked as reported with a progress of 0, which shows that the reported flag is
    // taken from the file and not worked out from the counters.
    ASSERT_TRUE(ReadRecord(b.manager, Edit(text, "id=\"BANDIT\" progress=\"0\" reported=\"false\"",
                                           "id=\"BANDIT\" progress=\"0\" reported=\"true\"")));
    EXPECT_FALSE(b.manager.autoAuthentication);
    EXPECT_EQ(b.manager.GetValue("chestsRaided"), 3);
    EXPECT_EQ(b.manager.GetValue("StepsTaken"), 700);
    EXPECT_EQ(b.manager.GetValue("fresh"), 2);
    EXPECT_TRUE(b.manager.GetAchievement("BANDIT")->AchievedAndReported());
    // The loaded 700 steps already satisfy WANDERER, so its state is right without any hook being
    // called after the load.
    EXPECT_TRUE(b.manager.GetAchievement("WANDERER")->Achieved());
    EXPECT_FLOAT_EQ(b.manager.GetAchievement("WANDERER")->reportedProgress, 700.0f);
    // Rewritten in creation order: the counter made before the load comes first.
    EXPECT_EQ(RecordText(b.manager), Edit(Edit(text, "id=\"BANDIT\" progress=\"0\" reported=\"false\"",
                                               "id=\"BANDIT\" progress=\"0\" reported=\"true\""),
                                          "<AchievementProperty name=\"chestsRaided\" value=\"3\" />",
                                          "<AchievementProperty name=\"fresh\" value=\"2\" />\n\t"
                                          "<AchievementProperty name=\"chestsRaided\" value=\"3\" />"));
}

TEST(AchievementManager, DamagedEntries)
{
    Achievements a;
    a.manager.AddValue("StepsTaken", 5);
    const std::string text = RecordText(a.manager);

    // Fewer achievements than the table: the rest stay at false and 0.
    {
        std::string shorter = text;
        // The cut takes out BANDIT and everything after it up to the closing tag. The counters are
        // written ahead of the achievements, which is why StepsTaken can still be read as 5.
        size_t from = shorter.find("<Achievement id=\"BANDIT\"");
        size_t to = shorter.find("</AchievementManager>");
        shorter.erase(from, to - from);
        shorter = Edit(shorter, "id=\"FIGHTER\" progress=\"0\" reported=\"false\"",
                       "id=\"FIGHTER\" progress=\"0\" reported=\"true\"");
        Achievements b;
        ASSERT_TRUE(ReadRecord(b.manager, shorter));
        EXPECT_TRUE(b.manager.GetAchievement("FIGHTER")->AchievedAndReported());
        EXPECT_FALSE(b.manager.GetAchievement("COMBO150")->AchievedAndReported());
        EXPECT_EQ(b.manager.GetValue("StepsTaken"), 5);
    }
    // An unreadable achievement clears it and every later one; the counters stay.
    {
        // Edit changes the first match only, and that is TRUE_DWARF, the first entry of the table.
        // It stands before the damage and must keep its flag.
        std::string damaged = Edit(text, "reported=\"false\"", "reported=\"true\"");
        damaged = Edit(damaged, "id=\"FIGHTER\" progress=\"0\" reported=\"false\"",
                       "id=\"FIGHTER\" progress=\"x\"");
        // BANDIT's own entry is well formed and says true, so a false after the load can only come
        // from the damage in FIGHTER before it.
        damaged = Edit(damaged, "id=\"BANDIT\" progress=\"0\" reported=\"false\"",
                       "id=\"BANDIT\" progress=\"0\" reported=\"true\"");
        Achievements b;
        ASSERT_TRUE(ReadRecord(b.manager, damaged));
        EXPECT_TRUE(b.manager.GetAchievement("TRUE_DWARF")->AchievedAndReported());
        EXPECT_FALSE(b.manager.GetAchievement("FIGHTER")->AchievedAndReported());
        EXPECT_FALSE(b.manager.GetAchievement("BANDIT")->AchievedAndReported());
        EXPECT_EQ(b.manager.GetValue("StepsTaken"), 5);
    }
    // A bad counter value fails the read; counters read before it stay.
    {
        // The bad value sits between two good ones: bossI is read before it and becomes 1, while
        // bossIII comes after it and stays at 0.
        std::string damaged = Edit(text, "name=\"bossII\" value=\"0\"", "name=\"bossII\" value=\"two\"");
        damaged = Edit(damaged, "name=\"bossI\" value=\"0\"", "name=\"bossI\" value=\"1\"");
        damaged = Edit(damaged, "name=\"bossIII\" value=\"0\"", "name=\"bossIII\" value=\"1\"");
        Achievements b;
        LogCapture log;
        EXPECT_FALSE(ReadRecord(b.manager, damaged));
        EXPECT_EQ(b.manager.GetValue("bossI"), 1);
        EXPECT_EQ(b.manager.GetValue("bossIII"), 0);
    }
    // An empty element reads as no counters and no flags.
    {
        // The 19 counters are those the constructor made for the table; an element without
        // children removes none of them.
        Achievements b;
        ASSERT_TRUE(ReadRecord(b.manager, "<AchievementManager authenticate=\"True\"/>"));
        EXPECT_TRUE(b.manager.autoAuthentication);
        EXPECT_EQ(b.manager.Properties().size(), 19u);
    }
}

} // namespace
} // namespace qg::test
