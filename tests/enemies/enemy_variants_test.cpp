/*
 * Plays enemy variants inside the level fixture and checks what their extra components do to the
 * attack, health and movement parts. One test ticks until a rage begins, then keeps ticking to
 * show that it does not begin again. The other reads the stats of a placed enemy, applies a
 * configuration by hand and compares the results with those readings.
 */
#include "enemy_fixture.h"

#include "enemies/flight/panical_object.h"
#include "enemies/mini_boss_config.h"
#include "enemies/variants/rager_behaviour.h"

namespace qg::test
{
namespace
{

class Variants : public EnemyLevel
{
};

TEST_F(Variants, ARagerRagesOnTheCooldownAfterItsThresholdAttackAndOnlyOnce)
{
    // The threshold of 2 given here is the number of attacks that ragedAt must hold below.
    const GameObject& rager = Variant("Units/Enemys/Trolls/Troll", "<Component type=\"EnemyBehaviour\"/>",
                                      "<Component type=\"RagerBehaviour\" attacksUntilRageActive=\"2\"/>");
    Enemy* e = Place(rager, Vec3(6.0f, 0.0f, 8.0f));
    auto* machine = e->GetComponent<RagerBehaviour>();
    ASSERT_NE(machine, nullptr);
    AttackingObject* attacker = e->GetComponent<AttackingObject>();
    int ragedAt = -1;
    // Stops on the first frame that shows the rage, so the count is the one at its start. If 300
    // frames pass without it, ragedAt stays -1 and the assertion fails.
    for (int i = 0; i < 300 && ragedAt < 0; ++i)
    {
        Tick();
        if (machine->RageStarted())
            ragedAt = attacker->NumOfSuccessfulAttacks();
    }
    ASSERT_EQ(ragedAt, 2);
    EXPECT_EQ(action(*e), ActionState::AttackCooldown);
    EXPECT_FLOAT_EQ(attacker->attackDamageMultiplier, 1.3f);
    EXPECT_FLOAT_EQ(attacker->AttackSpeedMultiplier(), 1.5f);
    // A rage leaves 1.3 here, so putting 1.0 back makes a second one visible at the end.
    attacker->attackDamageMultiplier = 1.0f;
    for (int i = 0; i < 150; ++i)
        Tick();
    EXPECT_GT(attacker->NumOfSuccessfulAttacks(), 2);
    EXPECT_FLOAT_EQ(attacker->attackDamageMultiplier, 1.0f) << "the rage starts once";
}

} // namespace
} // namespace qg::test

namespace qg::test
{
namespace
{

TEST_F(Variants, AMiniBossGrowsHitsHarderWaitsLongerCritsHalfAsOftenAndNeverPanics)
{
    Enemy* e = Place("Units/Enemys/Trolls/Troll", Vec3(6.0f, 0.0f, 30.0f));
    GameObject* object = e->GetGameObject();
    object->AddComponent<PanicalObject>();
    AttackingObject* attacker = e->GetComponent<AttackingObject>();
    attacker->critChance = 0.1f;
    // Read before Init, which changes these parts in place.
    const float damage = attacker->attackDamage, cooldown = attacker->attackCooldown;
    const float life = e->GetComponent<Attackable>()->MaxLife();
    const float speed = e->GetComponent<MovingObject>()->baseSpeedMultiplier;
    auto* config = object->AddComponent<MiniBossConfig>();
    // The expected 0.15 is half of this 0.3, not half of the 0.1 set above.
    config->minCritChance = 0.3f;
    config->Init();
    EXPECT_EQ(object->Name(), "Boss");
    EXPECT_NEAR(object->GetTransform().LocalScale().x, 1.2f, 1e-5f);
    EXPECT_NEAR(attacker->critChance, 0.15f, 1e-6f);
    EXPECT_NEAR(attacker->attackDamage, damage * 1.2f, 1e-4f);
    EXPECT_NEAR(attacker->attackCooldown, cooldown * 1.5f, 1e-5f);
    EXPECT_NEAR(e->GetComponent<Attackable>()->MaxLife(), life * 2.0f, 1e-3f);
    EXPECT_FLOAT_EQ(e->GetComponent<Attackable>()->chanceForHitAni, 0.2f);
    EXPECT_NEAR(e->GetComponent<MovingObject>()->baseSpeedMultiplier, speed * 0.8f, 1e-6f);
    EXPECT_FALSE(e->isRevivable);
    EXPECT_FALSE(e->removeScriptsOnDead);
    Tick();
    EXPECT_EQ(object->GetComponent<PanicalObject>(), nullptr);
}

} // namespace
} // namespace qg::test
