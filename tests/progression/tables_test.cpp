/*
 * Holds the game data and the Props tables to the same rows in the same order. The first test
 * loads the data into a Progression and walks both side by side, then fills the shop and checks
 * its texts. The second looks at the tables alone, without fixture or game data, and pins the rows
 * that other tests and the managers' edge cases depend on.
 */
#include "progression_fixture.h"

namespace qg::test
{
namespace
{

TEST_F(ProgressionTest, GameDataFollowsTheTablesRowByRow)
{
    // Created before the Progression so that errors logged during its construction are counted
    // too.
    LogCapture log;
    Progression p;
    EXPECT_EQ(log.Count(LogLevel::Error), 0);

    // An assertion rather than an expectation, because the loop indexes both lists and a shorter
    // one would be read past its end. The skills and sets below follow the same pattern.
    ASSERT_EQ(p.weapons.Weapons().size(), Props::WEAPON_PROPS.size());
    for (size_t i = 0; i < Props::WEAPON_PROPS.size(); ++i)
    {
        const Weapon& weapon = *p.weapons.Weapons()[i];
        EXPECT_EQ(weapon.type, Props::WEAPON_PROPS[i].id);
        EXPECT_FALSE(weapon.name.empty()) << weapon.type;
        EXPECT_FALSE(weapon.description.empty()) << weapon.type;
    }
    ASSERT_EQ(p.skills.Skills().size(), Props::SKILL_PROPS.size());
    for (size_t i = 0; i < Props::SKILL_PROPS.size(); ++i)
    {
        const Skill& skill = *p.skills.Skills()[i];
        EXPECT_EQ(skill.Id(), Props::SKILL_PROPS[i].id);
        EXPECT_FALSE(skill.name.empty() || skill.description.empty() || skill.upgradeDescription.empty());
    }
    EXPECT_EQ(p.skills.Ranks().size(), Props::SKILL_RANKS.size());
    ASSERT_EQ(p.sets.SetCount(), int(Props::SET_COLLECTION_PROPS.size()));
    for (int i = 0; i < p.sets.SetCount(); ++i)
    {
        const SetCollection& set = *p.sets.GetSet(i);
        EXPECT_EQ(set.id, Props::SET_COLLECTION_PROPS[size_t(i)].id);
        // Requirements sit in a table of their own, so a set added or moved in one table has to be
        // added or moved in the other.
        EXPECT_EQ(set.id, Props::SET_REQUIREMENTS[size_t(i)].id);
        EXPECT_FALSE(set.Items().empty()) << set.id;
        for (const auto& item : set.Items())
            EXPECT_FALSE(item->name.empty()) << item->Icon();
    }
    std::vector<std::string> kinds;
    for (const auto& upgrade : p.upgrades.Upgrades())
        kinds.push_back(upgrade->type);
    // The order matters as well as the content, since each upgrade carries its index: dodge is the
    // sixth entry and has index 5.
    EXPECT_EQ(kinds,
              (std::vector<std::string>{Upgrade::ARMOR, Upgrade::DAMAGE, Upgrade::SPEED, Upgrade::ATTACKSPEED,
                                        Upgrade::CRITICALATTACK, Upgrade::DODGE, Upgrade::DAMAGEREFLECT}));

    // Offers appear only with InitShop, so their texts and any error they cause are checked after
    // it, with a second look at the log.
    p.shop.InitShop();
    for (const auto& item : p.shop.ShopItems())
        EXPECT_FALSE(item->name.empty() || item->descr.empty()) << item->id;
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST(ProgressionTables, RowsThatDifferFromTheirNeighbours)
{
    const auto& w = Props::WEAPON_PROPS;
    EXPECT_EQ(w[9].id, "bonebreaker");
    // These neighbours differ only in their first price, 100 against 1000, so both lists are
    // written out in full.
    EXPECT_EQ(w[9].upgradeprice, (std::vector<int>{100, 1200, 1400}));
    EXPECT_EQ(w[10].upgradeprice, (std::vector<int>{1000, 1200, 1400}));
    for (size_t i = 0; i < w.size(); ++i)
    {
        // One upgrade price per step between damage values.
        EXPECT_EQ(w[i].upgradeprice.size() + 1, w[i].damage.size()) << w[i].id;
        // Rows 11 to 13 have a single damage value, hence no upgrade prices and a maximum level of
        // 0.
        EXPECT_EQ(w[i].damage.size() == 1, i >= 11) << w[i].id;
    }
    EXPECT_EQ(w[12].model, "kingsaxe");
    EXPECT_EQ(w[11].model, "cepter");
    ASSERT_EQ(w[3].attribute_props.size(), 2u);
    EXPECT_EQ(w[3].attribute_props[1].attribute_name, "speed");
    // Attribute values may be negative: this one lowers speed.
    EXPECT_EQ(w[3].attribute_props[1].attribute_value, -5);

    const auto& s = Props::SKILL_PROPS;
    EXPECT_TRUE(s[1].reqSkills.empty());
    EXPECT_EQ(s[4].reqSkills.front().id, "ice_effect");
    EXPECT_EQ(s[4].reqSkills.front().minRank, 2);
    EXPECT_FLOAT_EQ(s[7].manaCost, 1.0f);
    EXPECT_FLOAT_EQ(s[8].manaCost, 0.5f);
    for (const auto& row : s)
    {
        EXPECT_EQ(row.price.size(), 3u);
        // matchAll is set exactly for the rows that require a skill; a row without requirements
        // leaves it false.
        EXPECT_EQ(row.matchAll, !row.reqSkills.empty()) << row.id;
        EXPECT_EQ(row.maxUpgradeLevel, 3);
        EXPECT_FALSE(row.discovered);
    }

    const auto& grimbard = Props::SET_COLLECTION_PROPS[0].itemProps;
    // Five entries, one more than the set has pieces in the game data, so the index of an entry is
    // not the index of a piece.
    ASSERT_EQ(grimbard.size(), 5u);
    EXPECT_FALSE(grimbard[2].upgradable);
    EXPECT_EQ(grimbard[2].values, (std::vector<float>{0, 0, 0, 0}));
    EXPECT_EQ(grimbard[4].geartype, "boots");
    EXPECT_EQ(Props::SET_REQUIREMENTS[1].minSkills, 2);
    EXPECT_EQ(Props::SET_COLLECTION_PROPS[4].minLevel, 11);
}

} // namespace
} // namespace qg::test
