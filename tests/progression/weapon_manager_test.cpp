/*
 * Takes weapons from a fresh game through availability, buying, upgrading and equipping to saving
 * and damaged saves. The hero's level decides which weapons become available and get flagged as
 * new, and the equipped weapon feeds the upgrade summary, the attribute bonuses and the
 * achievement counters. Tests reach these through one Progression, where the managers share their
 * state. Saved elements are matched to weapons by position, with the id as a check only, and
 * several damaged texts rest on that.
 */
#include "progression_fixture.h"

namespace qg::test
{
namespace
{

// Experience from level 1 to the given level.
void ReachLevel(CharacterStatsManager& stats, int level)
{
    // Add takes an amount, not a total, so the experience already held is subtracted; that lets a
    // test call this again for a higher level. The assertion below ends only this helper, and the
    // calling test runs on after a failure.
    stats.Level().Add(int(stats.Level().GetExperienceForLevel(level)) - stats.Level().Experience());
    ASSERT_EQ(stats.Level().Level(), level);
}

// Lists the ids still marked as not viewed, in table order, so the expected lists depend on that
// order too.
std::vector<std::string> NewWeapons(const WeaponManager& weapons)
{
    std::vector<std::string> ids;
    for (const auto& w : weapons.Weapons())
        if (!w->Viewed())
            ids.push_back(w->type);
    return ids;
}

TEST_F(ProgressionTest, FreshGameOwnsTheHammerOnly)
{
    Progression p;
    ASSERT_NE(p.weapons.CurrentWeapon(), nullptr);
    EXPECT_EQ(p.weapons.CurrentWeapon()->type, "hammer");
    EXPECT_EQ(p.weapons.currentWeaponIndex, 0);
    for (const auto& w : p.weapons.Weapons())
        EXPECT_EQ(w->unlocked, w->type == "hammer") << w->type;
    EXPECT_TRUE(p.weapons.Viewed());
    EXPECT_EQ(p.weapons.CurrentWeapon()->Model(), "grimbard");
    EXPECT_EQ(p.weapons.CurrentWeapon()->Icon(), "weapon_hammer");
    EXPECT_EQ(p.weapons.GetWeapon("fish")->Index(), 13);
    EXPECT_EQ(p.weapons.GetWeapon("sword"), nullptr);
}

TEST_F(ProgressionTest, LevelUpsFlagNewlyReachedWeapons)
{
    Progression p;
    ReachLevel(p.characterStats, 3);
    // The hammer is in the list although it was owned from the start: in a fresh game it counts as
    // viewed, and levelling up flags it like the others.
    EXPECT_EQ(NewWeapons(p.weapons), (std::vector<std::string>{"hammer", "heavymace", "bloodhammer"}));
    // Clears the flags so that the next list shows only weapons reached between levels 4 and 9.
    for (const auto& w : p.weapons.Weapons())
        w->View();
    EXPECT_TRUE(p.weapons.Viewed());
    ReachLevel(p.characterStats, 9);
    EXPECT_EQ(NewWeapons(p.weapons), (std::vector<std::string>{"bloodmace", "bloodaxe"}));

    // Available by level without the flag, and by the flag whatever the level.
    Weapon& swiftaxe = *p.weapons.GetWeapon("swiftaxe");
    EXPECT_FALSE(swiftaxe.IsAvailable());
    // At level 9 the weapon is out of reach, and the text names the level it needs in place of its
    // own description.
    EXPECT_EQ(swiftaxe.Description(), "Available at level 12");
    swiftaxe.available = true;
    EXPECT_TRUE(swiftaxe.IsAvailable());
    EXPECT_EQ(swiftaxe.Description(), swiftaxe.description);
    Weapon& kingsaxe = *p.weapons.GetWeapon("kingsaxe");
    // Called too early it does nothing. The flag is set later, when the level-up to 40 reaches the
    // weapon, and newItem is set with it.
    kingsaxe.MakeAvailable();
    EXPECT_FALSE(kingsaxe.available);
    ReachLevel(p.characterStats, 40);
    EXPECT_TRUE(kingsaxe.IsAvailable() && kingsaxe.available && kingsaxe.newItem);
}

TEST_F(ProgressionTest, UpgradesCostAndGiveTheRowsNumbers)
{
    Progression p;
    Weapon& hammer = *p.weapons.Weapons()[0];
    EXPECT_EQ(hammer.Damage(), 3);
    EXPECT_EQ(hammer.MaxLevel(), 3);
    std::vector<int> prices, damages;
    for (int i = 0; i < 3; ++i)
    {
        // The price is taken before the upgrade and the damage after it, so entries at the same
        // index belong to the same step: 200 leads to damage 4, 300 to 5, 400 to 6. UpgradeDamage
        // must already show the value of the next level.
        prices.push_back(hammer.UpgradePrice());
        EXPECT_EQ(hammer.UpgradeDamage(), hammer.Damage() + 1);
        // Checked before each upgrade, so it also shows that reaching level 2 does not count as
        // maxed. Only the third upgrade raises the counter.
        EXPECT_EQ(p.achievements.GetValue("WEAPON_MAXED"), 0);
        hammer.Upgrade();
        damages.push_back(hammer.Damage());
    }
    EXPECT_EQ(prices, (std::vector<int>{200, 300, 400}));
    EXPECT_EQ(damages, (std::vector<int>{4, 5, 6}));
    EXPECT_EQ(p.achievements.GetValue("WEAPON_MAXED"), 1);
    // The hammer is the equipped weapon, so the summary takes its current damage, 6 at level 3.
    EXPECT_FLOAT_EQ(p.upgrades.CreateUpgradeSummary().damage, 6.0f);

    // Beyond the last level nothing changes.
    LogCapture log;
    // A fourth upgrade has no row value to move to. The level must stay at 3 and the achievement
    // must not be counted again.
    hammer.Upgrade();
    EXPECT_EQ(hammer.level, 3);
    EXPECT_EQ(hammer.UpgradePrice(), 0);
    EXPECT_EQ(p.achievements.GetValue("WEAPON_MAXED"), 1);

    // These weapons have one damage value and so a maximum level of 0. Buying one must leave the
    // level at 0, or it would point past the end of the damage list.
    for (const char* id : {"goldencepter", "kingsaxe", "fish"})
    {
        Weapon& w = *p.weapons.GetWeapon(id);
        w.Buy();
        EXPECT_EQ(w.MaxLevel(), 0) << id;
        EXPECT_EQ(w.level, w.MaxLevel()) << id;
    }
}

TEST_F(ProgressionTest, EquippedWeaponReachesSummaryAttributesAndCounters)
{
    Progression p;
    StatSummary summary = p.upgrades.CreateUpgradeSummary();
    EXPECT_FLOAT_EQ(summary.damage, 3.0f);
    // An equipped weapon adds to damage alone here; the outfit and the other sources start at
    // zero.
    EXPECT_FLOAT_EQ(summary.health + summary.armor + summary.critChance + summary.speedFactor, 0.0f);

    Weapon& bloodmace = *p.weapons.GetWeapon("bloodmace");
    bloodmace.Buy();
    bloodmace.Upgrade();
    bloodmace.Equip();
    EXPECT_EQ(p.weapons.CurrentWeapon(), &bloodmace);
    EXPECT_FLOAT_EQ(p.upgrades.CreateUpgradeSummary().damage, 11.0f);
    EXPECT_EQ(p.characterStats.WeaponBonus("damage"), 10);
    EXPECT_EQ(p.characterStats.WeaponBonus("speed"), -5);
    EXPECT_EQ(p.achievements.GetValue("CEPTER_EQUIPED"), 0);
    p.weapons.GetWeapon("goldencepter")->Equip();
    EXPECT_EQ(p.achievements.GetValue("CEPTER_EQUIPED"), 1);
    // Bonuses belong to the weapon in hand: equipping another replaces the 10 of the bloodmace and
    // does not add to it.
    EXPECT_EQ(p.characterStats.WeaponBonus("damage"), 0);

    LogCapture log;
    // There are 14 weapons, so 14 is one past the last index. The call logs an error and keeps the
    // golden cepter at 11.
    p.weapons.EquipWeapon(14);
    EXPECT_EQ(p.weapons.currentWeaponIndex, 11);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "No weapon at index 14"));
}

TEST_F(ProgressionTest, WeaponsRoundTrip)
{
    Progression p;
    ReachLevel(p.characterStats, 4);
    Weapon& mace = *p.weapons.GetWeapon("heavymace");
    mace.Buy();
    mace.Upgrade();
    mace.Upgrade();
    mace.View();
    mace.Equip();
    const std::string text = RecordText(p.weapons);
    EXPECT_NE(text.find("<WeaponManager currentWeapon=\"1\">"), std::string::npos);
    EXPECT_NE(
        text.find(
            "<Weapon id=\"heavymace\" level=\"2\" unlocked=\"true\" available=\"true\" newItem=\"false\" />"),
        std::string::npos);

    Progression q;
    LogCapture log;
    ASSERT_TRUE(ReadRecord(q.weapons, text));
    EXPECT_EQ(log.Count(LogLevel::Error) + log.Count(LogLevel::Warning), 0);
    EXPECT_EQ(RecordText(q.weapons), text);
    EXPECT_EQ(q.weapons.CurrentWeapon()->type, "heavymace");
    // The damage is not in the text. It comes from the weapon's row at the loaded level 2, so 7
    // shows that level and row came together again.
    EXPECT_EQ(q.weapons.CurrentWeapon()->Damage(), 7);
    // The second hero is still at level 1, so these flags can only come from the text. The mace
    // was viewed before saving and is not in the list.
    EXPECT_EQ(NewWeapons(q.weapons), (std::vector<std::string>{"hammer", "bloodhammer"}));
}

TEST_F(ProgressionTest, DamagedWeaponElements)
{
    Progression p;
    const std::string text = RecordText(p.weapons);

    // Another order: one error per mismatching weapon, values by position.
    {
        // The level is part of the search text on purpose. After the first edit there are two
        // bloodhammer elements, one with level 2 and the original with level 0, and the second
        // edit must find the original.
        std::string swapped = Edit(text, "id=\"heavymace\" level=\"0\"", "id=\"bloodhammer\" level=\"2\"");
        swapped = Edit(swapped, "id=\"bloodhammer\" level=\"0\"", "id=\"heavymace\" level=\"1\"");
        Progression q;
        LogCapture log;
        ASSERT_TRUE(ReadRecord(q.weapons, swapped));
        EXPECT_EQ(log.Count(LogLevel::Error), 2);
        EXPECT_TRUE(log.Contains("Can't match weapon Id heavymace. Wrong order?"));
        // Position decides: the second element gives its level 2 to the heavymace although it
        // carries the other id.
        EXPECT_EQ(q.weapons.GetWeapon("heavymace")->level, 2);
        EXPECT_EQ(q.weapons.GetWeapon("bloodhammer")->level, 1);
    }
    // A malformed value fails the read; weapons before it keep what they read.
    {
        // Changes a weapon ahead of the malformed one, so the test can tell whether values read
        // before the failure stay.
        std::string damaged = Edit(text, "id=\"hammer\" level=\"0\"", "id=\"hammer\" level=\"2\"");
        damaged = Edit(damaged, "id=\"bloodmace\" level=\"0\" unlocked=\"false\"",
                       "id=\"bloodmace\" level=\"0\" unlocked=\"maybe\"");
        Progression q;
        LogCapture log;
        EXPECT_FALSE(ReadRecord(q.weapons, damaged));
        EXPECT_EQ(q.weapons.Weapons()[0]->level, 2);
    }
    // Out-of-range values fall back to the nearest sound one.
    {
        std::string odd = Edit(text, "currentWeapon=\"0\"", "currentWeapon=\"14\"");
        odd = Edit(odd, "id=\"hammer\" level=\"0\"", "id=\"hammer\" level=\"7\"");
        // The fish has a maximum level of 0, so -1 can only become 0. The hammer's 7 becomes its
        // maximum of 3, and the current weapon 14 falls back to 0, each with one warning.
        odd = Edit(odd, "id=\"fish\" level=\"0\"", "id=\"fish\" level=\"-1\"");
        Progression q;
        LogCapture log;
        ASSERT_TRUE(ReadRecord(q.weapons, odd));
        EXPECT_EQ(q.weapons.currentWeaponIndex, 0);
        EXPECT_EQ(q.weapons.Weapons()[0]->level, 3);
        EXPECT_EQ(q.weapons.GetWeapon("fish")->level, 0);
        EXPECT_EQ(log.Count(LogLevel::Warning), 3);
    }
    // A shorter list keeps the rest as they are; a longer one skips the extra.
    {
        std::string shorter = text;
        size_t from = shorter.find("<Weapon id=\"goldencepter\"");
        // Cuts from the golden cepter to the end of the list, which drops the last three weapons
        // and keeps the closing tag.
        shorter.erase(from, shorter.find("</WeaponManager>") - from);
        // A changed level on a weapon ahead of the cut shows that the elements still present are
        // applied.
        shorter = Edit(shorter, "id=\"warscythe\" level=\"0\"", "id=\"warscythe\" level=\"3\"");
        std::string longer = Edit(text, "</WeaponManager>",
                                  "<Weapon id=\"sword\" level=\"1\" unlocked=\"true\" available=\"true\" "
                                  "newItem=\"true\" />\n</WeaponManager>");
        for (const std::string& variant : {shorter, longer})
        {
            Progression q;
            LogCapture log;
            // The extra element after the record checks that reading copes with text that goes on
            // behind the manager, whether the list was too short or too long.
            ASSERT_TRUE(ReadRecord(q.weapons, variant + "<Next/>"));
            EXPECT_TRUE(log.Contains(LogLevel::Warning, "'Weapon' elements, the game has 14"));
            EXPECT_EQ(q.weapons.GetWeapon("warscythe")->level, variant == shorter ? 3 : 0);
            EXPECT_FALSE(q.weapons.GetWeapon("fish")->unlocked);
        }
        Progression q;
        // The manager sits inside an outer element and has no weapons of its own. The read must
        // succeed, and the hammer stays unlocked as in a fresh game.
        ASSERT_TRUE(
            ReadRecord(q.weapons, "<game><WeaponManager currentWeapon=\"0\"/><SkillManager/></game>"));
        EXPECT_TRUE(q.weapons.Weapons()[0]->unlocked);
    }
}

TEST_F(ProgressionTest, GameDataWithoutWeaponsLeavesNoneEquipped)
{
    // Created first, because the error about the empty weapon list is logged while the Progression
    // is built.
    LogCapture log;
    Progression p(XpathHelper::FromText("<gamesettings/>", "empty"));
    EXPECT_TRUE(p.weapons.Weapons().empty());
    EXPECT_EQ(p.weapons.CurrentWeapon(), nullptr);
    // With no weapon equipped the summary and the bonus are both 0, so neither may rely on
    // CurrentWeapon being set. The empty manager must also be able to write a record and read it
    // back.
    EXPECT_FLOAT_EQ(p.upgrades.CreateUpgradeSummary().damage, 0.0f);
    EXPECT_EQ(p.characterStats.WeaponBonus("damage"), 0);
    EXPECT_TRUE(ReadRecord(p.weapons, RecordText(p.weapons)));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "weapons holds 0 weapon elements"));
}

} // namespace
} // namespace qg::test
