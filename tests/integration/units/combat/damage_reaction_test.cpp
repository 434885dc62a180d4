/*
 * Covers what happens to a unit after damage has been worked out: the hit reaction and its clip,
 * push-ups, flashes, portraits, sounds, and the clean-up on death. Unit() builds a unit whose
 * second argument is the length of its hit clip, and the hooks stand in for effects so that calls
 * can be counted. Some results show at once and others only after a frame, so the place of the
 * Frame calls matters. Later tests read life parts from templates and copy them.
 */
#include "units/damage_fixture.h"

#include "enemies/enemy.h"
#include "engine/assets/component_registry.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/character_controller.h"
#include "units/buffs/buffable_object.h"
#include "units/combat/combo_counter.h"
#include "units/combat/damage_calculator.h"
#include "units/hero/player.h"
#include "units/hero/player_attackable.h"
#include "units/parts/sprite_picker.h"

#include <cmath>

namespace qg::test
{
namespace
{

TEST_F(DamageTest, HitReactionChanceUsesOneDraw)
{
    for (int seed = 1; seed <= 10; ++seed)
        for (bool reacts : {false, true})
        {
            SCOPED_TRACE(seed);
            // A separate generator with the same seed reveals the draw that the hit will make.
            float draw = Random(uint64_t(seed)).Value();
            Random::Global().Seed(uint64_t(seed));
            Attackable& unit = Unit("Unit", 0.5f);
            // The comparison is strict: a chance equal to the draw gives no reaction, while the
            // next larger float does. The 2 only sets the direction of the step.
            unit.chanceForHitAni = reacts ? std::nextafter(draw, 2.0f) : draw;
            unit.hit(nullptr, DamageReport{}, false);
            // Seeding also restarts the draw count, so 1 means that neither building the unit nor
            // the rest of the hit used the generator.
            EXPECT_EQ(Random::Global().Draws(), 1u);
            EXPECT_EQ(unit.HitImpulse(), reacts);
            EXPECT_EQ(unit.IsHit(), reacts);
        }
}

TEST_F(DamageTest, TheHitClipTimesTheReaction)
{
    Attackable& unit = Unit("Unit", 0.5f);
    Frame();
    unit.playHitAni(true);
    EXPECT_TRUE(unit.HitImpulse());
    EXPECT_TRUE(unit.IsHit());
    // The reaction takes its length from the clip, here 0.5 s.
    EXPECT_FLOAT_EQ(unit.TotalHitTime(), 0.5f);
    ClipPlayer* clips = unit.GetGameObject()->GetComponentInChildren<ClipPlayer>();
    EXPECT_TRUE(clips->IsPlaying("Unit_hit"));
    // The impulse lasts for the frame in which the reaction starts.
    Frame(0.1f);
    EXPECT_FALSE(unit.HitImpulse());
    EXPECT_TRUE(unit.IsHit());
    // With the frame above, these four complete the 0.5 s of the clip.
    for (int i = 0; i < 4; ++i)
        Frame(0.1f);
    EXPECT_FALSE(unit.IsHit());
}

TEST_F(DamageTest, NoReactionWithoutClipWhenFrozenOrHeldBack)
{
    bool held = false;
    // The hook reads the flag by reference, so the loop below can switch it for one unit at a
    // time.
    hooks.holdsHitReaction = [&](const Attackable&) { return held; };
    Attackable& noClip = Unit("NoClip");
    Attackable& frozen = Unit("Frozen", 0.5f);
    Attackable& newborn = Unit("Newborn", 0.5f);
    SetAction(frozen, ActionState::Freeze);
    for (Attackable* unit : {&noClip, &frozen, &newborn})
    {
        SCOPED_TRACE(unit->GetGameObject()->Name());
        held = unit == &newborn;
        unit->playHitAni(true);
        // The impulse is raised even where no reaction follows, so the two must not be treated as
        // one state.
        EXPECT_TRUE(unit->HitImpulse());
        EXPECT_FALSE(unit->IsHit());
        EXPECT_FLOAT_EQ(unit->TotalHitTime(), 0.0f);
    }
}

TEST_F(DamageTest, PushUpLiftsOnlyDuringTheHitReaction)
{
    std::vector<std::pair<Attackable*, float>> lifts;
    int lifters = 0;
    // The hooks are set before the unit is built, because the push-up effect is requested during
    // its creation.
    hooks.pushUp = [&](Attackable& unit, float seconds) { lifts.emplace_back(&unit, seconds); };
    hooks.addPushUpEffect = [&](Attackable&) { ++lifters; };
    Attackable& unit = Unit("Unit", 0.5f);
    EXPECT_EQ(lifters, 1);
    // Outside a reaction the call is ignored, even though the unit may be pushed up.
    unit.PushUp();
    EXPECT_TRUE(lifts.empty());
    unit.playHitAni(true);
    unit.PushUp();
    ASSERT_EQ(lifts.size(), 1u);
    EXPECT_EQ(lifts[0].first, &unit);
    // The lift lasts 0.4 s for a clip of 0.5 s.
    EXPECT_FLOAT_EQ(lifts[0].second, 0.4f);
    // The unit is still in its reaction here, so the switch alone is what stops the second lift.
    unit.canBePushedUp = false;
    unit.PushUp();
    EXPECT_EQ(lifts.size(), 1u);
}

TEST_F(DamageTest, HitFlashesUnlessSwitchedOff)
{
    std::vector<std::string> events;
    hooks.restartHitEffect = [&](Attackable&) { events.push_back("flash"); };
    Attackable& unit = Unit("Unit");
    unit.OnHit.Add([&] { events.push_back("hit"); });
    unit.hit(nullptr, DamageReport{}, false);
    unit.useHitEffect = false;
    unit.hit(nullptr, DamageReport{}, false);
    // The flash comes before the listeners are told. Switching it off removes only the flash; the
    // second hit is still announced.
    const std::vector<std::string> expected = {"flash", "hit", "hit"};
    EXPECT_EQ(events, expected);
}

TEST_F(DamageTest, IdsComeFromTheRegistryOnFirstUse)
{
    Attackable& a = Unit("A");
    Attackable& b = Unit("B");
    // Taking an id here shows where the count stands. B is asked first and gets the next one
    // although A was made earlier, and asking B again returns the id it already has.
    int first = units->GetId();
    EXPECT_EQ(b.Id(), first + 1);
    EXPECT_EQ(a.Id(), first + 2);
    EXPECT_EQ(b.Id(), first + 1);
}

TEST_F(DamageTest, DyingLeavesTheRegistryAndDropsColliders)
{
    Attackable& unit = Unit("Unit", 0,
                            [](GameObject& o)
                            {
                                o.AddComponent<CharacterController>();
                                o.AddComponent<CapsuleCollider>();
                                o.AddComponent<BuffableObject>();
                            });
    Attackable& keeper = Unit("Keeper", 0,
                              [](GameObject& o)
                              {
                                  o.AddComponent<CharacterController>();
                                  // This flag makes the keeper the counterexample: it dies the
                                  // same way but must not lose its controller.
                                  o.AddComponent<Enemy>()->removeScriptsOnDead = true;
                              });
    Frame();
    ASSERT_EQ(units->Attackables().size(), 2u);
    EXPECT_TRUE(unit.IsTrackedByUnitManager());
    EXPECT_FLOAT_EQ(unit.CurLife(), 100);
    auto* buffs = unit.GetComponent<BuffableObject>();
    SourceBuff frost;
    frost.type = BuffType::Frost;
    // A permanent buff cannot run out by itself, so its absence later is due to the death.
    frost.maxLifeTime = SourceBuff::PERMANENT;
    buffs->TryAddOperatingBuff(std::make_shared<Buff>(*buffs, frost));
    ASSERT_TRUE(buffs->HasBuffType(BuffType::Frost));

    unit.die(true);
    keeper.die(true);
    // The frame lets the removal of components finish before they are looked up. The unit's object
    // itself stays, so its parts can still be queried.
    Frame();
    EXPECT_TRUE(unit.IsDead());
    EXPECT_FALSE(unit.IsAlive());
    EXPECT_TRUE(units->Attackables().empty());
    EXPECT_EQ(unit.GetComponent<CharacterController>(), nullptr);
    EXPECT_EQ(unit.GetComponent<CapsuleCollider>(), nullptr);
    // The part table keeps its own pointer to the controller, which has to be cleared along with
    // the component or it would dangle.
    EXPECT_EQ(unit.GetComponent<MonoHolder>()->characterController, nullptr);
    // An enemy whose scripts go on death keeps its controller.
    EXPECT_NE(keeper.GetComponent<CharacterController>(), nullptr);
    // Its running buffs end with it.
    EXPECT_TRUE(buffs->ActiveBuffs().empty());
}

TEST_F(DamageTest, DestroyedUnitsLeaveTheRegistry)
{
    Attackable& alive = Unit("Alive");
    Attackable& gone = Unit("Gone");
    Frame();
    ASSERT_EQ(units->Attackables().size(), 2u);
    // DestroyUnit takes the unit out of the registry at once, without a frame. Destroying the
    // object through the world is checked one frame later.
    gone.DestroyUnit();
    EXPECT_EQ(units->Attackables().size(), 1u);
    world->Destroy(alive.GetGameObject());
    Frame();
    EXPECT_TRUE(units->Attackables().empty());
}

// The hero: a life part of its own kind with a combo counter.
class HeroDamageTest : public DamageTest
{
protected:
    void SetUp() override
    {
        DamageTest::SetUp();
        hero = &Unit<PlayerAttackable>("Hero", 0.5f,
                                       [](GameObject& o)
                                       {
                                           o.AddComponent<Player>();
                                           o.AddComponent<ComboCounter>();
                                       });
        combo = hero->GetComponent<ComboCounter>();
        // The first frame links the life part to the combo counter next to it, which the tests
        // below depend on.
        Frame();
    }
    PlayerAttackable* hero = nullptr;
    ComboCounter* combo = nullptr;
};

TEST_F(HeroDamageTest, OnlyARunningOrIdleHeroIsStaggered)
{
    const std::pair<ActionState, bool> actions[] = {
        {ActionState::Idle, true},  {ActionState::Run, true},   {ActionState::Attack, false},
        {ActionState::Dash, false}, {ActionState::Cast, false}, {ActionState::AttackCooldown, false},
    };
    for (auto [action, staggered] : actions)
    {
        SCOPED_TRACE(ActionStateName(action));
        SetAction(*hero, action);
        // Three frames of 0.2 s outlast the 0.5 s clip, so a reaction from the previous row is
        // over and cannot pass for a new one.
        for (int i = 0; i < 3; ++i)
            Frame(0.2f);
        hero->hit(nullptr, DamageReport{}, false);
        EXPECT_EQ(hero->IsHit(), staggered);
    }
}

TEST_F(HeroDamageTest, HitsBreakAShortComboAndShowTheHitPortrait)
{
    ASSERT_EQ(hero->comboCounter, combo);
    combo->IncreaseCombo(4);
    DamageReport r = DamageCalculator::calculateDamage(nullptr, *hero, DamageEntity(10, 0, 0, 2));
    hero->hit(nullptr, r, false);
    EXPECT_FALSE(combo->IsInCombo());
    EXPECT_TRUE(hero->ShowsHitIcon());

    // Five hits reach RAGE, and such a combo is not broken by a hit. No frame has passed since the
    // last hit, so the portrait time below counts from this moment.
    combo->IncreaseCombo(5);
    hero->hit(nullptr, r, false);
    EXPECT_EQ(combo->CurCombo(), 5);

    // The portrait returns on the first frame after 0.8 s.
    for (int i = 0; i < 7; ++i)
        Frame(0.1f);
    // Seven frames and this one make 0.79 s, and the next step reaches 0.81 s.
    Frame(0.09f);
    EXPECT_TRUE(hero->ShowsHitIcon());
    Frame(0.02f);
    EXPECT_FALSE(hero->ShowsHitIcon());
}

} // namespace
} // namespace qg::test

namespace qg::test
{
namespace
{

TEST(HeroHitSound, FollowsTheLifeLeft)
{
    // Life points of 100, divided as the hero divides them.
    const std::pair<float, SoundType> sounds[] = {
        {100, SoundType::Player_Hit_lo}, {66, SoundType::Player_Hit_lo}, {65, SoundType::Player_Hit_mid},
        {34, SoundType::Player_Hit_mid}, {33, SoundType::Player_Hit_hi}, {0, SoundType::Player_Hit_hi},
    };
    for (auto [life, sound] : sounds)
        EXPECT_EQ(PlayerAttackable::HitSoundByLife(life / 100.0f), sound) << life;
    // Four clips: full life the first, near death the last, halves to even.
    const std::pair<float, size_t> clips[] = {{1.0f, 0},        {0.9f, 0}, {0.5f, 2},
                                              {1.0f / 6.0f, 2}, {0.1f, 3}, {0.0f, 3}};
    for (auto [life, index] : clips)
        EXPECT_EQ(PlayerAttackable::HitClipByLife(life, 4), index) << life;
    EXPECT_EQ(PlayerAttackable::HitClipByLife(0.5f, 1), 0u);
}

TEST(LifeTemplates, ValuesAndSoundListsAreRead)
{
    ComponentRegistry registry;
    Attackable::RegisterComponents(registry);
    Player::RegisterComponents(registry); // the hero's life part is the hero's to name
    std::unique_ptr<Component> part = registry.Create("PlayerAttackable");
    // The registry returns the base type, so the cast also proves that the name created the hero's
    // own kind of life part.
    auto* hero = dynamic_cast<PlayerAttackable*>(part.get());
    ASSERT_NE(hero, nullptr);
    EXPECT_TRUE(registry.SetValue(*hero, "PlayerAttackable", "maxLife", "250"));
    EXPECT_TRUE(registry.SetValue(*hero, "PlayerAttackable", "chanceToDodge", "0.25"));
    EXPECT_TRUE(registry.SetValue(*hero, "PlayerAttackable", "hitSounds", "PLAYER_HIT1, PLAYER_HIT2"));
    // One unknown name rejects the whole list. The valid first entry is not kept either, as the
    // empty deathSounds below shows.
    EXPECT_FALSE(registry.SetValue(*hero, "PlayerAttackable", "deathSounds", "PLAYER_HIT1, NO_SUCH_CLIP"));
    EXPECT_FLOAT_EQ(hero->maxLife, 250);
    EXPECT_FLOAT_EQ(hero->chanceToDodge, 0.25f);
    const std::vector<SoundEffectClip> hits = {SoundEffectClip::PLAYER_HIT1, SoundEffectClip::PLAYER_HIT2};
    EXPECT_EQ(hero->hitSounds, hits);
    EXPECT_TRUE(hero->deathSounds.empty());
    EXPECT_TRUE(registry.Has("Attackable"));
    EXPECT_TRUE(registry.Has("ComboCounter"));
}

} // namespace
} // namespace qg::test

namespace qg::test
{
namespace
{

// A copy of a unit template refers to its own icon and part table, and
// starts with full life whatever the template's life was left at.
TEST_F(DamageTest, CopiesOfATemplateReferToTheirOwnParts)
{
    // The template is built from local objects outside the world; only the copy lives in it.
    GameObject original("Unit");
    GameObject icon("Icon");
    icon.GetTransform().SetParent(&original.GetTransform());
    SpritePicker* picker = icon.AddComponent<SpritePicker>();
    picker->spriteName = "portrait";
    original.AddComponent<InteractiveObject>();
    PlayerAttackable* life = original.AddComponent<PlayerAttackable>();
    MonoHolder* table = original.AddComponent<MonoHolder>();
    // Both references point at a child of the template. Copied as they are, they would show the
    // template's icon instead of the copy's.
    life->icon.Reset(picker);
    life->hitIcon.Reset(picker);
    life->monoHolder = table;
    life->maxLife = 80;
    // A life of 5 out of 80 makes it visible whether the copy inherits the damage or starts full.
    life->curLife = 5;

    GameObject* copy = world->Instantiate(original);
    auto* copied = copy->GetComponent<PlayerAttackable>();
    SpritePicker* copiedPicker = copy->GetComponentInChildren<SpritePicker>();
    ASSERT_NE(copiedPicker, picker);
    EXPECT_EQ(copied->icon.Get(), copiedPicker);
    EXPECT_EQ(copied->hitIcon.Get(), copiedPicker);
    EXPECT_EQ(copied->monoHolder, copy->GetComponent<MonoHolder>());
    EXPECT_FLOAT_EQ(copied->CurLife(), 80);
    // Icon is declared later and so destroyed first. Detaching it means that the template no
    // longer has it as a child at that point.
    icon.GetTransform().SetParent(nullptr);
}

} // namespace
} // namespace qg::test
