/*
 * Drives a World frame by frame through step() and checks when routines, scene loads and phase
 * systems run. The probes leave traces: components made by make() append to the fixture's log from
 * LateUpdate, routines append to the same log or raise a counter, and the tests compare the
 * sequence or total. A routine's body runs up to its first co_await inside StartRoutine, so its
 * first tick comes before the next step. A LoadScene made during a frame waits for that frame's
 * end; one made between frames has taken effect once control is back in the test.
 */
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/world.h"

#include "support/clock_test.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace qg
{
namespace
{

// LateUpdate writes through log, so log must be set before the first frame; make() does this.
struct Keeper : Component
{
    QG_COMPONENT(Keeper)
    std::vector<std::string>* log = nullptr;
    void LateUpdate() override { log->push_back("LateUpdate"); }
};

// No hooks of its own: the frame stops reading it once it has started.
struct Quiet : Component
{
    QG_COMPONENT(Quiet)
};

// Calls its task from one Update.
struct Starter : Component
{
    QG_COMPONENT(Starter)
    std::function<void()> task;
    void Update() override
    {
        // The task is moved out before the call, so it runs in one Update only and the callable
        // stays alive in run even if it sets a new task.
        if (auto run = std::exchange(task, nullptr))
            run();
    }
};

class SceneRoutineTest : public ClockTest
{
protected:
    void step(float seconds = 0.1f) { world.Step(seconds); }
    Keeper* make(const std::string& name)
    {
        Keeper* k = world.CreateObject(name)->AddComponent<Keeper>();
        k->log = &log;
        return k;
    }
    // name is taken by value so that the coroutine frame owns it; a reference to the caller's
    // temporary would dangle after the first co_await.
    Routine logEveryFrame(std::string name)
    {
        for (;;)
        {
            log.push_back(name);
            co_await NextFrame{};
        }
    }
    // The coroutine frame keeps only a reference, so the counter must outlive the last resume.
    // Calling this does not tick yet; StartRoutine makes the first tick.
    Routine forever(int& ticks)
    {
        for (;;)
        {
            ++ticks;
            co_await NextFrame{};
        }
    }
    // Declared before world and so destroyed after it: keepers and routines in the world still
    // refer to this vector.
    std::vector<std::string> log;
    World world;
};

TEST_F(SceneRoutineTest, GameAndRealWaitsUnderTimeScaleZero)
{
    Keeper* k = make("K");
    // The coroutines read this through the closure, not through a copy in their frames, so the
    // lambda needs a name that lives until they finish.
    auto wait = [this](bool real) -> Routine
    {
        if (real)
            co_await WaitForRealSeconds{0.5f};
        else
            co_await WaitForSeconds{0.5f};
        log.push_back(real ? "real" : "game");
    };
    k->StartRoutine(wait(false));
    k->StartRoutine(wait(true));
    Time::SetTimeScale(0.0f);
    // Six steps of 0.1 s pass 0.6 s of real time, enough for the 0.5 s real wait, while game time
    // stands still.
    for (int i = 0; i < 6; ++i)
        step();
    EXPECT_EQ(std::count(log.begin(), log.end(), "real"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "game"), 0);
    Time::SetTimeScale(1.0f);
    // Game time runs again only from here, so the game wait needs its whole 0.5 s out of these six
    // steps.
    for (int i = 0; i < 6; ++i)
        step();
    EXPECT_EQ(std::count(log.begin(), log.end(), "game"), 1);
}

TEST_F(SceneRoutineTest, EndOfFrameComesAfterLateUpdate)
{
    Keeper* k = make("K");
    auto r = [this]() -> Routine
    {
        co_await NextFrame{};
        log.push_back("next frame");
        co_await EndOfFrame{};
        log.push_back("end of frame");
    };
    k->StartRoutine(r());
    step();
    EXPECT_EQ(log, (std::vector<std::string>{"next frame", "LateUpdate", "end of frame"}))
        << "started before the frame, so this frame is the next one";
}

TEST_F(SceneRoutineTest, RoutinesEndWhenTheOwnerIsDestroyedOrDeactivated)
{
    int destroyedTicks = 0, deactivatedTicks = 0, siblingTicks = 0;
    Keeper* doomed = make("Doomed");
    Keeper* sleeper = make("Sleeper");
    Keeper* sibling = make("Sibling");
    RoutineId a = doomed->StartRoutine(forever(destroyedTicks));
    RoutineId b = sleeper->StartRoutine(forever(deactivatedTicks));
    sibling->StartRoutine(forever(siblingTicks));
    step();
    // Destroy takes effect at the end of the next frame, so this routine still gets one tick;
    // SetActive(false) ends its routines at once.
    world.Destroy(doomed->GetGameObject());
    sleeper->GetGameObject()->SetActive(false);
    EXPECT_FALSE(sleeper->IsRoutineRunning(b));
    step();
    EXPECT_EQ(sleeper->StartRoutine(forever(deactivatedTicks)), 0u) << "no routines on an inactive object";
    // Reactivating does not revive the ended routine: its count stays at 2, one tick from the
    // start and one from the first step.
    sleeper->GetGameObject()->SetActive(true);
    step();
    step();
    EXPECT_EQ(destroyedTicks, 3) << "start, first frame, the frame it was destroyed in";
    EXPECT_EQ(deactivatedTicks, 2);
    // One tick at the start and one for each of the four steps.
    EXPECT_EQ(siblingTicks, 5);
    (void)a;
}

TEST_F(SceneRoutineTest, RoutineMayDestroyOrDeactivateItsOwnObject)
{
    Keeper* k = make("Self");
    Ref<GameObject> ref(k->GetGameObject());
    // Ending the owner from inside must not free the running coroutine: it carries on to its next
    // co_await and is not resumed after that.
    auto r = [this, k](bool immediate) -> Routine
    {
        co_await NextFrame{};
        if (immediate)
            world.DestroyImmediate(k->GetGameObject());
        else
            k->GetGameObject()->SetActive(false);
        // After DestroyImmediate k points to a dead component, so from here on only the fixture's
        // log is touched.
        log.push_back("went on");
        co_await NextFrame{};
        log.push_back("never");
    };
    k->StartRoutine(r(false));
    step();
    step();
    EXPECT_FALSE(k->GetGameObject()->ActiveSelf());
    k->GetGameObject()->SetActive(true);
    k->StartRoutine(r(true));
    step();
    step();
    EXPECT_FALSE(ref);
    EXPECT_EQ(log, (std::vector<std::string>{"went on", "went on"})) << "no LateUpdate once inactive or gone";
}

TEST_F(SceneRoutineTest, StopAllFromInsideOneOfThem)
{
    Keeper* k = make("K");
    int ticks = 0;
    auto stopper = [k]() -> Routine
    {
        co_await NextFrame{};
        k->StopAllRoutines();
    };
    // Started before the stopper and so resumed before it: tick 1 at the start, tick 2 in the
    // first step, then the stop. The stopper ends itself along with it.
    k->StartRoutine(forever(ticks));
    k->StartRoutine(stopper());
    step();
    step();
    EXPECT_EQ(ticks, 2) << "the other routine ran once before the stop";
    EXPECT_EQ(k->Routines().Count(), 0u);
}

TEST_F(SceneRoutineTest, APartLongQuietRunsARoutineLikeABusyOne)
{
    Quiet* gone = world.CreateObject("Gone")->AddComponent<Quiet>();
    Quiet* quiet = world.CreateObject("Quiet")->AddComponent<Quiet>();
    Keeper* busy = make("Busy"); // its LateUpdate has the frame read it every time
    Starter* starter = world.CreateObject("Starter")->AddComponent<Starter>();
    // These frames let the Quiet parts start and drop out of the frame's reading before a routine
    // wakes one of them.
    for (int i = 0; i < 3; ++i)
        step();
    world.Destroy(gone->GetGameObject()); // the parts behind it move up
    step();
    log.clear();
    // Both routines start within a frame's Update, so their NextFrame waits for the following
    // frame and does not resume later in this one.
    starter->task = [&]
    {
        quiet->StartRoutine(logEveryFrame("quiet"));
        busy->StartRoutine(logEveryFrame("busy"));
    };
    for (int i = 0; i < 3; ++i)
        step();
    // Busy logs LateUpdate in every frame; without those entries the two parts must show the same
    // rhythm.
    std::erase(log, "LateUpdate");
    std::vector<std::string> expected;
    for (int i = 0; i < 3; ++i) // at the start, then in the next two frames' passes
        expected.insert(expected.end(), {"quiet", "busy"});
    EXPECT_EQ(log, expected);
}

TEST_F(SceneRoutineTest, SceneLoadDestroysAllButPersistentObjects)
{
    std::vector<std::string> loaded;
    world.SetSceneLoader(
        [&](World& w, const std::string& name)
        {
            w.CreateObject("Made by " + name);
            return name != "Broken";
        });
    world.SceneLoaded.Add([&](const std::string& name) { loaded.push_back(name); });
    GameObject* keep = world.CreateObject("Keep");
    GameObject* keptChild = world.CreateObject("KeptChild", &keep->GetTransform());
    world.DontDestroyOnLoad(keptChild);
    Ref<GameObject> gone(world.CreateObject("Gone"));

    // The world is a parameter because the closure is a temporary: parameters are kept in the
    // coroutine frame, whereas captures would be gone by the first resume.
    make("Loader")->StartRoutine(
        [](World& w) -> Routine
        {
            co_await NextFrame{};
            w.LoadScene("Forest");
        }(world));
    // Starts as true so that the check also fails if the system does not run at all.
    bool goneInLateUpdate = true;
    world.AddSystem(FramePhase::Physics, [&] { goneInLateUpdate = !gone; });
    step();
    EXPECT_FALSE(goneInLateUpdate) << "the load comes at the end of the frame";
    EXPECT_EQ(loaded, (std::vector<std::string>{"Forest"}));
    EXPECT_FALSE(gone);
    EXPECT_EQ(world.Find("Keep"), keep) << "the child's mark keeps its root";
    EXPECT_NE(world.Find("Made by Forest"), nullptr);
    EXPECT_EQ(world.ActiveScene(), "Forest");

    LogCapture capture;
    // Outside a frame the load is done before the call returns. The loader's false is logged as an
    // error, yet the old scene is still cleared and SceneLoaded still fires.
    world.LoadScene("Broken");
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "Broken"));
    EXPECT_EQ(world.Find("Made by Forest"), nullptr);
    EXPECT_EQ(loaded.back(), "Broken");
}

TEST_F(SceneRoutineTest, ALoadAskedForDuringALoadFollowsIt)
{
    std::vector<std::string> loaded;
    // The inner LoadScene is held back until Splash has finished and been announced; then the
    // second load clears Splash's object. Both are done before the outer call returns.
    world.SetSceneLoader(
        [&](World& w, const std::string& name)
        {
            w.CreateObject(name);
            if (name == "Splash")
                w.LoadScene("MainMenu");
            return true;
        });
    world.SceneLoaded.Add([&](const std::string& name) { loaded.push_back(name); });
    world.LoadScene("Splash");
    EXPECT_EQ(loaded, (std::vector<std::string>{"Splash", "MainMenu"}));
    EXPECT_EQ(world.Find("Splash"), nullptr);
    EXPECT_NE(world.Find("MainMenu"), nullptr);
    EXPECT_EQ(world.ActiveScene(), "MainMenu");
}

TEST_F(SceneRoutineTest, ALoadFromAHookOutsideAFrameLeavesTheHookSafe)
{
    world.SetSceneLoader(
        [](World& w, const std::string& name)
        {
            w.CreateObject(name);
            return true;
        });
    Keeper* k = make("Loader");
    // k dangles after the load, so the test asks this Ref whether the keeper is alive.
    Ref<Keeper> ref(k);
    // The routine's first run happens inside StartRoutine, outside a frame.
    k->StartRoutine(
        [](World& w, std::vector<std::string>& log) -> Routine
        {
            w.LoadScene("Next");
            log.push_back("after the load");
            co_await NextFrame{};
            log.push_back("never");
        }(world, log));
    EXPECT_FALSE(ref);
    EXPECT_NE(world.Find("Next"), nullptr);
    // A surviving keeper would add "LateUpdate" here, and a surviving routine "never".
    step();
    EXPECT_EQ(log, (std::vector<std::string>{"after the load"}));
}

TEST_F(SceneRoutineTest, SystemsRunInTheirPhases)
{
    // The physics system reads log.back(), which needs a non-empty log; this keeper's LateUpdate
    // fills it earlier in the same frame.
    make("K");
    std::vector<std::string> order;
    // Added in the order render, input, physics, so the expected order can come only from the
    // phases.
    world.AddSystem(FramePhase::Render, [&] { order.push_back("render"); });
    World::SystemId input = world.AddSystem(FramePhase::Input, [&] { order.push_back("input"); });
    world.AddSystem(FramePhase::Physics, [&] { order.push_back("physics:" + log.back()); });
    step();
    EXPECT_EQ(order, (std::vector<std::string>{"input", "physics:LateUpdate", "render"}));
    world.RemoveSystem(input);
    order.clear();
    step();
    EXPECT_EQ(order.front(), "physics:LateUpdate");
}

TEST_F(SceneRoutineTest, SystemsMayAddAndRemoveSystemsWhileTheyRun)
{
    std::vector<std::string> order;
    // Declared ahead of the systems because the callback captures both ids by reference and reads
    // them once they have been assigned.
    World::SystemId self = 0, later = 0;
    // Removes itself and the one after it, and adds many (moving the list's storage).
    self = world.AddSystem(FramePhase::Physics,
                           [&]
                           {
                               order.push_back("self");
                               // The callback goes on using its captures after removing itself, so
                               // its closure has to last until it returns.
                               world.RemoveSystem(self);
                               world.RemoveSystem(later);
                               for (int i = 0; i < 64; ++i)
                                   world.AddSystem(FramePhase::Physics,
                                                   [&order, i]
                                                   {
                                                       if (i == 0)
                                                           order.push_back("added");
                                                   });
                           });
    later = world.AddSystem(FramePhase::Physics, [&] { order.push_back("later"); });
    step();
    EXPECT_EQ(order, (std::vector<std::string>{"self"})) << "the added ones wait for the next frame";
    order.clear();
    // Only the system with i == 0 writes, so a single "added" shows that it ran once and that self
    // and later are gone.
    step();
    EXPECT_EQ(order, (std::vector<std::string>{"added"}));
}

} // namespace
} // namespace qg
