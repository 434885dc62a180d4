/*
 * Puts a frost buff on a chasing troll and checks what the freeze holds back, how it ends and how
 * a death during it differs from a normal one. Each test takes its troll from Chaser, hands it the
 * buff through Freeze and runs one frame before it asserts the frozen action. Deaths are forced by
 * setting the life to zero. The outcome is then read from the action, from the body that stays or
 * goes, and from the number of burst effects in the world.
 */
#include "integration/enemies/enemy_fixture.h"

#include "core/helpers/asset_library.h"
#include "core/state/state.h"
#include "enemies/flight/panical_object.h"
#include "engine/assets/asset_types.h"
#include "engine/render/components/particle_system.h"
#include "engine/scene/world.h"
#include "units/buffs/buffable_object.h"
#include "units/buffs/source_buff.h"
#include "units/combat/attackable.h"
#include "units/combat/damage_calculator.h"
#include "units/movement/moving_object.h"

namespace qg::test
{
namespace
{

const char* troll = "Units/Enemys/Trolls/Troll";

// Enemies frozen by a frost buff handed over by use, as an emblem would.
class Freezing : public EnemyLevel
{
protected:
    void SetUp() override
    {
        EnemyLevel::SetUp();
        // The burst's template comes from the shipped data.
        RegisterAssetTypes(store, registry);
        store.SetDataDir(QG_SOURCE_DATA);
        // The library is given its store before InitLibrary runs, and the store already knows its
        // types and data directory by then.
        library = world->CreateObject("Library")->AddComponent<AssetLibrary>();
        library->SetResourceStore(&store);
        library->InitLibrary();
    }
    void Freeze(Enemy& enemy, float seconds)
    {
        auto frost = std::make_shared<SourceBuff>();
        frost->triggerType = SourceBuff::BuffTriggerType::TriggerOnUse;
        frost->type = BuffType::Frost;
        frost->maxLifeTime = seconds;
        GameObject* carrier = world->CreateObject("Frost");
        auto* source = carrier->AddComponent<BuffableObject>();
        source->AddSourceBuff(frost);
        // A failed ASSERT leaves only this helper, not the calling test, so the tests check for
        // the Freeze action themselves.
        ASSERT_TRUE(source->CheckSourceBuffByUse(*enemy.GetComponent<BuffableObject>()));
    }
    // An awake enemy chasing the hero.
    Enemy* Chaser()
    {
        Enemy* e = Place(troll, Vec3(6.0f, 0.0f, 12.0f));
        for (int i = 0; i < 10; ++i)
            Tick();
        // EXPECT is used because an ASSERT cannot stand in a function that returns a value.
        EXPECT_NE(action(*e), ActionState::Sleep);
        return e;
    }
    int Bursts() const
    {
        int found = 0;
        // The comparison adds 1 for each particle system whose object name contains the text, so
        // an object carrying two systems would count only for those found on it.
        for (const auto& part : world->FindObjectsOfType<ParticleSystem>())
            found += part->GetGameObject()->Name().find("BurstingUnit") != std::string::npos;
        return found;
    }
    AssetLibrary* library = nullptr;
};

TEST_F(Freezing, AFrozenUnitAgesItsBuffsButNeitherMovesNorStrikesAndStandsWhenTheFrostEnds)
{
    Enemy* e = Chaser();
    Freeze(*e, 2.0f);
    Tick();
    ASSERT_EQ(action(*e), ActionState::Freeze);
    EXPECT_FALSE(follow(*e)->FollowActive());
    const Vec3 at = e->GetTransform()->Position();
    const int strikes = e->GetComponent<AttackingObject>()->NumOfSuccessfulAttacks();
    // A hit does not thaw it or play a reaction.
    Attackable* life = e->GetComponent<Attackable>();
    // At a chance of 1 a missing reaction cannot be put down to luck.
    life->chanceForHitAni = 1.0f;
    life->hit(nullptr, DamageReport{}, true);
    // Starts at 1 because the frame before the assertion was already frozen; 2 s at 30 frames a
    // second make 60. The limit of 120 keeps a frost that never ends from hanging the test.
    int frozen = 1;
    while (action(*e) == ActionState::Freeze && frozen < 120)
    {
        Tick();
        ++frozen;
    }
    EXPECT_NEAR(frozen, 60, 2) << "two seconds of frost";
    EXPECT_EQ(action(*e), ActionState::Idle);
    EXPECT_NEAR(glm::length(e->GetTransform()->Position() - at), 0.0f, 1e-4f);
    EXPECT_EQ(e->GetComponent<AttackingObject>()->NumOfSuccessfulAttacks(), strikes);
    EXPECT_TRUE(follow(*e)->FollowActive());
}

TEST_F(Freezing, AUnitKilledFrozenShattersAndLeavesNoBodyNoRevivalAndNoPanic)
{
    Enemy* e = Chaser();
    Enemy* near = Place(troll, Vec3(8.0f, 0.0f, 12.0f));
    near->GetGameObject()->AddComponent<PanicalObject>()->canGetPanic = true;
    e->GetGameObject()->AddComponent<PanicalObject>()->causesPanic = true;
    // The comma joins both calls into one loop body: each unit is woken first and started second.
    for (Enemy* unit : {e, near})
        unit->GetComponent<EnemyBehaviour>()->AwakeUnit(), unit->GetComponent<EnemyBehaviour>()->StartUnit();
    for (int i = 0; i < 3; ++i)
        Tick();
    // The Ref reads null once the object is destroyed, whereas the raw pointer would dangle, so
    // the enemy is not used again after the kill.
    Ref<GameObject> object = e->GetGameObject();
    Freeze(*e, 5.0f);
    Tick();
    ASSERT_EQ(action(*e), ActionState::Freeze);
    e->GetComponent<Attackable>()->SetLife(0.0f);
    Tick();
    EXPECT_EQ(object.Get(), nullptr) << "no body";
    EXPECT_EQ(Bursts(), 1) << "it bursts into ice";
    EXPECT_TRUE(units->Revivables().empty());
    // One more frame gives a panic that spreads late the chance to show.
    Tick();
    EXPECT_NE(action(*near), ActionState::Panic);
}

TEST_F(Freezing, ABossKilledFrozenDiesNormally)
{
    Enemy* e = Chaser();
    e->isBoss = true;
    Freeze(*e, 5.0f);
    Tick();
    ASSERT_EQ(action(*e), ActionState::Freeze);
    e->GetComponent<Attackable>()->SetLife(0.0f);
    Tick();
    EXPECT_TRUE(e->IsDead()) << "a stripped body stays";
    EXPECT_EQ(Bursts(), 0);
}

TEST_F(Freezing, AFrostEndingAsTheLifeRunsOutThawsFirstAndDiesNormallyNextFrame)
{
    Enemy* e = Chaser();
    Freeze(*e, 5.0f);
    Tick();
    ASSERT_EQ(action(*e), ActionState::Freeze);
    // Both changes fall between two frames, so a single frame meets the ended frost and the empty
    // life together.
    e->GetComponent<BuffableObject>()->RemoveAllOperatingBuffs();
    e->GetComponent<Attackable>()->SetLife(0.0f);
    Tick();
    EXPECT_EQ(action(*e), ActionState::Idle);
    Tick();
    EXPECT_TRUE(e->IsDead()) << "a body, not a burst";
    EXPECT_EQ(Bursts(), 0);
}

} // namespace
} // namespace qg::test
