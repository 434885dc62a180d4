/*
 * Checks how the spell display turns a spell's state into a look, and that a started display takes
 * its icon from the equipped skill. The first test feeds plain state values to the static LookOf
 * and needs no scene. The second builds a hero spell part and a display with four sprites,
 * provides a stub skill through the test scope, and reads the sprites before and after StartUnit.
 */
#include "support/test_scope.h"
#include "tests/ui/ui_test_fixture.h"
#include "ui/display/spell_display.h"
#include "units/hero/player_spells.h"
#include "units/services/progression_services.h"

namespace qg::test
{
namespace
{

using State = SpellDisplay::SpellState;

// The look of each spell state: the glow and rear radial follow a running
// buff spell; the front radial shows the cooldown while the mana suffices,
// else it is full and greyed by whether the spell can be cast.
TEST(SpellDisplayLook, FollowsTheBuffTheCooldownAndTheMana)
{
    const Color light = SpellDisplay::CASTABLE_TINT, dark = SpellDisplay::NOT_CASTABLE_TINT;
    struct Case
    {
        const char* what;
        State state;
        bool glow;
        float rear, front;
        Color tint;
    };
    // The rear fill is what is left of the buff: 0.3 used gives 0.7. The front fill is the
    // cooldown value, 0.25, only with enough mana; without it the same cooldown gives a full, dark
    // radial. The last row is light although the spell cannot be cast, because a cooldown shown
    // with enough mana keeps the light tint.
    const Case cases[] = {
        {"ready", {false, 0, false, 0, true, true}, false, 0, 1, light},
        {"no mana", {false, 0, false, 0, false, false}, false, 0, 1, dark},
        {"cooling down", {false, 0, true, 0.25f, true, false}, false, 0, 0.25f, light},
        {"cooling down without mana", {false, 0, true, 0.25f, false, false}, false, 0, 1, dark},
        {"buff a third used", {true, 0.3f, false, 0, true, false}, true, 0.7f, 1, dark},
        {"buff and cooldown", {true, 0.9f, true, 0.5f, true, false}, true, 0.1f, 0.5f, light},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        SpellDisplay::Look look = SpellDisplay::LookOf(c.state);
        EXPECT_EQ(look.glow, c.glow);
        // A tolerance is needed because 1 - 0.9f is not exactly 0.1f.
        EXPECT_NEAR(look.rearFill, c.rear, 1e-6f);
        EXPECT_NEAR(look.frontFill, c.front, 1e-6f);
        EXPECT_EQ(look.frontTint, c.tint);
    }
}

// One object stands for both the skill and the service that holds it, so a single Provide is
// enough for the display to find an equipped skill.
class OneSkill final : public EmblemSkill, public EmblemSkills
{
public:
    std::string Id() const override { return "ice_effect"; }
    // Returned by reference, so the text has to live in a member and not in a temporary.
    const std::string& Category() const override { return category; }
    const std::string& Name() const override { return category; }
    int UpgradeLevel() const override { return 1; }
    int MaxUpgradeLevel() const override { return 3; }
    float ManaCost() const override { return 0.25f; }
    bool DoesCostManaOverTime() const override { return false; }
    int CastTimesPerFullMana() const override { return 4; }
    std::string HUDIcon() const override { return "skill_ice_effect"; }
    bool Discovered() const override { return true; }
    void Discover(bool) override {}
    bool Executed() const override { return false; }
    void Execute() override {}

    EmblemSkill* GetEmblemSkill(const std::string&) const override { return nullptr; }
    // The method is const but the interface hands out a mutable skill, hence the cast.
    EmblemSkill* CurrentEmblemSkill() const override { return const_cast<OneSkill*>(this); }
    // The handler is dropped, so no change of skill is ever announced; the display can learn of
    // this one only by asking for it.
    HandlerId AddSkillEquipped(EquippedHandler) override { return 0; }
    void RemoveSkillEquipped(HandlerId) override {}

    std::string category = "ice";
};

class SpellDisplayTest : public ScreenFixture
{
};

// Started on the hero's dormant spell part, the display shows the equipped
// skill on all four sprites and a spell that cannot be cast.
TEST_F(SpellDisplayTest, ShowsTheEquippedSkillOfTheSpellPart)
{
    // Declared before the scope that refers to it, so it is destroyed after the scope.
    OneSkill skill;
    TestScope scope(world);
    scope.game.Provide<EmblemSkills>(skill);
    auto* spells = Add("Hero", Vec3(0.0f))->AddComponent<PlayerSpells>();
    // With full mana, a dark front radial cannot be put down to missing mana, which gives the same
    // look.
    spells->Mana().SetToFull();
    GameObject* o = Add("SpellDisplay", Vec3(0.0f));
    auto* display = o->AddComponent<SpellDisplay>();
    for (Ref<UiSprite>* sprite :
         {&display->icon, &display->glowIcon, &display->frontRadial, &display->rearRadial})
        sprite->Reset(AddSprite("Sprite", Vec3(0.0f), {64, 64}, o));
    Frame();
    EXPECT_EQ(display->icon->spriteName, "button") << "not started, it changes nothing";

    // No frame runs between this call and the checks, so StartUnit itself has to fill in the
    // sprites.
    display->StartUnit(spells);
    for (UiSprite* sprite : {display->icon.Get(), display->glowIcon.Get(), display->frontRadial.Get(),
                             display->rearRadial.Get()})
        EXPECT_EQ(sprite->spriteName, "skill_ice_effect");
    EXPECT_FALSE(display->glowIcon->Enabled());
    EXPECT_FLOAT_EQ(display->frontRadial->fillAmount, 1.0f);
    EXPECT_EQ(display->frontRadial->color, SpellDisplay::NOT_CASTABLE_TINT) << "the spells never cast";
}

} // namespace
} // namespace qg::test
