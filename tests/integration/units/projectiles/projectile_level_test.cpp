#include "core/helpers/asset_library.h"
#include "integration/units/hero_fight_fixture.h"
#include "units/attack/attacking_object_melee_range.h"
#include "units/attack/attacking_object_rifle.h"
#include "units/parts/mono_holder.h"
#include "units/projectiles/arc_projectiles.h"

#include <gtest/gtest.h>

namespace qg
{
namespace
{

class ProjectilesInLevel : public test::HeroFight
{
};

// The shipped snake drake spits slime at the hero from its pool.
TEST_F(ProjectilesInLevel, ASnakeDrakeSpitsSlimeThatHitsTheHeroAndGoesBack)
{
    GameObject* drake = AssetLibrary::Current()->Get("Units/Enemys/Snakes/SnakeDrake");
    ASSERT_NE(drake, nullptr);
    GameObject* copy = world->Instantiate(*drake);
    copy->GetTransform().SetPosition(hero->GetTransform()->Position() + ahead * 5.0f);
    Attackable* life = hero->GetGameObject()->GetComponent<Attackable>();
    float before = life->CurLife();
    seconds(8.0f);
    std::vector<SlimeProjectile*> shots = world->FindObjectsOfType<SlimeProjectile>(true);
    EXPECT_FALSE(shots.empty());
    // Fired again and again, by few objects.
    EXPECT_LE(shots.size(), 3u);
    EXPECT_LT(life->CurLife(), before);
    EXPECT_FALSE(log.Contains(LogLevel::Error, "has no attached Projectile"));
}

// Every shipped thrower, aimed at the idle hero from near, middle and far in
// its throwing range, strikes him: the trigger box of its projectile reaches
// his body from the point above his head the shot flies to.
TEST_F(ProjectilesInLevel, EveryThrownProjectileStrikesTheHeroAcrossItsThrowersRange)
{
    Attackable* life = hero->GetGameObject()->GetComponent<Attackable>();
    life->chanceToDodge = 0.0f;
    const Vec3 at = hero->GetTransform()->Position();
    for (const char* thrower :
         {"Towers/Tower", "Trolls/TrollAxeThrower", "Snakes/SnakeDrake", "Frostwyrms/Frostwyrm",
          "Satyrs/SatyrMage", "BossDarkMage/DarkWyrm", "Bosses/OgerLord", "Bosses/BossShaman",
          "Dwarfs/MadMortar", "Lichs/LichWizard", "Lichs/LichCaster"})
    {
        GameObject* model = AssetLibrary::Current()->Get(std::string("Units/Enemys/") + thrower);
        ASSERT_NE(model, nullptr) << thrower;
        auto* aimer = model->GetComponent<AttackingObject>();
        ASSERT_NE(aimer, nullptr) << thrower;
        // Bosses throw only beyond their melee reach.
        auto* both = dynamic_cast<AttackingObjectMeleeRange*>(aimer);
        const float nearest = both ? both->maxRangeMelee + 1.0f : aimer->minRange;
        for (float distance : {nearest, (nearest + aimer->maxRange) / 2.0f, aimer->maxRange})
        {
            SCOPED_TRACE(std::string(thrower) + " at " + std::to_string(distance));
            GameObject* copy = world->Instantiate(*model);
            copy->GetTransform().SetPosition(at + ahead * distance);
            copy->GetTransform().LookAt(at);
            Step();
            // Held still after its throw, so that only the shot can strike.
            copy->SetActive(false);
            hero->GetTransform()->SetPosition(at);
            life->curLife = life->maxLife;
            auto* attacker = copy->GetComponent<AttackingObject>();
            attacker->InitNewTarget(life);
            if (auto* range = dynamic_cast<AttackingObjectMeleeRange*>(attacker))
                range->startRangeAttack();
            else
                attacker->attackTrigger();
            EXPECT_EQ(attacker->NumOfSuccessfulAttacks(), 1);
            // The lich caster's curse strikes after its 3 s mark.
            seconds(4.5f);
            EXPECT_LT(life->CurLife(), life->MaxLife());
            world->Destroy(copy);
            Step();
        }
    }
}

// The rifleman aims at the hero he faces and his shots strike; a hero well
// off his aim is missed whatever the hit chance.
TEST_F(ProjectilesInLevel, ARiflemanShootsTheHeroHeAimsAt)
{
    Attackable* life = hero->GetGameObject()->GetComponent<Attackable>();
    life->chanceToDodge = 0.0f;
    const Vec3 at = hero->GetTransform()->Position();
    GameObject* model = AssetLibrary::Current()->Get("Units/Enemys/Dwarfs/MadRifleman");
    ASSERT_NE(model, nullptr);
    auto* rifle = dynamic_cast<AttackingObjectRifle*>(model->GetComponent<AttackingObject>());
    ASSERT_NE(rifle, nullptr) << "the rifleman carries the rifle attacker";
    for (float turn : {0.0f, 30.0f})
    {
        SCOPED_TRACE(turn);
        GameObject* copy = world->Instantiate(*model);
        copy->GetTransform().SetPosition(at + ahead * rifle->maxRange * 0.8f);
        copy->GetTransform().LookAt(at);
        Step();
        copy->SetActive(false);
        const Vec3 from = copy->GetTransform().Position();
        const Vec3 aim = glm::angleAxis(glm::radians(turn), Vec3(0.0f, 1.0f, 0.0f)) * (at - from);
        // The shot follows the model's facing.
        MonoHolder::Of(*copy)->ModelTransform()->LookAt(from + aim);
        hero->GetTransform()->SetPosition(at);
        life->curLife = life->maxLife;
        auto* shooter = copy->GetComponent<AttackingObjectRifle>();
        shooter->hitChance = 1.0f;
        shooter->InitNewTarget(life);
        shooter->attackTrigger();
        EXPECT_EQ(life->CurLife() < life->MaxLife(), turn == 0.0f);
        world->Destroy(copy);
        Step();
    }
}

} // namespace
} // namespace qg
