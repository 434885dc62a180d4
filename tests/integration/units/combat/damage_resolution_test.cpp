/*
 * Follows a strike through DamageCalculator: dodge, critical hit, reduction, life steal and
 * reflection, then the life and events that result. calculateDamage already changes the life of
 * both sides and raises damage and death events, while hit() afterwards adds the target's
 * reaction. Chances are set to 0 or 1, or placed right at a known draw, so the outcomes are
 * certain. The later tests go round the calculator and change life through direct damage, healing,
 * instant kills and death magic.
 */
#include "units/damage_fixture.h"

#include "enemies/enemy.h"
#include "units/combat/damage_calculator.h"

#include <limits>

namespace qg::test
{
namespace
{

// One row of the table: settings for target and strike, then the expected report and life values.
// Rows are filled by position, so a field that is moved or inserted shifts the values of the rows
// below.
struct ResolutionCase
{
    const char* name;
    // These are fractions or chances, except critFactor, which multiplies the damage. A reduction
    // above 1 is allowed and brings the damage to 0, not below.
    float dodge, critChance, critFactor, reduction, lifeSteal, reflect;
    bool withSource;
    // Expected.
    bool dodged, crit;
    // The total is what remains after critical hit and reduction: 40 * 2 * 0.5 = 40. Stolen and
    // reflected amounts are shares of that total. Stolen is reported before the cap, so a row can
    // show 80 while the attacker rises only from 50 to 100.
    float total, stolen, reflected, targetLife, attackerLife;
};

// Damage 40 against a target at 100 life, from an attacker at 50 of 100.
const ResolutionCase resolutionCases[] = {
    {"plain", 0, 0, 2, 0, 0, 0, true, false, false, 40, 0, 0, 60, 50},
    {"dodged", 1, 1, 2, 0, 0.5f, 0.5f, true, true, false, 0, 0, 0, 100, 50},
    {"critical halved by reduction", 0, 1, 2, 0.5f, 0, 0, true, false, true, 40, 0, 0, 60, 50},
    {"full reduction still critical", 0, 1, 2, 1.5f, 0.5f, 0.5f, true, false, true, 0, 0, 0, 100, 50},
    {"life steal heals the attacker", 0, 0, 2, 0, 0.5f, 0, true, false, false, 40, 20, 0, 60, 70},
    {"life steal capped at the maximum", 0, 0, 2, 0, 2.0f, 0, true, false, false, 40, 80, 0, 60, 100},
    {"reflection hurts the attacker", 0, 0, 2, 0, 0, 0.25f, true, false, false, 40, 0, 10, 60, 40},
    {"steal and reflection after reduction", 0, 0, 2, 0.5f, 0.5f, 0.5f, true, false, false, 20, 10, 10, 80,
     50},
    {"no source: no steal, no reflection", 0, 0, 2, 0, 0.5f, 0.5f, false, false, false, 40, 0, 0, 60, 50},
};

TEST_F(DamageTest, ResolutionTable)
{
    for (const ResolutionCase& c : resolutionCases)
    {
        SCOPED_TRACE(c.name);
        Attackable& target = Unit("Target");
        Attackable& attacker = Unit("Attacker");
        // The attacker starts at half life, leaving room to see both healing and reflected damage.
        attacker.curLife = 50;
        target.chanceToDodge = c.dodge;
        target.damageReduction = c.reduction;
        target.damageReflect = c.reflect;
        // Read after the units are made, so that only draws of the calculation are counted.
        uint64_t drawsBefore = Random::Global().Draws();
        DamageReport r =
            DamageCalculator::calculateDamage(c.withSource ? Striker(attacker) : nullptr, target,
                                              DamageEntity(40, c.lifeSteal, c.critChance, c.critFactor));
        EXPECT_EQ(r.wasDodged, c.dodged);
        EXPECT_EQ(r.wasCrit, c.crit);
        EXPECT_FLOAT_EQ(r.totalDamage, c.total);
        EXPECT_FLOAT_EQ(r.lifeSteal, c.stolen);
        EXPECT_FLOAT_EQ(r.damageReflected, c.reflected);
        EXPECT_FLOAT_EQ(target.CurLife(), c.targetLife);
        EXPECT_FLOAT_EQ(attacker.CurLife(), c.attackerLife);
        EXPECT_FALSE(r.targetDied);
        // A dodged hit ends after its first draw.
        EXPECT_EQ(Random::Global().Draws() - drawsBefore, c.dodged ? 1u : 2u);
    }
}

// The two draws decide against the chances: a chance just above a draw wins,
// one at the draw does not.
TEST_F(DamageTest, SeededDrawsDecideDodgeAndCriticalHit)
{
    for (int seed = 1; seed <= 20; ++seed)
    {
        SCOPED_TRACE(seed);
        Random probe(uint64_t(seed + 100));
        float dodgeDraw = probe.Value();
        // The order matters: the dodge uses the first draw and the critical hit the second.
        float critDraw = probe.Value();
        for (bool dodge : {false, true})
            for (bool crit : {false, true})
            {
                Random::Global().Seed(uint64_t(seed + 100));
                Attackable& target = Unit("Target");
                target.chanceToDodge = dodge ? std::nextafter(dodgeDraw, 2.0f) : dodgeDraw;
                float critChance = crit ? std::nextafter(critDraw, 2.0f) : critDraw;
                DamageReport r =
                    DamageCalculator::calculateDamage(nullptr, target, DamageEntity(10, 0, critChance, 3));
                EXPECT_EQ(r.wasDodged, dodge);
                // A dodge ends the calculation, so a critical chance that would have won has no
                // effect.
                EXPECT_EQ(r.wasCrit, crit && !dodge);
                // The strike of 10 leaves 90, or 70 when the critical factor of 3 makes it 30.
                EXPECT_FLOAT_EQ(target.CurLife(), dodge ? 100.0f : (crit ? 70.0f : 90.0f));
            }
    }
}

TEST_F(DamageTest, ZeroDodgeChanceNeverDodges)
{
    Attackable& target = Unit("Target");
    // The huge life keeps the target alive through 2000 strikes. At this size neighbouring floats
    // are 64 apart, so subtracting 1 does not even change the value.
    target.maxLife = 1e9f;
    target.curLife = 1e9f;
    for (int i = 0; i < 2000; ++i)
        ASSERT_FALSE(DamageCalculator::calculateDamage(nullptr, target, DamageEntity(1, 0, 0, 2)).wasDodged);
}

TEST_F(DamageTest, TargetBelowATenthIsReportedDeadWithoutDeathEvent)
{
    Attackable& target = Unit("Target");
    // The strike leaves about 0.05 life. Below 0.1 the unit counts as without health and is
    // reported dead, but the death event needs life to reach 0, so the two must not be taken as
    // the same signal.
    target.curLife = 40.05f;
    int deaths = 0;
    target.OnDeath.Add([&](Attackable&) { ++deaths; });
    DamageReport r = DamageCalculator::calculateDamage(nullptr, target, DamageEntity(40, 0, 0, 2));
    EXPECT_TRUE(r.targetDied);
    EXPECT_FALSE(target.HasHealth());
    EXPECT_GT(target.CurLife(), 0.0f);
    EXPECT_EQ(deaths, 0);
}

// The attacker dies of the reflection inside the resolution, before the
// target's hit reaction; the target's own death comes first.
TEST_F(DamageTest, ReflectionKillsTheAttackerBeforeTheHitReaction)
{
    Attackable& target = Unit("Target");
    Attackable& attacker = Unit("Attacker");
    attacker.curLife = 5;
    target.curLife = 30;
    // Full reflection returns the whole 40, although the target had only 30 life left.
    target.damageReflect = 1;
    std::vector<std::string> events;
    target.OnGotDamage.Add([&] { events.push_back("target damaged"); });
    target.OnDeath.Add([&](Attackable&) { events.push_back("target died"); });
    target.OnHit.Add([&] { events.push_back("target hit"); });
    attacker.OnGotDamage.Add([&] { events.push_back("attacker damaged"); });
    attacker.OnDeath.Add(
        [&](Attackable& who)
        {
            EXPECT_EQ(&who, &attacker);
            events.push_back("attacker died");
        });
    DamageReport r = DamageCalculator::calculateDamage(Striker(attacker), target, DamageEntity(40, 0, 0, 2));
    // The first four events already happened in calculateDamage; this call adds only the last one.
    target.hit(Striker(attacker), r, false);
    const std::vector<std::string> expected = {"target damaged", "target died", "attacker damaged",
                                               "attacker died", "target hit"};
    EXPECT_EQ(events, expected);
    EXPECT_TRUE(r.targetDied);
    EXPECT_FLOAT_EQ(r.damageReflected, 40);
    EXPECT_FLOAT_EQ(attacker.CurLife(), 0);
}

// Every lethal hit raises one death, also a hit on a unit already at 0
// whose behaviour has not ended it yet; killing it on top raises none.
TEST_F(DamageTest, EachLethalHitRaisesOneDeath)
{
    Attackable& unit = Unit("Unit");
    std::vector<std::string> events;
    // Life is recorded as listeners see it: it may be below 0 at this moment and is set to 0 by
    // the time the death is over.
    unit.OnGotDamage.Add([&] { events.push_back("damage " + std::to_string(int(unit.CurLife()))); });
    unit.OnDeath.Add([&](Attackable&) { events.push_back("death"); });
    // The steps are 100 to 40, still 40 after the negative damage, then -10 with a death. From 0
    // the next hit gives -10 and a second death.
    unit.applyDamage(60);
    unit.applyDamage(-10); // counts as 0
    unit.applyDamage(50);
    unit.applyDamage(10);
    unit.killInstantly(true);
    EXPECT_FALSE(unit.KillWithMagic());
    // Healed back, it can die again.
    unit.Heal(20);
    // Healing brought the unit to 20, so this leads to -10 and a third death.
    unit.applyDamage(30);
    const std::vector<std::string> expected = {"damage 40",  "damage 40", "damage -10", "death",
                                               "damage -10", "death",     "damage -10", "death"};
    EXPECT_EQ(events, expected);
    EXPECT_FLOAT_EQ(unit.CurLife(), 0);
}

TEST_F(DamageTest, InvincibleUnitsIgnoreDamageButStillReact)
{
    Attackable& unit = Unit("Unit");
    unit.SetInvincible(true);
    int deaths = 0, hits = 0, damaged = 0;
    unit.OnDeath.Add([&](Attackable&) { ++deaths; });
    unit.OnHit.Add([&] { ++hits; });
    unit.OnGotDamage.Add([&] { ++damaged; });

    DamageReport r = DamageCalculator::calculateDamage(nullptr, unit, DamageEntity(500, 0, 0, 2));
    unit.hit(nullptr, r, false);
    unit.HitWithEnvironmentDamage(500);
    // With false the kill respects invincibility; with true, further down, it overrides it.
    unit.killInstantly(false);
    EXPECT_FALSE(unit.KillWithMagic());
    EXPECT_FLOAT_EQ(unit.CurLife(), 100);
    EXPECT_EQ(damaged, 0);
    // The strike and the environment damage are both announced as hits although no life was lost.
    EXPECT_EQ(hits, 2);
    EXPECT_EQ(deaths, 0);
    EXPECT_TRUE(unit.HitImpulse());

    unit.killInstantly(true);
    EXPECT_FLOAT_EQ(unit.CurLife(), 0);
    EXPECT_EQ(deaths, 1);
    // An instant kill raises the death event but no damage event.
    EXPECT_EQ(damaged, 0);
}

TEST_F(DamageTest, EnvironmentDamageSkipsDodgeAndReduction)
{
    Attackable& unit = Unit("Unit");
    // Either setting alone would reduce a normal strike to 0, so the loss of 30 shows that both
    // are passed over.
    unit.chanceToDodge = 1;
    unit.damageReduction = 1;
    int hits = 0;
    unit.OnHit.Add([&] { ++hits; });
    unit.HitWithEnvironmentDamage(30);
    EXPECT_FLOAT_EQ(unit.CurLife(), 70);
    EXPECT_EQ(hits, 1);
}

TEST_F(DamageTest, MaxLifeMovesLifeAlong)
{
    Attackable& unit = Unit("Unit");
    unit.curLife = 40;
    // Raising the maximum by 50 adds the same 50 to life, 40 to 90. Lowering it to 30 only caps
    // life: subtracting the difference of 120 would have given -30.
    unit.SetMaxLife(150);
    EXPECT_FLOAT_EQ(unit.CurLife(), 90);
    unit.SetMaxLife(30);
    EXPECT_FLOAT_EQ(unit.CurLife(), 30);
    EXPECT_FLOAT_EQ(unit.NormalizedLife(), 1);
    // Negative healing counts as none, so it cannot be used to do damage.
    unit.Heal(-5);
    EXPECT_FLOAT_EQ(unit.CurLife(), 30);
    EXPECT_FALSE(unit.NeedsHealing());
}

TEST_F(DamageTest, DeathMagicSparesBosses)
{
    Attackable& boss = Unit("Boss", 0, [](GameObject& o) { o.AddComponent<Enemy>()->isBoss = true; });
    Attackable& mob = Unit("Mob", 0, [](GameObject& o) { o.AddComponent<Enemy>(); });
    EXPECT_TRUE(boss.IsImmuneToDeathMagic());
    // The result tells whether the magic killed: false for the boss, whose life stays untouched,
    // and true for the mob.
    EXPECT_FALSE(boss.KillWithMagic());
    EXPECT_FLOAT_EQ(boss.CurLife(), 100);
    EXPECT_TRUE(mob.KillWithMagic());
    EXPECT_FLOAT_EQ(mob.CurLife(), 0);
}

} // namespace
} // namespace qg::test
