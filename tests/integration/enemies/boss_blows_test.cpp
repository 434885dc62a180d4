/*
 * Places three bosses one after another near the hero, sets off each one's melee hit by a direct
 * call and checks that the hero loses life and is pushed away at speed 18. The hit method differs
 * between attacker classes, so each case brings a lambda that casts to its own class.
 */
#include "integration/enemies/enemy_fixture.h"

#include "enemies/bosses/boss_attacking_objects.h"
#include "units/attack/attacking_object_melee.h"
#include "units/combat/attackable.h"
#include "units/movement/moving_object.h"

#include <functional>

namespace qg::test
{
namespace
{

class BossBlows : public EnemyLevel
{
};

// Each act's boss 2 in front of the hero strikes once in melee, its
// attacker's own push-back strength at 0.
TEST_F(BossBlows, EveryBossMeleeBlowThrowsTheHeroBackWithStrengthEighteen)
{
    struct Case
    {
        const char* boss;
        std::function<void(AttackingObject&)> blow;
    };
    // The casts are unchecked: each lambda must name the class that its prefab's attacker really
    // has.
    const Case cases[] = {
        {"Units/Enemys/Bosses/BossShaman",
         [](AttackingObject& a) { static_cast<BossShamanAttackingObject&>(a).onAttackSuccess(); }},
        {"Units/Enemys/Bosses/SatyrBoss",
         [](AttackingObject& a) { static_cast<BossAttackingObject&>(a).attackSuccess(); }},
        {"Units/Enemys/Bosses/OgerLord",
         [](AttackingObject& a) { static_cast<BossOgerLordAttackingObject&>(a).attackTrigger(); }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.boss);
        Enemy* boss = Place(c.boss, Vec3(6.0f, 0.0f, 4.0f));
        ASSERT_NE(boss, nullptr);
        Tick();
        AttackingObject* attacker = boss->GetComponent<AttackingObject>();
        if (auto* melee = dynamic_cast<AttackingObjectMelee*>(attacker))
            melee->pushBackStrength = 0.0f;
        attacker->InitNewTarget(heroLife());
        // The hero stands at z = 6 and the boss at z = 4, so away from the boss is straight along
        // +z.
        MoveHero(Vec3(6.0f, 0.0f, 6.0f));
        float before = heroLife()->CurLife();
        c.blow(*attacker);
        MovingObject* body = hero->GetComponent<MovingObject>();
        EXPECT_LT(heroLife()->CurLife(), before);
        ASSERT_TRUE(body->IsPushed());
        EXPECT_FLOAT_EQ(body->CurrentSpeed(), 18.0f);
        EXPECT_NEAR(body->CurrentDirection().z, 1.0f, 1e-4f) << "away from the boss";
        Destroy(boss->GetGameObject());
        // Gives the push time to run out before the next boss is placed.
        Frames(30);
    }
}

} // namespace
} // namespace qg::test
