#include "core/context/scope.h"
#include "core/data/props.h"
#include "core/helpers/asset_library.h"
#include "core/records/player_stats.h"
#include "integration/units/hero_fight_fixture.h"
#include "progression/skills/skill.h"
#include "progression/skills/skill_manager.h"
#include "units/buffs/buff.h"
#include "units/buffs/buffable_object.h"
#include "units/buffs/emblem_life_time.h"
#include "units/hero/player_emblem_effects.h"
#include "units/projectiles/line_spawn_projectile.h"
#include "units/projectiles/spawn_projectiles.h"

#include <gtest/gtest.h>
#include <memory>

namespace qg
{
namespace
{

class EmblemPowers : public test::HeroFight
{
protected:
    void SetUp() override
    {
        HeroFight::SetUp();
        powers = hero->GetGameObject()->GetComponent<PlayerEmblemEffects>();
        ASSERT_NE(powers, nullptr);
        heroBuffs = hero->GetGameObject()->GetComponent<BuffableObject>();
        ASSERT_NE(heroBuffs, nullptr);
    }
    Skill& skill(const std::string& id)
    {
        Skill* s = ScopeOf(world.get()).Get<SkillManager>()->GetSkill(id);
        EXPECT_NE(s, nullptr) << id;
        return *s;
    }
    void setRank(const std::string& id, int rank) { skill(id).upgradeLevel = rank; }
    // A running buff of the kind on the unit, started a moment ago.
    static Buff& give(BuffableObject& unit, BuffType type, float lifeTime = 20.0f, bool started = true)
    {
        SourceBuff definition;
        definition.type = type;
        definition.maxLifeTime = lifeTime;
        unit.TryAddOperatingBuff(std::make_shared<Buff>(unit, definition));
        Buff& buff = *unit.GetOperatingBuff(type);
        if (started)
            buff.curLifeTime -= 0.1f;
        return buff;
    }
    // A dummy enemy with a buff part at the distance ahead.
    BuffableObject& buffableDummy(float distance)
    {
        Attackable* life = placeDummy(distance);
        auto* buffs = life->GetGameObject()->AddComponent<BuffableObject>();
        MonoHolder::Of(*life->GetGameObject())->Fill();
        return *buffs;
    }
    template <class T> T* lent() const
    {
        for (T* shot : world->FindObjectsOfType<T>())
            if (shot->TargetInitialized())
                return shot;
        return nullptr;
    }
    PlayerEmblemEffects* powers = nullptr;
    BuffableObject* heroBuffs = nullptr;
};

// The weapon buff of an emblem lasts 20 s grown by its effect skill's rank;
// what the ice and vampire weapons hand on lasts 4 and 6 s, grown by their
// ultimate's rank once that is learned.
TEST_F(EmblemPowers, EmblemLifetimesGrowWithTheirSkillsRanks)
{
    struct Case
    {
        const char* emblem;
        const char* effect;
        const char* ultimate;
        BuffType handedOn;
        int rank;
        float weapon;
        float handed;
    };
    const Case cases[] = {
        {"Gameitems/PowerUps/EmblemOfFire", "fire_effect", "fire_ultimate", BuffType::FireDot, 0, 20.0f,
         3.0f},
        {"Gameitems/PowerUps/EmblemOfFire", "fire_effect", "fire_ultimate", BuffType::FireDot, 3, 40.0f,
         3.0f},
        {"Gameitems/PowerUps/EmblemOfIce", "ice_effect", "ice_ultimate", BuffType::Frost, 0, 20.0f, 4.0f},
        {"Gameitems/PowerUps/EmblemOfIce", "ice_effect", "ice_ultimate", BuffType::Frost, 1, 80.0f / 3.0f,
         16.0f / 3.0f},
        {"Gameitems/PowerUps/EmblemOfIce", "ice_effect", "ice_ultimate", BuffType::Frost, 2, 100.0f / 3.0f,
         20.0f / 3.0f},
        {"Gameitems/PowerUps/EmblemOfIce", "ice_effect", "ice_ultimate", BuffType::Frost, 3, 40.0f, 8.0f},
        {"Gameitems/PowerUps/EmblemOfVampire", "vampire_effect", "vampire_ultimate", BuffType::Vampire, 0,
         20.0f, 6.0f},
        {"Gameitems/PowerUps/EmblemOfVampire", "vampire_effect", "vampire_ultimate", BuffType::Vampire, 2,
         100.0f / 3.0f, 10.0f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.effect) + " rank " + std::to_string(c.rank));
        setRank(c.effect, c.rank);
        setRank(c.ultimate, c.rank);
        GameObject* original = AssetLibrary::Current()->Get(c.emblem);
        ASSERT_NE(original, nullptr);
        GameObject* emblem = world->Instantiate(*original);
        BuffableObject& buffs = *emblem->GetComponent<BuffableObject>();
        EXPECT_NEAR(ApplyEmblemLifeTime(buffs), c.weapon, 1e-4f);
        EXPECT_NEAR(buffs.sourceBuffs[0]->maxLifeTime, c.weapon, 1e-4f);
        EXPECT_NEAR(buffs.GetSourceBuff(c.handedOn)->maxLifeTime, c.handed, 1e-4f);
        Destroy(emblem);
    }
}

// Without its weapon buff or its strike skill a smash releases no emblem
// strike; the ice strike counts even when nothing was frozen.
TEST_F(EmblemPowers, AStrikeNeedsItsWeaponBuffAndItsSkill)
{
    const Vec3 at = hero->GetTransform()->Position();
    setRank("ice_strike", 1);
    EXPECT_FALSE(powers->ProcessStrike(at, nullptr)) << "no weapon buff";
    give(*heroBuffs, BuffType::IceWeapon1);
    EXPECT_TRUE(powers->ProcessStrike(at, nullptr)) << "no enemy frozen, still a strike";
    setRank("ice_strike", 0);
    EXPECT_FALSE(powers->ProcessStrike(at, nullptr)) << "the strike not learned";
    give(*heroBuffs, BuffType::FireWeapon);
    EXPECT_FALSE(powers->ProcessStrike(at, nullptr)) << "fire_strike not learned";
}

// The bursting ice kills the enemies whose frost has started within its
// range: 16/3, 20/3 and 8 for ranks 1 to 3.
TEST_F(EmblemPowers, BurstingIceShattersTheFrozenWithinItsRangeByRank)
{
    give(*heroBuffs, BuffType::IceWeapon1);
    BuffableObject& near = buffableDummy(5.0f);
    BuffableObject& middle = buffableDummy(6.5f);
    BuffableObject& far = buffableDummy(7.8f);
    BuffableObject& unstarted = buffableDummy(3.0f);
    BuffableObject& warm = buffableDummy(2.0f);
    Step(); // the dummies start
    for (BuffableObject* b : {&near, &middle, &far})
        give(*b, BuffType::Frost, 8.0f);
    give(unstarted, BuffType::Frost, 8.0f, false);
    // Killed by magic: no life left (the dummies have no death steps).
    auto dead = [](BuffableObject& b) { return b.GetComponent<Attackable>()->CurLife() <= 0.0f; };
    const Vec3 at = hero->GetTransform()->Position();
    // Body edges: each dummy stands its distance minus the two radii away.
    for (int rank = 1; rank <= 3; ++rank)
    {
        setRank("ice_strike", rank);
        EXPECT_TRUE(powers->ProcessStrike(at, nullptr));
        EXPECT_EQ(dead(near), true) << rank;
        EXPECT_EQ(dead(middle), rank >= 2) << rank;
        EXPECT_EQ(dead(far), rank >= 3) << rank;
    }
    EXPECT_FALSE(dead(unstarted)) << "its frost has not started";
    EXPECT_FALSE(dead(warm));
}

// The fire wall's line grows 1.5, 2.25 or 3 s and burns 3, 4.5 or 6 s; the
// vampire breath fans out 1, 3 or 5 objects for 0.7, 1.2 or 1.7 s.
TEST_F(EmblemPowers, FireWallAndVampireBreathGrowWithTheStrikesRank)
{
    struct Case
    {
        int rank;
        float wallLife, fireLife;
        int breathObjects;
        float breathLife;
    };
    const Case cases[] = {{1, 1.5f, 3.0f, 1, 0.7f}, {2, 2.25f, 4.5f, 3, 1.2f}, {3, 3.0f, 6.0f, 5, 1.7f}};
    const Vec3 at = hero->GetTransform()->Position();
    for (const Case& c : cases)
    {
        SCOPED_TRACE("rank " + std::to_string(c.rank));
        heroBuffs->RemoveAllOperatingBuffs();
        give(*heroBuffs, BuffType::FireWeapon);
        setRank("fire_strike", c.rank);
        EXPECT_TRUE(powers->ProcessStrike(at, nullptr));
        LineSpawnProjectile* wall = lent<LineSpawnProjectile>();
        ASSERT_NE(wall, nullptr);
        EXPECT_FLOAT_EQ(wall->maxLifeTime, c.wallLife);
        EXPECT_FLOAT_EQ(wall->spawnedLifeTime, c.fireLife);
        EXPECT_NEAR(glm::distance(wall->StartPos(), at + ahead * 2.0f), 0.0f, 0.5f);

        heroBuffs->RemoveAllOperatingBuffs();
        give(*heroBuffs, BuffType::VampireWeapon);
        setRank("vampire_strike", c.rank);
        EXPECT_TRUE(powers->ProcessStrike(at, nullptr));
        MultiSpawnProjectile* breath = lent<MultiSpawnProjectile>();
        ASSERT_NE(breath, nullptr);
        EXPECT_EQ(breath->ObjectsToSpawn(), c.breathObjects);
        EXPECT_FLOAT_EQ(breath->maxLifeTime, c.breathLife);
        EXPECT_EQ(breath->SpawnedObjects().size(), size_t(c.breathObjects))
            << "spawned in the frame of the shot";
        seconds(2.0f); // both spawners end
        EXPECT_EQ(lent<LineSpawnProjectile>(), nullptr);
        EXPECT_EQ(lent<MultiSpawnProjectile>(), nullptr);
    }
}

// The inferno's ring carries 400, 500 or 600 fire damage by rank and burns
// the enemies it reaches; the frost nova's ring freezes for 16/3, 20/3 or 8 s.
TEST_F(EmblemPowers, TheRingUltimatesCarryTheirRanksPayload)
{
    struct Case
    {
        int rank;
        float inferno, freeze;
    };
    for (const Case& c :
         {Case{1, 400.0f, 16.0f / 3.0f}, Case{2, 500.0f, 20.0f / 3.0f}, Case{3, 600.0f, 8.0f}})
    {
        SCOPED_TRACE("rank " + std::to_string(c.rank));
        Attackable* target = placeDummy(4.0f);
        BuffableObject* targetBuffs = target->GetGameObject()->AddComponent<BuffableObject>();
        MonoHolder::Of(*target->GetGameObject())->Fill();
        const float before = target->CurLife();

        heroBuffs->RemoveAllOperatingBuffs();
        give(*heroBuffs, BuffType::FireWeapon);
        setRank("fire_ultimate", c.rank);
        powers->ProcessUltimate();
        CircleSpawnProjectile* ring = lent<CircleSpawnProjectile>();
        ASSERT_NE(ring, nullptr);
        seconds(0.5f);
        ASSERT_FALSE(ring->SpawnedObjects().empty());
        for (GameObject* flame : ring->SpawnedObjects())
            EXPECT_FLOAT_EQ(flame->GetComponent<BuffableObject>()->GetSourceBuff(BuffType::FireWall)->value,
                            c.inferno);
        seconds(0.5f);
        EXPECT_NEAR(before - target->CurLife(), c.inferno, 1.0f) << "struck once by the ring";
        seconds(2.5f);
        EXPECT_TRUE(ring->SpawnedObjects().empty()) << "the flames burn out";

        heroBuffs->RemoveAllOperatingBuffs();
        give(*heroBuffs, BuffType::IceWeapon1);
        setRank("ice_ultimate", c.rank);
        powers->ProcessUltimate();
        seconds(0.5f);
        Buff* frost = targetBuffs->GetOperatingBuff(BuffType::Frost);
        ASSERT_NE(frost, nullptr);
        EXPECT_FLOAT_EQ(frost->maxLifeTime, c.freeze);
        seconds(1.0f);
        Destroy(target->GetGameObject());
    }
}

// The execution kills the infected within 16/3, 32/3 or 16 by rank and
// leaves the rest.
TEST_F(EmblemPowers, TheExecutionReachesFartherByRankAndOnlyTheInfected)
{
    give(*heroBuffs, BuffType::VampireWeapon);
    BuffableObject& near = buffableDummy(4.5f);
    BuffableObject& middle = buffableDummy(10.0f);
    BuffableObject& far = buffableDummy(15.0f);
    BuffableObject& healthy = buffableDummy(2.0f);
    Step(); // the dummies start
    for (BuffableObject* b : {&near, &middle, &far})
        give(*b, BuffType::Vampire, 6.0f);
    // Killed by magic: no life left (the dummies have no death steps).
    auto dead = [](BuffableObject& b) { return b.GetComponent<Attackable>()->CurLife() <= 0.0f; };
    for (int rank = 1; rank <= 3; ++rank)
    {
        setRank("vampire_ultimate", rank);
        powers->ProcessUltimate();
        EXPECT_TRUE(dead(near)) << rank;
        EXPECT_EQ(dead(middle), rank >= 2) << rank;
        EXPECT_EQ(dead(far), rank >= 3) << rank;
    }
    EXPECT_FALSE(dead(healthy));
    setRank("vampire_ultimate", 0);
}

// A smash with a running emblem releases its strike in place of the ground slam.
TEST_F(EmblemPowers, TheGroundSmashReleasesTheStrike)
{
    ScopeOf(world.get()).Get<PlayerStats>()->comboHeavyAttackLearned = true;
    give(*heroBuffs, BuffType::FireWeapon);
    setRank("fire_strike", 1);
    play("0 key down J\n45 key up J\n");
    seconds(2.0f); // past the release, so the key is up for the next test
    EXPECT_NE(lent<LineSpawnProjectile>(), nullptr) << "the smash fired the fire wall";
}

} // namespace
} // namespace qg
