/*
 * Checks the experience curve on its own and then the character stats manager on the records of
 * the fixture. Experience raises the level, the level-up event pays skill points, and attribute
 * points combine with the current weapon's entries into a progress value from which the bonuses
 * are computed. Where the game data itself matters, a test builds its own manager from XML text.
 */
#include "records_fixture.h"

#include "core/records/character_level.h"

namespace qg::test
{

TEST(CharacterLevelTest, ExperienceTable)
{
    CharacterLevel curve;
    // The index is the level, and entry 0 is only a filler. The steps between levels grow by 500:
    // 1000 to level 2, 1500 more to level 3, 2000 more to level 4.
    const long long needed[] = {0, 0, 1000, 2500, 4500, 7000, 10000, 13500, 17500, 22000, 27000};
    for (int level = 1; level <= 10; ++level)
    {
        EXPECT_EQ(curve.GetExperienceForLevel(level), needed[level]) << level;
        EXPECT_EQ(curve.GetLevelForExperience(needed[level]), level) << level;
        // Level 1 starts at 0, so one point less is negative; that case gives level 0 and is
        // checked after the loop.
        if (level > 1)
        {
            EXPECT_EQ(curve.GetLevelForExperience(needed[level] - 1), level - 1) << level;
        }
    }
    EXPECT_EQ(curve.GetLevelForExperience(-1), 0);
    // The largest signed 32-bit value. By the same steps level 2930 starts at 2146957000 and level
    // 2931 at 2148422500, which no longer fits in 32 bits.
    EXPECT_EQ(curve.GetLevelForExperience(2147483647LL), 2930);
}

class CharacterStatsTest : public RecordsTest
{
protected:
    // The order of the members matters: records takes the path of temp, and the two references
    // point into records.
    TempFolder temp;
    Records records{temp.path};
    CharacterStatsManager& manager = *records.characterStats;
    CharacterLevel& level = manager.Level();
};

TEST_F(CharacterStatsTest, SkillPointsPerLevelGained)
{
    std::vector<int> ups;
    int gains = 0;
    level.levelUp.Add([&](int n) { ups.push_back(n); });
    level.experienceGained.Add([&] { ++gains; });

    level.Add(999);
    EXPECT_TRUE(ups.empty());
    EXPECT_EQ(gains, 1);
    level.Add(1);
    EXPECT_EQ(ups, std::vector<int>{1});
    EXPECT_EQ(level.Level(), 2);
    EXPECT_FLOAT_EQ(level.Progress(), 0.0f);
    EXPECT_EQ(records.playerStats->skillPoints, 2);

    level.Add(3500); // 4500: level 4
    // Levels 3 and 4 are gained in one call, which raises one event carrying 2 rather than two
    // events. At 2 points a level it pays 4.
    EXPECT_EQ(ups, (std::vector<int>{1, 2}));
    EXPECT_EQ(records.playerStats->skillPoints, 2 + 4);
    EXPECT_EQ(level.ToString(), "4");
}

TEST_F(CharacterStatsTest, LevelUpSeesTheOldProgress)
{
    level.Add(500);
    float seen = -1;
    level.levelUp.Add([&](int) { seen = level.Progress(); });
    // 1500 points are level 2 with 500 of the 1500 between 1000 and 2500, a third. The handler
    // runs before this is stored and still reads 500 of 1000.
    level.Add(1000);
    EXPECT_FLOAT_EQ(seen, 0.5f);
    EXPECT_FLOAT_EQ(level.Progress(), 1.0f / 3.0f);
}

TEST_F(CharacterStatsTest, SetExperienceGrantsNothing)
{
    int ups = 0;
    level.levelUp.Add([&](int) { ++ups; });
    level.SetExperience(2500);
    EXPECT_EQ(level.Level(), 3);
    EXPECT_EQ(ups, 0);
    EXPECT_EQ(records.playerStats->skillPoints, 0);
}

TEST_F(CharacterStatsTest, AttributesFromTheGameData)
{
    const auto& list = manager.Attributes();
    ASSERT_EQ(list.size(), 4u);
    const char* ids[] = {"damage", "health", "speed", "greed"};
    const char* names[] = {"Damage", "Health", "Speed", "Greed"};
    for (size_t i = 0; i < 4; ++i)
    {
        EXPECT_EQ(list[i]->Id(), ids[i]);
        EXPECT_EQ(list[i]->Name(), names[i]);
        EXPECT_EQ(list[i]->Value(), 5);
        EXPECT_EQ(list[i]->MaxValue(), 40);
        EXPECT_EQ(list[i]->Icon(), std::string("attributeicon_") + ids[i]);
    }
    EXPECT_EQ(manager.GetAttribute("luck"), nullptr);
}

TEST_F(CharacterStatsTest, ShortOrLongAttributeListsInTheGameData)
{
    // Fewer entries than the four attributes, none at all, and more than four. The ids do not
    // depend on the list; names are filled in by position, so with 2 entries the second is A1 and
    // with 0 it is empty.
    for (int count : {0, 2, 6})
    {
        std::string text = "<g><characterAttributes>";
        for (int i = 0; i < count; ++i)
            text += "<attribute><name><text lang='en'>A" + std::to_string(i) + "</text></name></attribute>";
        text += "</characterAttributes></g>";
        XpathHelper data = XpathHelper::FromText(text, "attributes");
        SaveGame save;
        PlayerStats stats(save);
        CharacterStatsManager m(save, data, stats);
        ASSERT_EQ(m.Attributes().size(), 4u) << count;
        EXPECT_EQ(m.Attributes()[1]->Name(), count > 1 ? "A1" : "") << count;
        EXPECT_EQ(m.Attributes()[3]->Id(), "greed");
    }
}

TEST_F(CharacterStatsTest, CapsGrowWithPrestige)
{
    records.playerStats->prestige = 1;
    CharacterAttribute& health = *manager.GetAttribute("health");
    EXPECT_EQ(health.MaxValue(), 80);
    EXPECT_EQ(health.MaxSpentPoints(), 80);
    std::vector<std::string> counters;
    manager.AddAchievementValue = [&](const std::string& name, int) { counters.push_back(name); };
    // One call more than the 80 points that can be spent. The extra one must not report the
    // maximum a second time.
    for (int i = 0; i < 81; ++i)
        health.Upgrade();
    EXPECT_EQ(counters, std::vector<std::string>{"ATTRIBUTE_MAXED"});
}

TEST_F(CharacterStatsTest, WeaponPointsFeedTheBonuses)
{
    // Greed has 40 points spent plus 20 from the weapon against a cap of 40, which gives 1.5; the
    // entry of 5 is not added. Speed has none spent and 10 taken away, and is held at 0 instead of
    // going negative.
    std::vector<Props::WeaponAttrProps> weapon{{"speed", -10}, {"greed", 5}, {"greed", 20}};
    manager.CurrentWeaponAttributes = [&] { return weapon; };
    CharacterAttribute& greed = *manager.GetAttribute("greed");
    for (int i = 0; i < 40; ++i)
        greed.Upgrade();
    EXPECT_FLOAT_EQ(manager.GetAttribute("speed")->Progress(), 0.0f);
    EXPECT_FLOAT_EQ(greed.Progress(), 1.5f) << "the last entry of the id counts";
    EXPECT_FLOAT_EQ(greed.ProgressBase(), 1.0f);
    EXPECT_FLOAT_EQ(manager.ItemChance(), 1.5f);
    EXPECT_FLOAT_EQ(manager.GoldDropFactor(), 0.75f);

    StatSummary s = manager.CreateStatsSummary();
    EXPECT_FLOAT_EQ(s.itemChance, 1.5f);
    EXPECT_FLOAT_EQ(s.speedFactor, 0.0f);
    EXPECT_FLOAT_EQ(s.armor, 0.0f);
    EXPECT_FLOAT_EQ(s.DamageReduction(), 0.0f);
    s.armor = 100;
    EXPECT_FLOAT_EQ(s.DamageReduction(), 0.5f);
}

TEST_F(CharacterStatsTest, DamageAndSpeedShareTheCritChance)
{
    for (int i = 0; i < 20; ++i)
        manager.GetAttribute("damage")->Upgrade();
    EXPECT_FLOAT_EQ(manager.Damage(), 15.0f);
    EXPECT_FLOAT_EQ(manager.CritChance(), 0.05f);
    EXPECT_FLOAT_EQ(manager.Health(), 0.0f);
}

TEST_F(CharacterStatsTest, NamesFollowTheLanguage)
{
    std::string text = "<g><characterAttributes>";
    for (const char* n : {"Schaden", "Leben", "Tempo", "Gier"})
        text += std::string("<attribute><name><text lang='en'>x</text><text lang='de'>") + n +
                "</text></name></attribute>";
    text += "</characterAttributes></g>";
    XpathHelper data = XpathHelper::FromText(text, "attributes");
    SaveGame save;
    PlayerStats stats(save);
    CharacterStatsManager m(save, data, stats);
    // The language is static and changes after the manager has read its names, so they stay as
    // they were until UpdateDescriptions reads them again.
    XpathHelper::SetLanguage("de");
    m.UpdateDescriptions();
    EXPECT_EQ(m.Attributes()[3]->Name(), "Gier");
}

} // namespace qg::test
