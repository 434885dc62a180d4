/*
 * Checks the saved form of the progression records, alone and together in one save file. Single
 * elements are compared with stored texts; whole files are written by one Progression and loaded
 * by another from the same folder, with damage to the save or the game data in between. The last
 * tests follow calls on one record through to the achievement counters that ConnectProgression
 * joins to it.
 */
#include "progression_fixture.h"
#include "test_paths.h"

namespace qg::test
{
namespace
{

// Set QG_UPDATE_GOLDEN=1 to rewrite the expected elements from this build.
void ExpectGolden(Writable& record)
{
    const std::string path = std::string(QG_FIXTURES) + "/progression/" + record.GetWritableType() + ".xml";
    const std::string text = RecordText(record);
    // Only the presence of the variable counts, whatever its value. The file is written before the
    // comparison, which then reads back the same text.
    if (std::getenv("QG_UPDATE_GOLDEN"))
        WriteFile(path, text);
    EXPECT_EQ(text, ReadFile(path)) << path;
}

TEST_F(ProgressionTest, DefaultSaveElements)
{
    Progression p;
    // The pointers have different types, so the list's type must be spelled out; it cannot be
    // deduced from the braces.
    for (Writable* record : std::initializer_list<Writable*>{&p.sets, &p.weapons, &p.skills, &p.achievements})
        ExpectGolden(*record);
}

TEST_F(ProgressionTest, SaveFileOrderAndLoad)
{
    TempFolder folder;
    std::string saved;
    {
        Progression p;
        p.saveGame.SetFolder(folder.path);
        std::vector<std::string> order;
        for (const Writable* record : p.saveGame.SavingObjects())
            order.push_back(record->GetWritableType());
        // The order follows the construction of Progression's members, as records join the save
        // when they are built. Statistic comes last because the constructor body adds it. The
        // upgrades and the shop are not given the save and do not appear.
        EXPECT_EQ(order, (std::vector<std::string>{"PlayerStats", "SetCollectionManager",
                                                   "CharacterStatsManager", "WeaponManager", "SkillManager",
                                                   "AchievementManager", "Statistic"}));
        p.playerStats.AddMoney(300);
        p.weapons.GetWeapon("bloodhammer")->Buy();
        p.weapons.GetWeapon("bloodhammer")->Equip();
        p.skills.GetSkill("fire_effect")->Discover(true);
        p.sets.GetSet(3)->Items()[0]->Unlock();
        p.saveGame.Save();
        saved = ReadFile(folder.path / SaveGame::FILE_NAME);
    }
    // A damaged skill element costs only the skills after the damage.
    WriteFile(folder.path / SaveGame::FILE_NAME,
              Edit(saved, "id=\"fire_strike\" upgradeLevel=\"0\"", "id=\"fire_strike\" upgradeLevel=\"?\""));
    Progression q;
    q.saveGame.SetFolder(folder.path);
    LogCapture log;
    q.saveGame.Load();
    // The error stays within its element: fire_effect, read before the damage, is kept, and
    // AchievementManager, which follows SkillManager in the file, still loads its counters.
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Error while parsing: 'SkillManager'"));
    EXPECT_EQ(q.playerStats.money, 300);
    EXPECT_EQ(q.weapons.CurrentWeapon()->type, "bloodhammer");
    EXPECT_TRUE(q.skills.GetSkill("fire_effect")->Learned());
    EXPECT_TRUE(q.sets.GetSet(3)->Discovered());
    EXPECT_EQ(q.achievements.GetValue("GoldEarned"), 300);
    EXPECT_EQ(q.achievements.GetValue("GOLD_POSSESSED"), 300);
}

// One record's element as the file holds it.
std::string ElementOf(const std::string& file, const std::string& name)
{
    const size_t start = file.find("<" + name);
    const size_t close = file.find("</" + name + ">", start);
    EXPECT_NE(close, std::string::npos) << name;
    // The text runs from the opening tag up to, but without, the closing one. An element written
    // without a closing tag fails the expectation above and gives an empty string.
    return start == std::string::npos || close == std::string::npos ? std::string()
                                                                      : file.substr(start, close - start);
}

// Game data that cannot be read gives the lists no entries: the saved lists,
// equipped indices included, go back into the file as they were, save after
// save, and the backup holds them too.
TEST_F(ProgressionTest, BrokenGameDataNeverReachesTheSaveFile)
{
    const std::string shipped = ReadFile(std::string(QG_SOURCE_DATA) + "/gamesettings.xml");
    struct Case
    {
        const char* name;
        std::string data;
    };
    const Case cases[] = {{"empty", ""}, {"garbage", "garbage <<<"}, {"truncated", shipped.substr(0, 4000)}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        std::string saved;
        {
            Progression p;
            p.saveGame.SetFolder(folder.path);
            p.weapons.GetWeapon("bloodhammer")->Buy();
            p.weapons.GetWeapon("bloodhammer")->Equip();
            p.skills.GetSkill("fire_effect")->Discover(true);
            // Indices other than 0 matter here: with no entries loaded, an index checked against
            // the empty list would be lost, and the comparison below would show it.
            p.skills.currentSkillIndex = 2;
            p.sets.GetSet(3)->Items()[0]->Unlock();
            p.sets.currentSetIndex = 3;
            p.saveGame.Save();
            saved = ReadFile(folder.path / SaveGame::FILE_NAME);
        }
        LogCapture log;
        Progression broken(XpathHelper::FromText(c.data, "gamesettings"));
        EXPECT_TRUE(log.Contains(LogLevel::Error, "Error: gamesettings line ")) << "the file and the place";
        broken.saveGame.SetFolder(folder.path);
        broken.saveGame.Load();
        broken.saveGame.Save();
        // The second save starts from a file that the broken game wrote itself, so a loss that
        // builds up from save to save would show.
        broken.saveGame.Save();
        for (const char* name : {"WeaponManager", "SkillManager", "SetCollectionManager"})
        {
            EXPECT_EQ(ElementOf(ReadFile(folder.path / SaveGame::FILE_NAME), name), ElementOf(saved, name))
                << name;
            EXPECT_EQ(ElementOf(ReadFile(folder.path / "savegame.xml.bak"), name), ElementOf(saved, name))
                << name;
        }
    }
}

TEST_F(ProgressionTest, ReviewModeDiscoversEverySkillAndCountsNothing)
{
    Progression p;
    p.playerStats.Cheat();
    // Discovered and new, but not learned: the mode offers the skills without buying them.
    for (const auto& skill : p.skills.Skills())
    {
        EXPECT_TRUE(skill->discovered && skill->newItem) << skill->Id();
        EXPECT_FALSE(skill->Learned());
    }
    EXPECT_EQ(p.characterStats.Level().Experience(), 1000000);
    EXPECT_EQ(p.achievements.GetValue("GOLD_POSSESSED"), 0);
    // Buying a skill would normally raise SKILLS_LEARNED; in this mode it must stay at 0.
    p.skills.GetSkill("ice_effect")->Buy();
    EXPECT_EQ(p.achievements.GetValue("SKILLS_LEARNED"), 0);
}

TEST_F(ProgressionTest, AttributeCapCountsForTheAchievements)
{
    Progression p;
    CharacterAttribute& greed = *p.characterStats.GetAttribute("greed");
    // One attribute raised to its cap is enough. The test never calls the achievements itself, so
    // the count must arrive through the connected records.
    for (int i = 0; i < greed.MaxSpentPoints(); ++i)
        greed.Upgrade();
    EXPECT_EQ(p.achievements.GetValue("ATTRIBUTE_MAXED"), 1);
    EXPECT_TRUE(p.achievements.GetAchievement("RONIN")->Achieved());
}

} // namespace
} // namespace qg::test
