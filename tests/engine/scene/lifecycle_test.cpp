/*
 * Checks when a World calls the hooks of its components and when destroyed objects really go. A
 * Recorder writes each hook it gets into a journal, which the fixture points at its own log, and
 * the tests compare that log with the expected order. Actions hung on a Recorder let a test
 * create, destroy or change scene in the middle of a frame. Steps are a thirtieth of a second, and
 * the clock is reset around each test.
 */
#include "engine/core/time.h"
#include "engine/scene/world.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace qg
{
namespace
{

// Recorders reach the log through this pointer because the world creates and copies them; while it
// is null, hooks write nothing.
std::vector<std::string>* journal = nullptr;

// Writes every hook it gets as "<object>.<hook>"; optional actions run
// inside Update and LateUpdate.
class Recorder : public Component
{
public:
    QG_COMPONENT(Recorder)
    std::function<void(Recorder&)> onUpdate;
    std::function<void(Recorder&)> onLateUpdate;

    void Awake() override { note("Awake"); }
    void OnEnable() override { note("OnEnable"); }
    void Start() override { note("Start"); }
    void Update() override
    {
        // The entry is written before the action runs, so the Update is on record even when the
        // action destroys this component.
        note("Update");
        if (onUpdate)
            onUpdate(*this);
    }
    void LateUpdate() override
    {
        note("LateUpdate");
        if (onLateUpdate)
            onLateUpdate(*this);
    }
    void OnDisable() override { note("OnDisable"); }
    void OnDestroy() override { note("OnDestroy"); }

private:
    void note(const char* hook)
    {
        if (journal)
            journal->push_back(Name() + "." + hook);
    }
};

class LifecycleTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The frame count starts over here, which lets a test treat frame 1 as its first step.
        Time::Reset();
        journal = &log;
    }
    void TearDown() override
    {
        // The world is a member and outlives TearDown, so hooks that run while it is torn down
        // must find no journal.
        journal = nullptr;
        Time::Reset();
    }
    void step() { world.Step(1.0f / 30.0f); }
    bool logged(const std::string& entry) const
    {
        return std::find(log.begin(), log.end(), entry) != log.end();
    }
    // A missing entry gives the size of the log, so it ranks after each entry that is present.
    long indexOf(const std::string& entry) const
    {
        return long(std::find(log.begin(), log.end(), entry) - log.begin());
    }

    std::vector<std::string> log;
    // Declared after the log, so it is destroyed before it.
    World world;
};

TEST_F(LifecycleTest, HooksRunInTheirOrderAcrossFrames)
{
    GameObject tmpl("A");
    // The template is in no world, so adding a part to it wakes nothing; the first entries in the
    // log come from the copy.
    tmpl.AddComponent<Recorder>();
    GameObject* a = world.Instantiate(tmpl);
    EXPECT_EQ(log, (std::vector<std::string>{"A.Awake", "A.OnEnable"})) << "Awake runs inside Instantiate";
    step();
    step();
    EXPECT_EQ(log, (std::vector<std::string>{"A.Awake", "A.OnEnable", "A.Start", "A.Update", "A.LateUpdate",
                                             "A.Update", "A.LateUpdate"}));
    log.clear();
    // Switching off and on calls OnDisable and OnEnable at once, and the step between them adds
    // nothing. Start does not run a second time.
    a->SetActive(false);
    step();
    a->SetActive(true);
    // The request leaves no entry until the next step, where the object still gets its Update and
    // LateUpdate before OnDisable and OnDestroy.
    world.Destroy(a);
    EXPECT_EQ(log, (std::vector<std::string>{"A.OnDisable", "A.OnEnable"}));
    step();
    EXPECT_EQ(log, (std::vector<std::string>{"A.OnDisable", "A.OnEnable", "A.Update", "A.LateUpdate",
                                             "A.OnDisable", "A.OnDestroy"}));
}

TEST_F(LifecycleTest, EveryPendingStartRunsBeforeTheFirstUpdateOfTheFrame)
{
    world.CreateObject("A")->AddComponent<Recorder>();
    world.CreateObject("B")->AddComponent<Recorder>();
    // Drops the Awake and OnEnable entries, which were written as the parts were added.
    log.clear();
    step();
    EXPECT_EQ(log, (std::vector<std::string>{"A.Start", "B.Start", "A.Update", "B.Update", "A.LateUpdate",
                                             "B.LateUpdate"}));
}

TEST_F(LifecycleTest, PartsMadeDuringAFrameStartOnTheNext)
{
    GameObject* a = world.CreateObject("A");
    a->AddComponent<Recorder>()->onUpdate = [this](Recorder&)
    {
        // Without this test of the frame, the second step would make another B.
        if (Time::FrameCount() == 1)
            world.CreateObject("B")->AddComponent<Recorder>();
    };
    step();
    EXPECT_TRUE(logged("B.Awake"));
    EXPECT_FALSE(logged("B.Start"));
    EXPECT_FALSE(logged("B.LateUpdate"));
    step();
    EXPECT_LT(indexOf("B.Start"), indexOf("B.Update"));
}

TEST_F(LifecycleTest, DestructionWaitsForTheEndOfTheFrame)
{
    GameObject* victim = world.CreateObject("Victim");
    victim->AddComponent<Recorder>();
    Ref<GameObject> victimRef(victim);
    bool aliveInLateUpdate = false;
    GameObject* killer = world.CreateObject("Killer");
    Recorder* k = killer->AddComponent<Recorder>();
    // The victim is held through a Ref, which turns false once its object is destroyed; that is
    // how LateUpdate can tell that the request has not been carried out yet.
    k->onUpdate = [&](Recorder&) { world.Destroy(victimRef.Get()); };
    k->onLateUpdate = [&](Recorder&) { aliveInLateUpdate = bool(victimRef); };
    step();
    EXPECT_TRUE(aliveInLateUpdate);
    EXPECT_LT(indexOf("Killer.LateUpdate"), indexOf("Victim.OnDestroy"));
    EXPECT_FALSE(victimRef);
    EXPECT_EQ(world.Find("Victim"), nullptr);
}

// A scene change destroys the old scene's objects at the end of the frame; a
// hook asked for while they go runs once their memory is gone.
TEST_F(LifecycleTest, AfterReleaseRunsOnceTheDestroyedObjectsAreFreed)
{
    struct Held : Component
    {
        QG_COMPONENT(Held)
        std::shared_ptr<int> resource = std::make_shared<int>(0);
        void OnDestroy() override
        {
            // A weak pointer does not keep the resource alive, so it expires only when the
            // component that owns it is freed. Had the hook run during the destruction, it would
            // have written "still held".
            std::weak_ptr<int> watched = resource;
            GetGameObject()->GetWorld()->AfterRelease(
                [watched] { journal->push_back(watched.expired() ? "released" : "still held"); });
        }
    };
    world.SetSceneLoader([](World& w, const std::string&) { return w.CreateObject("Next") != nullptr; });
    world.CreateObject("Old")->AddComponent<Held>();
    step();
    Recorder* trigger = world.CreateObject("Trigger")->AddComponent<Recorder>();
    // The change is asked for inside Update, and the same step must destroy the old objects, free
    // them and then run the hook.
    trigger->onUpdate = [&](Recorder&) { world.LoadScene("Next"); };
    step();
    EXPECT_EQ(std::count(log.begin(), log.end(), "released"), 1);
    EXPECT_FALSE(logged("still held"));
    step();
    EXPECT_EQ(std::count(log.begin(), log.end(), "released"), 1) << "once";
}

TEST_F(LifecycleTest, DelayedDestructionCountsGameSeconds)
{
    GameObject* o = world.CreateObject("Delayed");
    Ref<GameObject> ref(o);
    // At 30 steps a second the delay is 15 steps. After 14 about 0.467 seconds have passed and the
    // object is still there; two more steps leave room for rounding.
    world.Destroy(o, 0.5f);
    Time::SetTimeScale(0.0f);
    // These 30 steps would be a full second, twice the delay, if game time were running.
    for (int i = 0; i < 30; ++i)
        step();
    EXPECT_TRUE(ref) << "paused game time does not run the delay down";
    Time::SetTimeScale(1.0f);
    for (int i = 0; i < 14; ++i)
        step();
    EXPECT_TRUE(ref);
    step();
    step();
    EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, AnObjectMayDestroyItselfFromItsOwnUpdate)
{
    // Both ways of destroying are tried: the deferred one lets the object finish its frame, the
    // immediate one ends it within its own Update.
    for (bool immediate : {false, true})
    {
        GameObject* o = world.CreateObject("Self");
        Ref<GameObject> ref(o);
        Recorder* r = o->AddComponent<Recorder>();
        Ref<Component> part(r);
        r->onUpdate = [this, immediate](Recorder& self)
        {
            if (immediate)
                world.DestroyImmediate(self.GetGameObject());
            else
                world.Destroy(self.GetGameObject());
        };
        // Made after Self, it is updated later in the same frame and shows that the loop over the
        // parts goes on past the destroyed one.
        world.CreateObject("After")->AddComponent<Recorder>();
        log.clear();
        step();
        EXPECT_FALSE(ref);
        EXPECT_FALSE(part);
        EXPECT_TRUE(logged("After.Update")) << "the frame goes on";
        EXPECT_EQ(logged("Self.LateUpdate"), !immediate) << "a deferred destroy still sees LateUpdate";
        EXPECT_EQ(std::count(log.begin(), log.end(), "Self.OnDestroy"), 1);
        // Removed so that the next round has only its own "After" in the world.
        world.DestroyImmediate(world.Find("After"));
    }
}

TEST_F(LifecycleTest, DestroyImmediateInsideAHookOutsideAFrameIsSafe)
{
    // Awake runs inside Instantiate; destroying the object there must not
    // free what Instantiate is still working on.
    GameObject tmpl("Doomed");
    tmpl.AddComponent<Recorder>();
    // Records its Awake first and then destroys its object, so the journal shows where the
    // destruction began.
    struct Suicide : Recorder
    {
        QG_COMPONENT(Suicide)
        void Awake() override
        {
            Recorder::Awake();
            GetGameObject()->GetWorld()->DestroyImmediate(GetGameObject());
        }
    };
    tmpl.AddComponent<Suicide>();
    // The order of the parts decides the log: one recorder before the destroyer and one after it.
    // OnDestroy appears twice, for the two parts that got an Awake.
    tmpl.AddComponent<Recorder>();
    GameObject* made = world.Instantiate(tmpl);
    // The returned pointer leads to an object that is already destroyed, so a Ref made from it is
    // false from the start.
    Ref<GameObject> ref(made);
    EXPECT_FALSE(ref);
    EXPECT_EQ(world.ObjectCount(), 0u);
    // The first part was up and goes down; the destroyer is not enabled
    // after its Awake; the third never wakes.
    EXPECT_EQ(log, (std::vector<std::string>{"Doomed.Awake", "Doomed.OnEnable", "Doomed.Awake",
                                             "Doomed.OnDisable", "Doomed.OnDestroy", "Doomed.OnDestroy"}));
    step();
}

TEST_F(LifecycleTest, DestroyingAComponentLeavesTheObject)
{
    GameObject* o = world.CreateObject("O");
    Recorder* r = o->AddComponent<Recorder>();
    Ref<Recorder> ref(r);
    // Given a component, Destroy takes only that part at the end of the frame and leaves its
    // object in the world.
    world.Destroy(r);
    EXPECT_EQ(o->GetComponent<Recorder>(), r) << "still there until the end of the frame";
    step();
    EXPECT_TRUE(logged("O.LateUpdate"));
    EXPECT_FALSE(ref);
    EXPECT_EQ(o->GetComponent<Recorder>(), nullptr);
    EXPECT_TRUE(Ref<GameObject>(o));
    EXPECT_TRUE(o->Components().empty());
    EXPECT_EQ(log.back(), "O.OnDestroy");
}

TEST_F(LifecycleTest, InactiveObjectsWakeWhenActivated)
{
    GameObject* parent = world.CreateObject("P");
    parent->SetActive(false);
    GameObject* child = world.CreateObject("C", &parent->GetTransform());
    child->AddComponent<Recorder>();
    // A part added under an inactive parent gets no Awake, and the step below does not wake it
    // either; both hooks wait for the parent to be activated.
    EXPECT_TRUE(log.empty());
    step();
    EXPECT_TRUE(log.empty());
    parent->SetActive(true);
    EXPECT_EQ(log, (std::vector<std::string>{"C.Awake", "C.OnEnable"}));
    // The child is active itself, so leaving an active parent writes nothing, and switching that
    // parent off no longer reaches it.
    child->GetTransform().SetParent(nullptr);
    parent->SetActive(false);
    EXPECT_EQ(log.size(), 2u) << "no longer under the parent";
}

TEST_F(LifecycleTest, DisabledComponentSkipsUpdatesButKeepsAwake)
{
    GameObject* o = world.CreateObject("O");
    Recorder* r = o->AddComponent<Recorder>();
    // Awake and OnEnable already ran when the part was added, so disabling it adds only OnDisable.
    // Start is held back until the first step in which it is enabled.
    r->SetEnabled(false);
    step();
    EXPECT_EQ(log, (std::vector<std::string>{"O.Awake", "O.OnEnable", "O.OnDisable"}));
    r->SetEnabled(true);
    step();
    EXPECT_EQ(log.back(), "O.LateUpdate");
    EXPECT_LT(indexOf("O.Start"), indexOf("O.Update"));
}

TEST_F(LifecycleTest, WorldsMayEndInAnyOrder)
{
    EXPECT_EQ(World::Current(), &world);
    auto second = std::make_unique<World>();
    auto third = std::make_unique<World>();
    EXPECT_EQ(World::Current(), third.get());
    // Ending a world that is not the current one leaves Current alone. When the third ends as
    // well, Current has to pass over the second, which is gone, and return to the fixture's world.
    second.reset();
    EXPECT_EQ(World::Current(), third.get());
    third.reset();
    EXPECT_EQ(World::Current(), &world);
}

} // namespace
} // namespace qg
