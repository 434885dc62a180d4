#include "core/data/props.h"
#include "core/helpers/asset_library.h"
#include "engine/ui/widgets/ui_sprite.h"
#include "game/main.h"
#include "integration/units/hero_fight_fixture.h"
#include "progression/skills/skill.h"
#include "progression/skills/skill_manager.h"
#include "ui/display/mana_bar.h"
#include "ui/ingame_gui.h"
#include "units/hero/player_spells.h"
#include "units/loot/collecting_object.h"

#include <gtest/gtest.h>

namespace qg
{
namespace
{

class HeroSpells : public test::HeroFight
{
protected:
    void SetUp() override
    {
        HeroFight::SetUp();
        spells = hero->GetGameObject()->GetComponent<PlayerSpells>();
        ASSERT_NE(spells, nullptr);
    }
    float manaBarFill() const
    {
        IngameGui* gui = Game::IngameGui();
        ManaBar* bar = gui ? gui->manaBar.Get() : nullptr;
        return bar && bar->bar ? bar->bar->fillAmount : -1.0f;
    }
    PlayerSpells* spells = nullptr;
};

// The mana starts empty, a globe adds its share, a level-up fills it, and
// the mana bar follows every change.
TEST_F(HeroSpells, TheManaStartsEmptyGlobesAddTheirShareAndALevelUpFillsIt)
{
    EXPECT_FALSE(spells->Enabled());
    EXPECT_FLOAT_EQ(spells->Mana().Max(), 1.0f);
    EXPECT_FLOAT_EQ(spells->Mana().Current(), 0.0f);
    EXPECT_FLOAT_EQ(manaBarFill(), 0.0f);

    GameObject* original = AssetLibrary::Current()->Get("Gameitems/HealthItems/ManaGlobe");
    ASSERT_NE(original, nullptr);
    GameObject* globe = world->Instantiate(*original);
    globe->GetTransform().SetPosition(hero->GetTransform()->Position());
    seconds(1.5f); // the toss, then the hero's trigger takes it
    EXPECT_NEAR(spells->Mana().Current(), 0.15f, 1e-5f);
    EXPECT_NEAR(manaBarFill(), 0.15f, 1e-5f);

    hero->LevelUp(1);
    EXPECT_TRUE(spells->Mana().IsFull());
    EXPECT_FLOAT_EQ(manaBarFill(), 1.0f);
}

// The third button works the emblem slot; with full mana and the spell part
// off, no spell is ever ready to cast.
TEST_F(HeroSpells, NoSpellIsEverCast)
{
    spells->Mana().SetToFull();
    EXPECT_FALSE(spells->CanCastSpell());
    EXPECT_EQ(spells->GetSpellInfo(), nullptr);
    play("0 key down L\n2 key up L\n");
    seconds(1.0f);
    EXPECT_NE(comboState(), "cast");
}

// Whether the mana suffices for the equipped skill: a skill that drains mana
// over time needs some, and its cost drops by half over its ranks; any other
// needs its cost as a share of the gauge.
TEST_F(HeroSpells, TheManaSufficesByTheEquippedSkillsCostAndRank)
{
    struct Case
    {
        int skill; // row of the skill table
        bool overTime;
        int rank;
        float mana;
        float cost;
        bool enough;
    };
    const Case cases[] = {
        {1, false, 0, 0.49f, 0.5f, false}, // fire_strike, half a gauge
        {1, false, 3, 0.5f, 0.5f, true},   // no savings without the drain
        {0, false, 2, 0.99f, 1.0f, false}, // fire_effect, a whole gauge
        {0, true, 0, 0.01f, 1.0f, true},   // draining: any mana at all
        {0, true, 0, 0.0f, 1.0f, false},   // but not none
        {0, true, 1, 0.0f, 5.0f / 6.0f, false}, {0, true, 2, 0.5f, 2.0f / 3.0f, true},
        {0, true, 3, 0.5f, 0.5f, true},  // at most half saved
        {8, false, 1, 0.5f, 0.5f, true}, // vampire_ultimate
    };
    SkillManager& skills = Main::SkillManager();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(Props::SKILL_PROPS[size_t(c.skill)].id + " rank " + std::to_string(c.rank));
        skills.EquipSkill(c.skill);
        Skill& skill = *skills.CurrentSkill();
        skill.doesCostManaOverTime = c.overTime;
        skill.upgradeLevel = c.rank;
        spells->Mana().Empty();
        spells->Mana().Add(c.mana);
        EXPECT_EQ(spells->Skill(), static_cast<EmblemSkill*>(&skill));
        EXPECT_NEAR(skill.ManaCost(), c.cost, 1e-5f);
        EXPECT_EQ(spells->HasEnoughManaForSpell(), c.enough);
    }
}

// The mana bar divides itself into the casts of the equipped skill.
TEST_F(HeroSpells, TheManaBarMarksTheCastsOfTheEquippedSkill)
{
    ManaBar* bar = Game::IngameGui()->manaBar.Get();
    ASSERT_NE(bar, nullptr);
    Transform& markers = bar->markerParent->GetTransform();
    Main::SkillManager().EquipSkill(1); // half a gauge: two casts
    world->Step(1.0f / 30.0f);
    ASSERT_EQ(markers.ChildCount(), 2u);
    EXPECT_FLOAT_EQ(markers.GetChild(1)->LocalPosition().x, ManaBar::BAR_LENGTH / 2.0f);
    Main::SkillManager().EquipSkill(0); // a whole gauge: one cast, no marker
    world->Step(1.0f / 30.0f);
    EXPECT_EQ(markers.ChildCount(), 1u);
}

// A shattered unit leaves the ice splinters where it stood, dies without its
// colliders and is gone at the end of the frame.
TEST_F(HeroSpells, AShatteredUnitLeavesItsSplintersAndIsGoneAtOnce)
{
    Attackable* life = placeDummy(3.0f);
    Ref<GameObject> unit(life->GetGameObject());
    const Vec3 at = life->GetTransform()->Position();
    PlayerSpells::BurstingIce(*life->GetGameObject()->GetComponent<StandingObject>());
    EXPECT_TRUE(life->IsDead());
    world->Step(1.0f / 30.0f);
    EXPECT_FALSE(unit);
    GameObject* splinters = nullptr;
    for (Transform* child : AssetLibrary::Current()->EffectsParent()->Children())
        if (child->GetGameObject()->Name().find("BurstingUnit") != std::string::npos)
            splinters = child->GetGameObject();
    ASSERT_NE(splinters, nullptr);
    EXPECT_NEAR(glm::distance(splinters->GetTransform().Position(), at), 0.0f, 1e-4f);
}

} // namespace
} // namespace qg
