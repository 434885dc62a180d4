/*
 * Follows buffs from being handed out to being taken back. A carrier holds definitions, and its
 * Check methods, one per trigger, apply the matching ones to a target's BuffableObject and return
 * whether that happened. The target then holds running buffs that age when its UpdateUnit is
 * called, so the tests advance game time with Frame() first and update the buffs after it. The
 * transport tests add a second path: a running buff lends a definition to its unit, which passes
 * it on with its own strikes and loses it when the buff ends.
 */
#include "units/buff_definition.h"
#include "units/damage_fixture.h"

#include "core/data/props.h"
#include "engine/assets/component_registry.h"
#include "engine/assets/resource_store.h"
#include "engine/assets/template.h"
#include "engine/assets/template_file.h"
#include "engine/core/log.h"
#include "units/attack/attacking_object_melee.h"
#include "units/buffs/buff_components.h"
#include "units/buffs/buffable_object.h"
#include "units/hero/player.h"
#include "units/movement/moving_object.h"
#include "units/parts/standing_object.h"

#include <gtest/gtest.h>

#include <cmath>

namespace qg::test
{
namespace
{

using Trigger = SourceBuff::BuffTriggerType;

// One clock serves a whole test, so a test that ages several units in turn has to set it back to 0
// for each new one.
class BuffTest : public DamageTest
{
protected:
    // A unit with life 100, a buff part and a moving part.
    Attackable& BuffedUnit(const std::string& name)
    {
        return Unit(name, 0,
                    [](GameObject& o)
                    {
                        o.AddComponent<MovingObject>();
                        o.AddComponent<BuffableObject>();
                    });
    }
    static BuffableObject& Buffs(Attackable& unit) { return *unit.GetComponent<BuffableObject>(); }
    static MovingObject& Moving(Attackable& unit) { return *unit.GetComponent<MovingObject>(); }

    // A carrier of one definition.
    BuffableObject& Carrier(std::shared_ptr<SourceBuff> definition)
    {
        GameObject* object = world->CreateObject("Carrier");
        auto* buffs = object->AddComponent<BuffableObject>();
        buffs->AddSourceBuff(std::move(definition));
        return *buffs;
    }

    // Ages the unit's buffs by frames of 1/30 s up to the game second.
    void AgeUntil(BuffableObject& buffs, float second)
    {
        // The second is a point on the clock, not a duration, and one already reached runs no
        // frame. The small margin keeps rounding in the summed thirtieths from adding a frame: 0.9
        // s takes 27 frames, while 1.05 s takes 32 and ends near 1.067 s.
        while (clock + 1e-4f < second)
        {
            Frame();
            clock += 1.0f / 30.0f;
            buffs.UpdateUnit();
        }
    }
    // Game seconds counted by AgeUntil alone; a Frame() that a test calls itself is not included.
    float clock = 0.0f;
};

// Each row: a damage-over-time definition, when (if ever) the same definition
// hits again, and the damage dealt by given game seconds.
struct TickCase
{
    // Names the unit and labels the failure trace of the row.
    const char* what;
    float lifeTime, interval, value;
    bool continuous;
    float refreshAt; // < 0 for no refresh
    // Pairs of game second and total damage dealt since the start, not damage since the last pair.
    // The seconds must ascend, because AgeUntil cannot go back.
    std::vector<std::pair<float, float>> dealtBy;
    // From this second on the buff must be gone; at a check before it, the buff must still run.
    float endsAfter;
};

TEST_F(BuffTest, DamageOverTimeTicksAndRefreshesByGameTime)
{
    // The value is the total over the lifetime: 30 over 3 s at interval 1 makes three ticks of 10.
    // A refresh at 1.5 s restarts both lifetime and interval, so the tick at 1 s is followed by
    // ticks at 2.5, 3.5 and 4.5 s, 40 in all. Without a lifetime, a continuous buff deals its
    // whole value in the first update, while an interval buff ends before it can tick.
    const std::vector<TickCase> cases = {
        {"interval 1, lifetime 3",
         3,
         1,
         30,
         false,
         -1,
         {{0.9f, 0}, {1.05f, 10}, {2.05f, 20}, {3.05f, 30}, {5, 30}},
         3.05f},
        {"refreshed at 1.5 s",
         3,
         1,
         30,
         false,
         1.5f,
         {{1.05f, 10}, {2.05f, 10}, {2.55f, 20}, {4.55f, 40}, {6, 40}},
         4.55f},
        {"continuous over 3 s", 3, 0, 30, true, -1, {{1.5f, 15}, {3.1f, 30}}, 3.1f},
        {"continuous without lifetime", 0, 0, 30, true, -1, {{0.05f, 30}, {1, 30}}, 0.05f},
        {"interval without lifetime", 0, 1, 30, false, -1, {{0.05f, 0}, {1, 0}}, 0.05f},
    };
    for (const TickCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        // The unit below is new and its buff starts now, so the seconds of the row count from
        // here.
        clock = 0.0f;
        Attackable& unit = BuffedUnit(c.what);
        auto dot =
            Definition(Trigger::TriggerOnMeleeAttack, BuffType::FireDot, c.lifeTime, c.interval, c.value);
        dot->isContinuous = c.continuous;
        BuffableObject& attacker = Carrier(dot);
        ASSERT_TRUE(attacker.CheckSourceBuffsByMeleeAttack(Buffs(unit)));
        bool refreshed = false;
        for (auto [second, dealt] : c.dealtBy)
        {
            // The refresh falls between two checks. With refreshAt 1.5 the check at 2.05 s first
            // ages the buff to 1.5 s, hits again and then ages the rest; the flag keeps later
            // checks from hitting once more.
            if (c.refreshAt >= 0.0f && !refreshed && second > c.refreshAt)
            {
                AgeUntil(Buffs(unit), c.refreshAt);
                attacker.CheckSourceBuffsByMeleeAttack(Buffs(unit));
                refreshed = true;
                // The second hit must renew the running buff instead of stacking another beside
                // it.
                ASSERT_EQ(Buffs(unit).ActiveBuffs().size(), 1u);
            }
            AgeUntil(Buffs(unit), second);
            // Half a point covers the frame grid: continuous damage of 10 per second comes in
            // steps of a third of a point, so a check one frame off still fits, while a missing
            // tick of 10 does not.
            EXPECT_NEAR(100.0f - unit.CurLife(), dealt, 0.5f) << "by " << second << " s";
            // Two kinds of row have lifetime 0, and dividing the value by it would make the life
            // infinite or not a number.
            EXPECT_TRUE(std::isfinite(unit.CurLife()));
            EXPECT_EQ(Buffs(unit).HasBuffType(BuffType::FireDot), second < c.endsAfter)
                << "at " << second << " s";
        }
    }
}

TEST_F(BuffTest, AStatBuffAppliesAtOnceAndIsTakenBackAtItsEnd)
{
    Attackable& unit = BuffedUnit("Unit");
    BuffableObject& shrine =
        Carrier(Definition(Trigger::TriggerOnCollide, BuffType::DamageReduction, 5, 0, 0.5f));
    shrine.CheckSourceBuffsByCollider(Buffs(unit));
    EXPECT_FLOAT_EQ(unit.damageReduction, 0.5f);
    // The two ages bracket the lifetime of 5 s: the full value holds until just before the end and
    // does not fade out.
    AgeUntil(Buffs(unit), 4.9f);
    EXPECT_FLOAT_EQ(unit.damageReduction, 0.5f);
    AgeUntil(Buffs(unit), 5.1f);
    EXPECT_FLOAT_EQ(unit.damageReduction, 0.0f);
    EXPECT_TRUE(Buffs(unit).ActiveBuffs().empty());
}

// Buffs of one type share a slot by the sign of their value, so a haste and a slow can run side by
// side but two hastes cannot.
TEST_F(BuffTest, OneBuffPerKindAndSign)
{
    Attackable& unit = BuffedUnit("Unit");
    float base = Moving(unit).BaseSpeedMultiplier();
    BuffableObject& haste = Carrier(Definition(Trigger::TriggerOnUse, BuffType::Speed, 5, 0, 0.5f));
    BuffableObject& slow = Carrier(Definition(Trigger::TriggerOnUse, BuffType::Speed, 5, 0, -0.3f));
    BuffableObject& nothing = Carrier(Definition(Trigger::TriggerOnUse, BuffType::Speed, 5, 0, 0.0f));
    haste.CheckSourceBuffByUse(Buffs(unit));
    haste.CheckSourceBuffByUse(Buffs(unit));
    slow.CheckSourceBuffByUse(Buffs(unit));
    EXPECT_EQ(Buffs(unit).ActiveBuffs().size(), 2u);
    // The changes add up: the doubled haste counts once, so 0.5 - 0.3 leaves 0.2 above the base.
    // Stacked hastes would give 0.7.
    EXPECT_NEAR(Moving(unit).BaseSpeedMultiplier(), base + 0.2f, 1e-5f);
    // Value 0 counts as positive: it refreshes the haste.
    nothing.CheckSourceBuffByUse(Buffs(unit));
    EXPECT_EQ(Buffs(unit).ActiveBuffs().size(), 2u);
    // All four uses happened at clock 0, so 5.1 s is past the end of both buffs, and each must
    // take back its own share.
    AgeUntil(Buffs(unit), 5.1f);
    EXPECT_NEAR(Moving(unit).BaseSpeedMultiplier(), base, 1e-5f);
}

TEST_F(BuffTest, EachEntryPointAppliesOnlyItsTriggerAndLayers)
{
    // The order here must match the order of the Check calls below, since the results are compared
    // index by index.
    const std::vector<Trigger> triggers = {Trigger::TriggerOnMeleeAttack, Trigger::TriggerOnRangeAttack,
                                           Trigger::TriggerOnHit, Trigger::TriggerOnCollide,
                                           Trigger::TriggerOnUse};
    for (Trigger trigger : triggers)
    {
        SCOPED_TRACE(int(trigger));
        Attackable& unit = BuffedUnit("Unit");
        BuffableObject& carrier = Carrier(Definition(trigger, BuffType::Frost, 2, 0, 0));
        // A braced list is evaluated from left to right, so the entry points run in this order.
        // Exactly one may report success, the one whose trigger the definition carries.
        std::vector<bool> applied = {
            carrier.CheckSourceBuffsByMeleeAttack(Buffs(unit)),
            carrier.CheckSourceBuffsByRangeAttack(Buffs(unit)), carrier.CheckSourceBuffsByHit(Buffs(unit)),
            carrier.CheckSourceBuffsByCollider(Buffs(unit)), carrier.CheckSourceBuffByUse(Buffs(unit))};
        for (size_t i = 0; i < triggers.size(); ++i)
            EXPECT_EQ(applied[i], triggers[i] == trigger);
        EXPECT_TRUE(Buffs(unit).HasBuffType(BuffType::Frost));

        Attackable& other = BuffedUnit("OnLayer5");
        other.GetGameObject()->SetLayer(5);
        // Clears bit 5 alone, so the mask admits all layers but that of the other unit. The change
        // is made on the carrier's definition after its first use, so the mask has to be read at
        // each check.
        carrier.sourceBuffs[0]->layerMask = ~(1u << 5);
        // Stops at the first true, but that already fails the test; in the passing case all five
        // calls run.
        EXPECT_FALSE(carrier.CheckSourceBuffsByMeleeAttack(Buffs(other)) ||
                     carrier.CheckSourceBuffsByRangeAttack(Buffs(other)) ||
                     carrier.CheckSourceBuffsByHit(Buffs(other)) ||
                     carrier.CheckSourceBuffsByCollider(Buffs(other)) ||
                     carrier.CheckSourceBuffByUse(Buffs(other)));
    }
}

TEST_F(BuffTest, ARangeDefinitionRefreshesUnitsInReachEveryFrame)
{
    // Needs a StandingObject besides the buff part: its StartUnit enters the unit in the list
    // checked below, where a range definition can find it.
    Attackable& unit = Unit("Near", 0,
                            [](GameObject& o)
                            {
                                o.AddComponent<StandingObject>();
                                o.AddComponent<BuffableObject>();
                            });
    BuffableObject& aura = Carrier(Definition(Trigger::TriggerOnRange, BuffType::FireDot, 2, 0.5f, 40));
    auto burn = Definition(Trigger::TriggerOnRange, BuffType::CurHealth, 2, 0, 60);
    burn->isContinuous = true;
    // Both definitions get a reach of 3, so the unit at distance 2 is inside and later, at 10,
    // outside.
    burn->areaRange = aura.sourceBuffs[0]->areaRange = 3.0f;
    aura.AddSourceBuff(burn);
    unit.GetComponent<StandingObject>()->StartUnit();
    ASSERT_EQ(units->Units().size(), 1u);
    unit.GetTransform()->SetPosition(Vec3(2, 0, 0));
    // The aura updates before the unit, so the buff is renewed ahead of its aging in the same
    // frame. That keeps the 0.5 s interval from ever filling up during these 30 frames.
    for (int i = 0; i < 30; ++i)
    {
        Frame();
        aura.UpdateUnit();
        Buffs(unit).UpdateUnit();
    }
    // The interval buff never reaches a tick; the continuous one ticks every frame.
    Buff* dot = Buffs(unit).GetOperatingBuff(BuffType::FireDot);
    ASSERT_NE(dot, nullptr);
    EXPECT_EQ(dot->curTicks, 0);
    // 60 over 2 s is 60 frames of 1 point each. The tolerance of 1.5 accepts 28 to 30 ticks, as
    // the exact number depends on which frame starts the buff.
    EXPECT_NEAR(100.0f - unit.CurLife(), 29 * 60.0f / 60.0f, 1.5f);
    // Out of reach the buff runs down and ticks.
    unit.GetTransform()->SetPosition(Vec3(10, 0, 0));
    // 70 frames are about 2.33 s, longer than the lifetime of 2 s left after the last renewal.
    for (int i = 0; i < 70; ++i)
    {
        Frame();
        aura.UpdateUnit();
        Buffs(unit).UpdateUnit();
    }
    EXPECT_FALSE(Buffs(unit).HasBuffType(BuffType::FireDot));
}

TEST_F(BuffTest, AVampireBiteSlowsOnceAndItsEndLiftsExactlyThat)
{
    Attackable& unit = BuffedUnit("Unit");
    // Starting from 1.2 rather than 1 tells a proper undo from a plain reset to 1.
    Moving(unit).SetBaseSpeedMultiplier(1.2f);
    BuffableObject& bite = Carrier(Definition(Trigger::TriggerOnMeleeAttack, BuffType::Vampire, 3, 1, 30));
    bite.CheckSourceBuffsByMeleeAttack(Buffs(unit));
    AgeUntil(Buffs(unit), 2.1f);
    // Two ticks have passed, yet the slowing factor is in the speed once; applied per tick it
    // would be squared or worse.
    EXPECT_NEAR(Moving(unit).BaseSpeedMultiplier(), 1.2f * Props::SKILL_VENOM_BITE_SLOWNESS, 1e-5f);
    // 30 over three ticks is 10 each: 80 left after two ticks, 70 after the third.
    EXPECT_NEAR(unit.CurLife(), 80.0f, 0.01f);
    AgeUntil(Buffs(unit), 3.2f);
    EXPECT_NEAR(Moving(unit).BaseSpeedMultiplier(), 1.2f, 1e-5f);
    // Damage is not taken back.
    EXPECT_NEAR(unit.CurLife(), 70.0f, 0.01f);
}

TEST_F(BuffTest, AnUnknownKindLogsAndChangesNothing)
{
    Attackable& unit = BuffedUnit("Unit");
    LogCapture log;
    // The cast makes a value outside the known kinds. The 5 would show up in the unit's life if it
    // were treated as damage.
    BuffableObject& odd = Carrier(Definition(Trigger::TriggerOnUse, BuffType(999), 1, 0, 5));
    odd.CheckSourceBuffByUse(Buffs(unit));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "unknown Buff effect 999"));
    EXPECT_FLOAT_EQ(unit.CurLife(), 100.0f);
}

// An emblem-like carrier: a transport buff that hands the hero a strike
// definition while it runs.
class TransportTest : public BuffTest
{
protected:
    // Builds the emblem before the hero; applying it is left to the tests, so the hero starts with
    // no definitions of his own.
    void SetUp() override
    {
        BuffTest::SetUp();
        emblem = &Carrier(Definition(Trigger::TriggerOnUse, BuffType::VampireWeapon, 10, 0, 0));
        emblem->sourceBuffs[0]->isTransportBuff = true;
        // An index into the emblem's own list: entry 1 is the strike definition added next, so the
        // order of the two must stay.
        emblem->sourceBuffs[0]->transportBuffIndex = 1;
        emblem->AddSourceBuff(Definition(Trigger::TriggerOnMeleeAttack, BuffType::VampireDeath, 1, 0, 0));
        hero = &Unit("Hero", 0,
                     [](GameObject& o)
                     {
                         o.AddComponent<BuffableObject>();
                         o.AddComponent<Player>();
                     });
        units->SetHero(hero->GetGameObject());
    }
    Attackable* hero = nullptr;
    BuffableObject* emblem = nullptr;
};

TEST_F(TransportTest, TransportedDefinitionsOutliveTheirEmblem)
{
    emblem->CheckSourceBuffByUse(Buffs(*hero));
    // Using the emblem gives the hero the strike definition itself, not the buff it describes:
    // VampireDeath is now something he can inflict.
    ASSERT_EQ(Buffs(*hero).sourceBuffs.size(), 1u);
    EXPECT_TRUE(Buffs(*hero).HasSourceBuffType(BuffType::VampireDeath));
    // The hero's list must keep the definition alive by itself. The frame lets the emblem's
    // removal take effect before the strike.
    world->Destroy(emblem->GetGameObject());
    Frame();
    Attackable& enemy = BuffedUnit("Enemy");
    EXPECT_TRUE(Buffs(*hero).CheckSourceBuffsByMeleeAttack(Buffs(enemy)));
    EXPECT_FLOAT_EQ(enemy.CurLife(), 0.0f);
}

TEST_F(TransportTest, ADeathStrikeEndsTheEnchantmentWhileItsDefinitionsAreChecked)
{
    emblem->CheckSourceBuffByUse(Buffs(*hero));
    // A second strike definition after the transported one still applies.
    Buffs(*hero).AddSourceBuff(Definition(Trigger::TriggerOnMeleeAttack, BuffType::Frost, 2, 0, 0));
    Attackable& enemy = BuffedUnit("Enemy");
    // The death strike ends the enchantment, which removes an entry from the very list this call
    // is going through. The Frost entry behind it must neither be skipped nor be reached through a
    // stale position.
    EXPECT_TRUE(Buffs(*hero).CheckSourceBuffsByMeleeAttack(Buffs(enemy)));
    EXPECT_FLOAT_EQ(enemy.CurLife(), 0.0f);
    EXPECT_TRUE(Buffs(*hero).ActiveBuffs().empty());
    // The enchantment's end took its definition back; the other one stays.
    ASSERT_EQ(Buffs(*hero).sourceBuffs.size(), 1u);
    EXPECT_EQ(Buffs(*hero).sourceBuffs[0]->type, BuffType::Frost);
    EXPECT_TRUE(Buffs(enemy).HasBuffType(BuffType::Frost));
}

TEST_F(BuffTest, ATickThatKillsEndsTheListSafely)
{
    Attackable& unit = BuffedUnit("Unit");
    // 400 over 1 s at interval 0.5 is two ticks of 200, so the first one, at 0.5 s, already kills
    // a unit with 100 life.
    Carrier(Definition(Trigger::TriggerOnUse, BuffType::FireDot, 1, 0.5f, 400))
        .CheckSourceBuffByUse(Buffs(unit));
    // These two follow the burning buff in the list and would run for 5 s, so by 0.6 s nothing but
    // the death can have ended them.
    Carrier(Definition(Trigger::TriggerOnUse, BuffType::Speed, 5, 0, 0.5f)).CheckSourceBuffByUse(Buffs(unit));
    Carrier(Definition(Trigger::TriggerOnUse, BuffType::Frost, 5, 0, 0)).CheckSourceBuffByUse(Buffs(unit));
    // Runs inside the tick that kills, so the buffs are ended while UpdateUnit is still walking
    // through them.
    unit.OnDeath.Add([&](Attackable& dying) { dying.die(true); });
    AgeUntil(Buffs(unit), 0.6f);
    EXPECT_TRUE(unit.IsDead());
    EXPECT_TRUE(Buffs(unit).ActiveBuffs().empty());
    // The haste has to take its share back as it is ended early, not just vanish from the list.
    EXPECT_NEAR(Moving(unit).BaseSpeedMultiplier(), 1.0f, 1e-5f);
}

// A buff whose first effect kills its unit ends with the unit's other buffs
// and leaves no visual or transported definition behind.
TEST_F(BuffTest, ABuffThatKillsAsItStartsEndsCleanly)
{
    Attackable& unit = BuffedUnit("Unit");
    Frame();
    unit.OnDeath.Add([](Attackable& dying) { dying.die(true); });
    // Without interval and not continuous, the 500 hit at once, so the unit dies while the buff is
    // still being started.
    auto blow = Definition(Trigger::TriggerOnUse, BuffType::CurHealth, 1, 0, 500);
    blow->isTransportBuff = true;
    blow->transportBuffIndex = 1;
    blow->buffProjection = "Effects/Buffs/NotLoadedHere";
    BuffableObject& carrier = Carrier(blow);
    carrier.AddSourceBuff(Definition(Trigger::TriggerOnMeleeAttack, BuffType::Frost, 1, 0, 0));
    carrier.CheckSourceBuffByUse(Buffs(unit));
    EXPECT_FLOAT_EQ(unit.CurLife(), 0.0f);
    EXPECT_TRUE(Buffs(unit).ActiveBuffs().empty());
    // The blow also transports the Frost definition added above. Since the buff is over before its
    // start has finished, that definition must not stay with the unit.
    EXPECT_TRUE(Buffs(unit).sourceBuffs.empty());
}

// Definitions as template files write them; a copy of the carrier gets its
// own definitions with the transport link pointing into its own list.
TEST_F(BuffTest, DefinitionsComeFromTemplatesAndCopiesOwnTheirs)
{
    ComponentRegistry registry;
    RegisterBuffComponents(registry);
    ResourceStore store;
    LogCapture log;
    auto emblem = TemplateFile::Parse("Emblem.xml", R"(
<Template>
  <Component type="BuffableObject">
    <SourceBuff triggerType="TriggerOnUse" type="IceWeapon1" maxLifeTime="20" isTransportBuff="true"
                transportBuffIndex="1" iconAtlas="Ingame" iconName="buffIce"/>
    <SourceBuff triggerType="TriggerOnMeleeAttack" type="Frost" maxLifeTime="4" layerMask="0x10"/>
    <SourceBuff triggerType="3" type="230" maxLifeTime="permanent" areaRange="2.5"/>
    <SourceBuff triggerType="TriggerSometimes" type="Frost"/>
  </Component>
</Template>)",
                                      "Gameitems/Emblem", store, registry);
    // One bad definition does not fail the template: it is logged and dropped, which leaves three
    // of the four.
    ASSERT_NE(emblem, nullptr);
    EXPECT_TRUE(
        log.Contains(LogLevel::Error, "buff definition with unreadable triggerType=\"TriggerSometimes\""));
    GameObject* copy = world->Instantiate(emblem->Root());
    auto* buffs = copy->GetComponent<BuffableObject>();
    ASSERT_EQ(buffs->sourceBuffs.size(), 3u);
    const SourceBuff& weapon = *buffs->sourceBuffs[0];
    EXPECT_EQ(weapon.type, BuffType::IceWeapon1);
    EXPECT_EQ(weapon.Name(), "IceWeapon1Buff");
    EXPECT_EQ(weapon.iconName, "buffIce");
    // Compares pointers, so the link must lead to the copy's second entry and not to the equal one
    // in the template.
    EXPECT_EQ(weapon.transportBuff, buffs->sourceBuffs[1]);
    EXPECT_EQ(buffs->sourceBuffs[1]->layerMask, 0x10u);
    // Enum attributes may be written as numbers: 3 reads as TriggerOnRange, and 230 as Frost, as
    // the check on the running buff further down shows.
    EXPECT_EQ(buffs->sourceBuffs[2]->triggerType, Trigger::TriggerOnRange);
    EXPECT_EQ(buffs->sourceBuffs[2]->maxLifeTime, SourceBuff::PERMANENT);
    // The copy's definitions are its own: rewriting them leaves the template's.
    buffs->GetSourceBuff(BuffType::Frost)->maxLifeTime = 8.0f;
    // Two entries are of type Frost; the 4 s expected here belong to the first, so GetSourceBuff
    // returns the first match.
    EXPECT_FLOAT_EQ(
        emblem->Root().GetComponent<BuffableObject>()->GetSourceBuff(BuffType::Frost)->maxLifeTime, 4.0f);

    // A permanent buff never ages and stays until the list is ended.
    Attackable& unit = BuffedUnit("Unit");
    // One unit away from the copy, inside the definition's range of 2.5.
    unit.GetTransform()->SetPosition(copy->GetTransform().Position() + Vec3(1, 0, 0));
    // Adds the buff directly, without a Check method, so neither trigger nor layer plays a part.
    Buffs(unit).TryAddOperatingBuff(std::make_shared<Buff>(Buffs(unit), *buffs->sourceBuffs[2]));
    AgeUntil(Buffs(unit), 3.0f);
    ASSERT_TRUE(Buffs(unit).HasBuffType(BuffType::Frost));
    EXPECT_TRUE(Buffs(unit).GetOperatingBuff(BuffType::Frost)->isPermanent);
    Buffs(unit).RemoveAllOperatingBuffs();
    EXPECT_FALSE(Buffs(unit).HasBuffType(BuffType::Frost));
}

} // namespace
} // namespace qg::test
