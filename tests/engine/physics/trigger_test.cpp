#include "physics_fixture.h"

#include <algorithm>

namespace qg::test
{

namespace
{
// Writes "enter A", "stay A 0.033", "exit A" for the colliders it meets.
class TriggerLog : public Component
{
public:
    explicit TriggerLog(std::vector<std::string>* log = nullptr) : log(log) {}
    void OnTriggerEnter(Collider& other) override { add("enter " + other.Name()); }
    void OnTriggerStay(Collider& other, float step) override
    {
        add("stay " + other.Name());
        stepSum += step;
    }
    void OnTriggerExit(Collider& other) override { add("exit " + other.Name()); }
    void add(std::string line) { (log ? *log : own).push_back(Name() + ": " + line); }

    std::vector<std::string>* log;
    std::vector<std::string> own;
    float stepSum = 0.0f;
};
} // namespace

using TriggerTest = PhysicsTest;

TEST_F(TriggerTest, EnterStayAndExitReachBothObjectsInOrder)
{
    std::vector<std::string> log;
    BoxCollider* zone = Box("Zone", {0, 0, 0}, {2, 2, 2}, true);
    zone->GetGameObject()->AddComponent<TriggerLog>(&log);
    BoxCollider* walker = Box("Walker", {5, 0, 0}, {1, 1, 1});
    walker->GetGameObject()->AddComponent<TriggerLog>(&log);

    Frames(1);
    EXPECT_TRUE(log.empty());

    walker->GetTransform()->SetPosition({0.5f, 0, 0});
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"Zone: enter Walker", "Walker: enter Zone"}));

    log.clear();
    Frames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"Zone: stay Walker", "Walker: stay Zone", "Zone: stay Walker",
                                             "Walker: stay Zone"}));

    log.clear();
    walker->GetTransform()->SetPosition({5, 0, 0});
    Frames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"Zone: exit Walker", "Walker: exit Zone"}));
}

TEST_F(TriggerTest, LeavingOneTriggerForAnotherExitsBeforeEntering)
{
    std::vector<std::string> log;
    Box("ZoneA", {0, 0, 0}, {2, 2, 2}, true);
    Box("ZoneB", {10, 0, 0}, {2, 2, 2}, true);
    CharacterController* hero = Controller("Hero", {0, 0, 0});
    hero->GetGameObject()->AddComponent<TriggerLog>(&log);
    Frames(1);
    hero->Move({10, 0, 0}); // triggers do not block
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"Hero: enter ZoneA", "Hero: exit ZoneA", "Hero: enter ZoneB"}));
}

TEST_F(TriggerTest, StayComesOncePerFixedStepWithItsLength)
{
    Time::SetFixedDeltaTime(1.0f / 60.0f);
    BoxCollider* zone = Box("Zone", {0, 0, 0}, {2, 2, 2}, true);
    auto* log = zone->GetGameObject()->AddComponent<TriggerLog>();
    Box("Rock", {0, 0, 0}, {0.5f, 0.5f, 0.5f});
    Frames(3); // six steps: one enter, five stays
    EXPECT_EQ(log->own.size(), 6u);
    EXPECT_NEAR(log->stepSum, 5.0f / 60.0f, 1e-5f);

    // A paused game runs no steps.
    Time::SetTimeScale(0.0f);
    Frames(3);
    EXPECT_EQ(log->own.size(), 6u);
}

TEST_F(TriggerTest, SwitchingOffIsSilentAndSwitchingOnInsideEntersAgain)
{
    BoxCollider* zone = Box("Zone", {0, 0, 0}, {2, 2, 2}, true);
    auto* log = zone->GetGameObject()->AddComponent<TriggerLog>();
    BoxCollider* rock = Box("Rock", {0, 0, 0}, {0.5f, 0.5f, 0.5f});
    Frames(1);
    rock->SetEnabled(false);
    Frames(2);
    rock->SetEnabled(true);
    Frames(1);
    rock->GetGameObject()->SetActive(false);
    Frames(1);
    rock->GetGameObject()->SetActive(true);
    Frames(1);
    EXPECT_EQ(log->own,
              (std::vector<std::string>{"Zone: enter Rock", "Zone: enter Rock", "Zone: enter Rock"}));
}

TEST_F(TriggerTest, DestroyedCollidersAndIgnoredPairsRaiseNothing)
{
    BoxCollider* zone = Box("Zone", {0, 0, 0}, {2, 2, 2}, true);
    auto* log = zone->GetGameObject()->AddComponent<TriggerLog>();
    BoxCollider* rock = Box("Rock", {0, 0, 0}, {0.5f, 0.5f, 0.5f});
    BoxCollider* pebble = Box("Pebble", {0.5f, 0, 0}, {0.2f, 0.2f, 0.2f});
    Physics::IgnoreCollision(*zone, *pebble);
    Frames(1);
    world->Destroy(rock->GetGameObject()); // at the end of the next frame
    Frames(3);
    EXPECT_EQ(log->own, (std::vector<std::string>{"Zone: enter Rock", "Zone: stay Rock"}));

    // Layers the matrix keeps apart do not meet in triggers either.
    log->own.clear();
    BoxCollider* enemy = Box("Enemy", {0, 0, 0}, {0.5f, 0.5f, 0.5f});
    enemy->GetGameObject()->SetLayer(Layers::NameToLayer("Enemys"));
    Physics::IgnoreLayerCollision(0, Layers::NameToLayer("Enemys"));
    Frames(2);
    EXPECT_TRUE(log->own.empty());
}

TEST_F(TriggerTest, AHookMayDestroyOrSwitchOffWhatItMeets)
{
    class Eater : public Component
    {
    public:
        void OnTriggerEnter(Collider& other) override
        {
            ++eaten;
            other.SetEnabled(false);
            other.GetGameObject()->GetWorld()->Destroy(other.GetGameObject());
        }
        int eaten = 0;
    };
    BoxCollider* zone = Box("Zone", {0, 0, 0}, {4, 4, 4}, true);
    auto* eater = zone->GetGameObject()->AddComponent<Eater>();
    Box("Rock", {0, 0, 0}, {0.5f, 0.5f, 0.5f})->GetGameObject()->AddComponent<TriggerLog>();
    Box("Stone", {1, 0, 0}, {0.5f, 0.5f, 0.5f});
    Frames(3);
    EXPECT_EQ(eater->eaten, 2);
    EXPECT_EQ(world->Find("Rock"), nullptr);
}

// Pairs are kept from step to step: one at rest stays touching without
// moving, one whose layers stop meeting exits though nothing moved, and a
// round body stepping out of or into a box zone by a hair's breadth is told
// at once.
TEST_F(TriggerTest, KeptPairsFollowLayersAndTheSmallestMoves)
{
    std::vector<std::string> log;
    BoxCollider* box = Box("Box", {0, 0, 0}, {2, 2, 2}, true);
    box->GetGameObject()->AddComponent<TriggerLog>(&log);
    CharacterController* hero = Controller("Hero", {0, 0, 0}, 0.5f, 2.0f);
    Frames(1);
    log.clear();
    Frames(20);
    EXPECT_EQ(std::count(log.begin(), log.end(), "Box: stay Hero"), 20);

    log.clear();
    hero->GetGameObject()->SetLayer(Layers::NameToLayer("Enemys"));
    Physics::IgnoreLayerCollision(0, Layers::NameToLayer("Enemys"));
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"Box: exit Hero"}));
    Physics::IgnoreLayerCollision(0, Layers::NameToLayer("Enemys"), false);
    Frames(1);

    // The box's side at x = 1, the capsule's radius 0.5: out by 2 mm, back in
    // by half of one; then by its upright edge, which the box's margin of
    // 0.01 rounds: the edge's axis at x = z = 0.99, 0.51 from the surfaces.
    const struct
    {
        Vec3 at;
        const char* heard;
    } moves[] = {
        {{1.502f, 0, 0}, "Box: exit Hero"},
        {{1.4995f, 0, 0}, "Box: enter Hero"},
        {{0.99f + 0.513f * 0.70711f, 0, 0.99f + 0.513f * 0.70711f}, "Box: exit Hero"},
        {{0.99f + 0.5105f * 0.70711f, 0, 0.99f + 0.5105f * 0.70711f}, "Box: enter Hero"},
        {{0, 5, 0}, "Box: exit Hero"},
    };
    for (const auto& m : moves)
    {
        log.clear();
        hero->GetTransform()->SetPosition(m.at);
        Frames(1);
        EXPECT_NE(std::find(log.begin(), log.end(), m.heard), log.end()) << m.heard;
    }
}

} // namespace qg::test
