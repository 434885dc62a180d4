/*
 * Covers skills from discovery by an emblem through buying, ranking up and equipping to saving and
 * a change of language. The upgradeLevel field ties most of it together: prices, rank names,
 * progress and the requirements of other skills are worked out from it. Discovery has to come
 * first, and the helper below does it for a whole category. Save tests write the skills as text,
 * damage it in places and load it into a second Progression, while equip tests watch the manager's
 * index together with its event.
 */
#include "progression_fixture.h"

namespace qg::test
{
namespace
{

// The emblem pick-up's discovery of a category.
void CollectFirstEmblem(SkillManager& skills, const std::string& category)
{
    // The category must be one the game has: GetSkill gives null for an unknown id such as
    // "earth_effect", and the result is dereferenced unchecked.
    Skill& effect = *skills.GetSkill(category + "_effect");
    // The effect skill stands for the whole category. Once it is known a further emblem changes
    // nothing, so a rank gained since then is not set back.
    if (effect.discovered)
        return;
    // The argument decides whether the skill starts learned: true puts the effect at level 1,
    // false leaves the strike and the ultimate discovered at level 0, still to be bought.
    effect.Discover(true);
    skills.GetSkill(category + "_strike")->Discover(false);
    skills.GetSkill(category + "_ultimate")->Discover(false);
}

TEST_F(ProgressionTest, FreshGameKnowsNoSkill)
{
    Progression p;
    for (const auto& skill : p.skills.Skills())
    {
        EXPECT_FALSE(skill->discovered || skill->Learned() || skill->newItem) << skill->Id();
        EXPECT_FLOAT_EQ(skill->ManaCost(), Props::SKILL_PROPS[size_t(skill->Index())].manaCost);
    }
    EXPECT_EQ(p.skills.CurrentSkill()->Id(), "fire_effect");
    EXPECT_TRUE(p.skills.Viewed());
    // Nine skills in three categories of three, so the last one has index 8.
    EXPECT_EQ(p.skills.GetSkill("vampire_ultimate")->Index(), 8);
    EXPECT_EQ(p.skills.GetSkill("earth_effect"), nullptr);
}

TEST_F(ProgressionTest, FirstEmblemDiscoversItsCategory)
{
    Progression p;
    CollectFirstEmblem(p.skills, "ice");
    for (const char* id : {"ice_effect", "ice_strike", "ice_ultimate"})
    {
        const Skill& s = *p.skills.GetSkill(id);
        EXPECT_TRUE(s.discovered && s.newItem) << id;
        EXPECT_EQ(s.upgradeLevel, std::string(id) == "ice_effect" ? 1 : 0) << id;
    }
    EXPECT_FALSE(p.skills.Viewed());
    // Raised by hand to 2 so that a second discovery would show: it would put the level back to 1.
    p.skills.GetSkill("ice_effect")->upgradeLevel = 2;
    CollectFirstEmblem(p.skills, "ice");
    EXPECT_EQ(p.skills.GetSkill("ice_effect")->upgradeLevel, 2);
    EXPECT_FALSE(p.skills.GetSkill("fire_effect")->discovered);
}

TEST_F(ProgressionTest, RequirementsPricesAndLooks)
{
    Progression p;
    Skill& iceEffect = *p.skills.GetSkill("ice_effect");
    Skill& iceStrike = *p.skills.GetSkill("ice_strike");
    CollectFirstEmblem(p.skills, "ice");
    CollectFirstEmblem(p.skills, "fire");
    EXPECT_FALSE(iceStrike.RequirementsMet());
    // The emblem left the ice effect at level 1 and the strike asks for level 2, so this one
    // upgrade meets the requirement.
    iceEffect.Upgrade();
    EXPECT_TRUE(iceStrike.RequirementsMet());
    // The fire strike lists no required skills and is met from the start, with an empty
    // requirement text. The fire ultimate waits for Fire Blade at rank III, while the emblem gave
    // only level 1.
    EXPECT_TRUE(p.skills.GetSkill("fire_strike")->RequirementsMet());
    EXPECT_FALSE(p.skills.GetSkill("fire_ultimate")->RequirementsMet());
    EXPECT_EQ(p.skills.GetSkill("fire_ultimate")->Requirements(), "Fire Blade III");
    EXPECT_EQ(p.skills.GetSkill("fire_strike")->Requirements(), "");

    // An empty list matches even when all entries must match. With ice at 2 and fire at 1, the
    // next pair of requirements passes in "any" mode through ice and fails in "all" mode through
    // fire. An unknown id does not match even for rank 0.
    EXPECT_TRUE(p.skills.MatchRequiredSkills({}, true));
    EXPECT_TRUE(p.skills.MatchRequiredSkills({{"ice_effect", 2}, {"fire_effect", 3}}, false));
    EXPECT_FALSE(p.skills.MatchRequiredSkills({{"ice_effect", 2}, {"fire_effect", 3}}, true));
    EXPECT_FALSE(p.skills.MatchRequiredSkills({{"missing", 0}}, false));

    EXPECT_EQ(iceStrike.Price(), 1000);
    // Buying takes the skill from level 0 to 1, and the price moves on to the next step: 1000,
    // then 500. At level 3 there is no step left and the price is 0.
    iceStrike.Buy();
    EXPECT_EQ(p.achievements.GetValue("SKILLS_LEARNED"), 1);
    EXPECT_EQ(iceStrike.Price(), 500);
    iceStrike.upgradeLevel = 3;
    EXPECT_EQ(iceStrike.Price(), 0);
    EXPECT_FLOAT_EQ(iceStrike.UpgradeProgress(), 1.0f);
    EXPECT_EQ(iceStrike.Rank(), "Rank III");
    EXPECT_EQ(iceStrike.CastTimesPerFullMana(), 2);
    // The two icon names differ by one letter: the general one begins with "skills_", the HUD one
    // with "skill_".
    EXPECT_EQ(iceStrike.Icon(), "skills_ice_strike");
    EXPECT_EQ(iceStrike.HUDIcon(), "skill_ice_strike");

    struct Look
    {
        const char* id;
        Color color;
    };
    // Fire and ice take their emblem colours from Props, while the vampire skills are expected in
    // a plain grey written out here.
    for (const Look& l :
         {Look{"fire_effect", Props::COLOR_EMBLEM_FIRE}, Look{"ice_effect", Props::COLOR_EMBLEM_ICE},
          Look{"vampire_effect", Color(0.6f, 0.6f, 0.6f)}})
    {
        Color c = p.skills.GetSkill(l.id)->SkillColor();
        EXPECT_FLOAT_EQ(c.r, l.color.r) << l.id;
        EXPECT_FLOAT_EQ(c.g, l.color.g) << l.id;
        EXPECT_FLOAT_EQ(c.b, l.color.b) << l.id;
    }
    // Mana over time gets cheaper with the rank.
    iceStrike.doesCostManaOverTime = true;
    // The 0.25 belongs to rank III: upgradeLevel was set to 3 further up and has not changed
    // since.
    EXPECT_FLOAT_EQ(iceStrike.ManaCost(), 0.25f);
}

TEST_F(ProgressionTest, EquippingRaisesTheEventOnce)
{
    Progression p;
    p.skills.EquipSkill(3); // no listener: nothing to raise
    EXPECT_EQ(p.skills.currentSkillIndex, 3);
    std::vector<std::string> equipped;
    // Added after the first equip, so index 3 is not in the list. Equipping through the skill
    // itself must end up in the manager and raise the event once.
    p.skills.skillEquipped.Add([&](Skill& s) { equipped.push_back(s.Id()); });
    p.skills.GetSkill("vampire_strike")->Equip();
    EXPECT_EQ(equipped, (std::vector<std::string>{"vampire_strike"}));
    EXPECT_EQ(p.skills.CurrentSkill()->Id(), "vampire_strike");
    LogCapture log;
    // An invalid index is refused as a whole: the current skill stays at 7 and the listener hears
    // nothing.
    p.skills.EquipSkill(-1);
    EXPECT_EQ(p.skills.currentSkillIndex, 7);
    EXPECT_EQ(equipped.size(), 1u);
}

TEST_F(ProgressionTest, SkillsRoundTripAndDamagedElements)
{
    Progression p;
    CollectFirstEmblem(p.skills, "vampire");
    Skill& drain = *p.skills.GetSkill("vampire_strike");
    // Each call leaves its mark in the text checked below: Buy and Upgrade give level 2, Execute
    // sets executed, View clears newItem, and Equip makes 7 the current index.
    drain.Buy();
    drain.Upgrade();
    drain.Execute();
    drain.View();
    drain.Equip();
    const std::string text = RecordText(p.skills);
    EXPECT_NE(text.find("<SkillManager currentSkill=\"7\">"), std::string::npos);
    EXPECT_NE(
        text.find("<Skill id=\"vampire_strike\" upgradeLevel=\"2\" discovered=\"true\" executed=\"true\" "
                  "newItem=\"false\" />"),
        std::string::npos);
    {
        Progression q;
        LogCapture log;
        ASSERT_TRUE(ReadRecord(q.skills, text));
        EXPECT_EQ(log.Lines().size(), 0u);
        EXPECT_EQ(RecordText(q.skills), text);
    }
    {
        std::string swapped = Edit(text, "id=\"fire_effect\"", "id=\"ice_effect\"");
        // With nine skills, 9 is one past the end and falls back to 0. Level 5 is cut to the
        // maximum of 3. The wrong id is only logged, as elements are matched by position.
        swapped = Edit(swapped, "currentSkill=\"7\"", "currentSkill=\"9\"");
        swapped = Edit(swapped, "upgradeLevel=\"2\"", "upgradeLevel=\"5\"");
        Progression q;
        LogCapture log;
        ASSERT_TRUE(ReadRecord(q.skills, swapped));
        EXPECT_TRUE(log.Contains(LogLevel::Error, "Can't match skill Id fire_effect. Wrong order?"));
        EXPECT_EQ(q.skills.currentSkillIndex, 0);
        EXPECT_EQ(q.skills.GetSkill("vampire_strike")->upgradeLevel, 3);
    }
    {
        // Drops the discovered attribute from the last skill. That fails the read, but the skills
        // before it have already taken their values, so the strike keeps level 2 while the
        // ultimate stays undiscovered.
        std::string damaged = Edit(text, "id=\"vampire_ultimate\" upgradeLevel=\"0\" discovered=\"true\"",
                                   "id=\"vampire_ultimate\" upgradeLevel=\"0\"");
        Progression q;
        LogCapture log;
        EXPECT_FALSE(ReadRecord(q.skills, damaged));
        EXPECT_EQ(q.skills.GetSkill("vampire_strike")->upgradeLevel, 2);
        EXPECT_FALSE(q.skills.GetSkill("vampire_ultimate")->discovered);
    }
}

TEST_F(ProgressionTest, LanguageChangeRereadsSkillsButNotRanks)
{
    const char* data = R"(<gamesettings>
        <weapons><weapon type="hammer"><name><text lang="en">Hammer</text><text lang="de">Hammer DE</text></name>
            <feature><text lang="en">Sturdy</text><text lang="de">Robust</text></feature></weapon></weapons>
        <skills>
            <rank><name><text lang="en">None</text><text lang="de">Keiner</text></name></rank>
            <skill category="fire" type="effect">
                <name><text lang="en">Fire Blade</text><text lang="de">Feuerklinge</text></name>
                <description><text lang="en">Burns</text><text lang="de">Brennt</text></description>
                <upgrade><text lang="en">Longer</text><text lang="de">Laenger</text></upgrade>
            </skill>
        </skills>
        <sets><set iconPath="grimbard"><name><text lang="en">Gear</text><text lang="de">Ausruestung</text></name>
            <description><text lang="en">Own</text><text lang="de">Eigen</text></description>
            <items><item type="armor"><name><text lang="en">Armour</text><text lang="de">Ruestung</text></name></item>
            </items></set></sets>
    </gamesettings>)";
    LogCapture log;
    Progression p(XpathHelper::FromText(data, "small"));
    // Changing the language alone does not touch texts already loaded. Each manager has to read
    // its own again through UpdateDescriptions.
    XpathHelper::SetLanguage("de");
    p.skills.UpdateDescriptions();
    p.weapons.UpdateDescriptions();
    p.sets.UpdateDescriptions();
    EXPECT_EQ(p.skills.Skills()[0]->name, "Feuerklinge");
    EXPECT_EQ(p.skills.Skills()[0]->upgradeDescription, "Laenger");
    // The rank names are read once and stay in the first language, although the data holds a
    // German one.
    EXPECT_EQ(p.skills.Ranks()[0], "None");
    // A weapon's description comes from its feature element, not from one called description as
    // with skills and sets.
    EXPECT_EQ(p.weapons.Weapons()[0]->description, "Robust");
    EXPECT_EQ(p.sets.GetSet(0)->name, "Ausruestung");
    EXPECT_EQ(p.sets.GetSet(0)->Items()[0]->name, "Ruestung");
}

} // namespace
} // namespace qg::test
