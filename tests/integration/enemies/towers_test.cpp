// Towers: waking and sleeping by the hero's distance, attacking whenever the
// attacker is ready, the weapon bone hidden after each throw, and holding
// still through cutscenes.

#include "integration/enemies/enemy_fixture.h"

#include "core/helpers/asset_library.h"
#include "enemies/towers/tower.h"
#include "enemies/towers/tower_behaviour.h"
#include "engine/assets/asset_types.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "units/attack/attacking_object_range.h"
#include "units/camera/cutscene.h"
#include "units/camera/gameplay_cam.h"
#include "units/parts/standing_object.h"

namespace qg::test
{
namespace
{

GameplayCam* activeRig = nullptr;

class Towers : public EnemyLevel
{
protected:
    void SetUp() override
    {
        EnemyLevel::SetUp();
        // The spear's template comes from the shipped data.
        RegisterAssetTypes(store, registry);
        store.SetDataDir(QG_SOURCE_DATA);
        AssetLibrary* library = world->CreateObject("Library")->AddComponent<AssetLibrary>();
        library->SetResourceStore(&store);
        library->InitLibrary();
        // The hero's body as tall as the dwarf's, so that thrown spears reach it.
        auto* body = hero->GetComponent<CharacterController>();
        body->SetHeight(1.3f);
        body->SetCenter(Vec3(0.0f, 0.65f, 0.0f));
        rig = world->CreateObject("Rig")->AddComponent<GameplayCam>();
        activeRig = rig;
        scope->level.Provide<GameplayCam>(*rig);
    }
    void TearDown() override
    {
        activeRig = nullptr;
        scope.reset();
        EnemyLevel::TearDown();
    }

    Tower* PlaceTower(const Vec3& position)
    {
        GameObject* object = Spawn(Shipped("Units/Enemys/Towers/Tower"), position);
        return object->GetComponent<Tower>();
    }
    static ActionState action(const Tower& tower) { return tower.interactiveObj->CurrentAction(); }
    std::vector<ActionState> Actions(const Tower& tower, int frames)
    {
        std::vector<ActionState> seen;
        for (int i = 0; i < frames; ++i)
        {
            Tick();
            seen.push_back(action(tower));
        }
        return seen;
    }

    GameplayCam* rig = nullptr;
};

// The tower wakes below 20 units and falls asleep only above them: at exactly
// 20 it neither wakes nor sleeps. Asleep, its parts and collider are off.
TEST_F(Towers, WakesBelowAndSleepsAboveItsDetectRange)
{
    struct Case
    {
        float distance;
        bool wakes;
        bool sleepsAgain; // once awake, at that distance
    } cases[] = {{19.9f, true, false}, {20.0f, false, false}, {20.1f, false, true}};
    for (const Case& c : cases)
    {
        MoveHero(Vec3(6.0f, 0.0f, 60.0f));
        Tower* tower = PlaceTower(Vec3(6.0f, 0.0f, 6.0f + c.distance));
        Tick();
        EXPECT_EQ(action(*tower), ActionState::Sleep) << c.distance;
        EXPECT_FALSE(tower->GetComponent<Collider>()->Enabled());
        EXPECT_FALSE(tower->attackingObj->Enabled());
        MoveHero(Vec3(6.0f, 0.0f, 6.0f));
        Tick();
        EXPECT_EQ(action(*tower) == ActionState::Idle, c.wakes) << c.distance;

        // Woken near by, then the hero steps back to the distance.
        MoveHero(Vec3(6.0f, 0.0f, 6.0f + c.distance - 15.0f));
        Tick();
        ASSERT_EQ(action(*tower), ActionState::Idle) << c.distance;
        EXPECT_TRUE(tower->GetComponent<Collider>()->Enabled());
        EXPECT_TRUE(tower->attackingObj->Enabled());
        MoveHero(Vec3(6.0f, 0.0f, 6.0f));
        Tick();
        EXPECT_EQ(action(*tower) == ActionState::Sleep, c.sleepsAgain) << c.distance;
        world->Destroy(tower->GetGameObject());
        Tick();
    }
}

// In range the tower throws, cools down and throws again as often as its
// attacker allows; the spear in its hand is hidden in the frame after each
// throw starts.
TEST_F(Towers, AttacksWheneverTheAttackerIsReadyAndHidesItsWeaponBone)
{
    Tower* tower = PlaceTower(Vec3(6.0f, 0.0f, 14.0f));
    GameObject* spear = tower->attackingObj->weaponBone.Get();
    ASSERT_NE(spear, nullptr);
    Tick();
    ASSERT_EQ(action(*tower), ActionState::Idle);
    Tick();
    ASSERT_EQ(action(*tower), ActionState::Attack);
    EXPECT_TRUE(spear->ActiveSelf());
    Tick();
    EXPECT_FALSE(spear->ActiveSelf());

    const std::vector<ActionState> seen = Actions(*tower, 150); // 5 s; the cooldown is 2.5 s
    const auto count = [&](ActionState a) { return std::count(seen.begin(), seen.end(), a); };
    EXPECT_GT(count(ActionState::AttackCooldown), 100);
    EXPECT_EQ(count(ActionState::Sleep), 0);
    EXPECT_EQ(count(ActionState::Dead), 0);
    int attacks = 0;
    for (size_t i = 1; i < seen.size(); ++i)
        attacks += seen[i] == ActionState::Attack && seen[i - 1] != ActionState::Attack;
    EXPECT_EQ(attacks, 2);
    // The first two spears have left and struck; the third is still in hand.
    EXPECT_EQ(tower->attackingObj->NumOfSuccessfulAttacks(), 2);
    EXPECT_LT(heroLife()->CurLife(), heroLife()->MaxLife());
}

// Through a cutscene a tower in range flips between asleep and awake from
// frame to frame and never throws; its parts stand still.
TEST_F(Towers, AlternatesBetweenSleepAndIdleThroughACutscene)
{
    Tower* tower = PlaceTower(Vec3(6.0f, 0.0f, 14.0f));
    Cutscene* scene = world->CreateObject("Cutscene")->AddComponent<Cutscene>();
    rig->PlayCutscene(scene);
    ASSERT_TRUE(rig->IsInCutScene());
    Tick();
    const std::vector<ActionState> seen = Actions(*tower, 8);
    for (size_t i = 1; i < seen.size(); ++i)
    {
        EXPECT_TRUE(seen[i] == ActionState::Idle || seen[i] == ActionState::Sleep) << i;
        EXPECT_NE(seen[i], seen[i - 1]) << i;
    }
    EXPECT_EQ(tower->attackingObj->NumOfSuccessfulAttacks(), 0);
    EXPECT_FALSE(tower->attackingObj->IsAttackOnCooldown());

    scene->Stop();
    ASSERT_FALSE(rig->IsInCutScene());
    const std::vector<ActionState> after = Actions(*tower, 4);
    EXPECT_NE(std::find(after.begin(), after.end(), ActionState::Attack), after.end());
}

} // namespace
} // namespace qg::test
