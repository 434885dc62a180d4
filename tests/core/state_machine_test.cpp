/*
 * Checks when a StateMachine moves along its bridges: when all conditions hold, when a life time
 * runs out, and how a block time holds both back. The states write their enter and leave events to
 * one log, so a test can compare the order of events as a list. The clock is moved by hand, and
 * bridges are tested only in Update or proofStateChanges. Timed tests start the machine with
 * SetStartState, which starts the counters, and let runUntilLeft find the step in which it
 * switches.
 */
#include "core/state/state_machine.h"
#include "engine/core/time.h"

#include "support/clock_test.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace qg
{
namespace
{

class StateMachineTest : public ClockTest
{
protected:
    // The callbacks copy the name but keep a pointer to the fixture, so a state must not raise
    // events after the test has ended.
    std::shared_ptr<State> state(const std::string& name)
    {
        auto s = std::make_shared<State>(name);
        s->OnEnter.Add([this, name] { log.push_back("enter " + name); });
        s->OnLeave.Add([this, name] { log.push_back("leave " + name); });
        return s;
    }
    // With the defaults a bridge is tested by Update and has neither block nor life time. It still
    // won't fire until a condition is added.
    static std::shared_ptr<StateBridge> bridge(const std::shared_ptr<State>& from,
                                               const std::shared_ptr<State>& to, bool autoproof = true,
                                               float block = 0, float life = 0)
    {
        return std::make_shared<StateBridge>(from, to, autoproof, block, life);
    }
    // Needed even for a bridge that should fire at once, because the condition built into each
    // bridge doesn't fire it alone.
    static void always(StateBridge& b)
    {
        b.AddCondition([](StateBridge&) { return true; });
    }
    // Advances the game clock in steps of 0.1 s and updates the machine after
    // each; returns the game time of the first step that left `from`.
    double runUntilLeft(StateMachine& m, const std::shared_ptr<State>& from, int maxSteps = 100)
    {
        for (int i = 0; i < maxSteps; ++i)
        {
            // The clock moves before the proof, so the first proof after a start at 0 sees 0.1 s.
            Time::Advance(0.1f);
            m.Update();
            // The result is a point in game time, not a duration; a test that starts later
            // subtracts its own start.
            if (m.CurrentState() != from)
                return Time::GameTime();
        }
        // Game time is never negative, so -1 can only mean that the state was not left.
        return -1.0;
    }

    std::vector<std::string> log;
};

TEST_F(StateMachineTest, FiringRunsLeaveTriggersChangeAndEnterInOrder)
{
    auto a = state("A"), b = state("B");
    StateMachine m(a);
    // On a switch by a bridge the handler gets the state being left, not the new one.
    m.StateChanged = [this](State& old) { log.push_back("changed from " + old.Name()); };
    auto ab = bridge(a, b);
    always(*ab);
    // AddBridge hangs the machine's own switch on the same trigger list. A trigger added before it
    // therefore runs before the change, and one added after it finds B already entered.
    ab->Triggers.Add([this](StateBridge&) { log.push_back("trigger before"); });
    m.AddBridge(ab);
    ab->Triggers.Add([this](StateBridge& fired)
                     { log.push_back("trigger after in " + fired.Target()->Name()); });
    EXPECT_TRUE(log.empty()) << "the start state is entered without events";

    m.Update();
    EXPECT_EQ(log, (std::vector<std::string>{"leave A", "trigger before", "changed from A", "enter B",
                                             "trigger after in B"}));
    EXPECT_EQ(m.CurrentState(), b);
}

TEST_F(StateMachineTest, AtMostOneTransitionPerProofAndTheFirstBridgeWins)
{
    auto a = state("A"), b = state("B"), c = state("C");
    StateMachine m(a);
    // The pointers in this list are gone after the loop, so the machine's share is what keeps the
    // bridges alive.
    for (auto& br : {bridge(a, b), bridge(a, c), bridge(b, c)})
    {
        always(*br);
        m.AddBridge(br);
    }
    // The bridge from B to C holds as well, but it has to wait for the next Update: one proof
    // makes one switch.
    m.Update();
    EXPECT_EQ(m.CurrentState(), b);
    m.Update();
    EXPECT_EQ(m.CurrentState(), c);
    EXPECT_EQ(std::count(log.begin(), log.end(), "enter C"), 1);
}

TEST_F(StateMachineTest, ABridgeWithOnlyTheBuiltInConditionNeverFiresByCondition)
{
    auto a = state("A"), b = state("B");
    StateMachine m(a);
    auto ab = bridge(a, b);
    m.AddBridge(ab);
    EXPECT_EQ(ab->ConditionDelegates().size(), 1u);
    EXPECT_TRUE(ab->ConditionDelegates()[0](*ab)) << "the built-in condition answers true";
    // Fifty steps are 5 s of game time, so it isn't just a matter of waiting longer.
    EXPECT_EQ(runUntilLeft(m, a, 50), -1.0);
    ab->AddCondition([](StateBridge&) { return false; });
    EXPECT_EQ(runUntilLeft(m, a, 5), -1.0) << "one false condition holds it";
    // SetConditions replaces the whole list, so the false condition is gone. The built-in one
    // stays only because it is passed in again.
    ab->SetConditions({ab->Conditions()[0], [](StateBridge&) { return true; }});
    EXPECT_EQ(ab->ConditionDelegates().size(), 2u);
    EXPECT_GT(runUntilLeft(m, a, 1), 0.0);
}

TEST_F(StateMachineTest, ABridgeFiresOnlyWhenEveryConditionHolds)
{
    const StateBridge::Condition yes = [](StateBridge&) { return true; };
    const StateBridge::Condition no = [](StateBridge&) { return false; };
    struct Case
    {
        const char* conditions;
        std::function<void(StateBridge&)> set;
        bool fires;
    };
    // The order matters in some rows: with false before true, a bridge that heeded only the last
    // answer would fire. An empty condition must keep the bridge shut, not end in a failed call.
    const Case cases[] = {
        {"built-in, true", [&](StateBridge& b) { b.AddCondition(yes); }, true},
        {"built-in, false", [&](StateBridge& b) { b.AddCondition(no); }, false},
        {"built-in, empty", [&](StateBridge& b) { b.AddCondition(nullptr); }, false},
        {"built-in, true, false",
         [&](StateBridge& b)
         {
             b.AddCondition(yes);
             b.AddCondition(no);
         },
         false},
        {"false, true (set)",
         [&](StateBridge& b) {
             b.SetConditions({no, yes});
         },
         false},
        {"false, true (set), true",
         [&](StateBridge& b)
         {
             b.SetConditions({no, yes});
             b.AddCondition(yes);
         },
         false},
        {"true, true (set)",
         [&](StateBridge& b) {
             b.SetConditions({yes, yes});
         },
         true},
        {"built-in, false, then built-in, true (set)",
         [&](StateBridge& b)
         {
             b.AddCondition(no);
             // The new list drops the false condition added just before, so this bridge fires.
             b.SetConditions({b.Conditions()[0], yes});
         },
         true},
    };
    for (const Case& c : cases)
    {
        // New states for each case, so no bridge from an earlier row is left on them.
        auto a = state("A"), b = state("B");
        StateMachine m(a);
        auto ab = bridge(a, b);
        c.set(*ab);
        m.AddBridge(ab);
        m.Update();
        EXPECT_EQ(m.CurrentState() == b, c.fires) << c.conditions;
    }
}

TEST_F(StateMachineTest, LifeTimeRunsOutAfterMoreThanItsSecondsTimesTheMultiplier)
{
    struct Case
    {
        float life, multiplier;
        double firesAt; // game time of the first proof past the life time
    };
    // The bridge fires at the first step where elapsed time x multiplier exceeds the life time.
    // For 1.05 at 2.0, 0.5 s gives 1.0 and holds, while 0.6 s gives 1.2 and fires. For 0.42 at
    // 0.5, 0.8 s gives 0.40 and 0.9 s gives 0.45.
    for (Case c :
         {Case{0.25f, 1.0f, 0.3}, Case{0.95f, 1.0f, 1.0}, Case{1.05f, 2.0f, 0.6}, Case{0.42f, 0.5f, 0.9}})
    {
        Time::Reset();
        auto a = state("A"), b = state("B");
        // No condition is added: a life time that runs out fires the bridge without one.
        auto ab = bridge(a, b, true, 0.0f, c.life);
        ab->SetTimeMultiplier(c.multiplier);
        StateMachine m;
        m.AddBridge(ab);
        m.SetStartState(a);
        EXPECT_NEAR(runUntilLeft(m, a), c.firesAt, 1e-4) << c.life << " x " << c.multiplier;
    }
}

TEST_F(StateMachineTest, BlockTimeHoldsAHoldingConditionBack)
{
    auto a = state("A"), b = state("B");
    // The proofs from 0.1 to 0.4 fall within the block of 0.45 s, so the one at 0.5 is the first
    // that can fire.
    auto ab = bridge(a, b, true, 0.45f);
    always(*ab);
    StateMachine m;
    m.AddBridge(ab);
    m.SetStartState(a);
    EXPECT_NEAR(runUntilLeft(m, a), 0.5, 1e-4);

    auto unblocked = bridge(b, a);
    always(*unblocked);
    m.AddBridge(unblocked);
    double entered = Time::GameTime();
    EXPECT_NEAR(runUntilLeft(m, b) - entered, 0.1, 1e-4) << "no block time: the first proof";

    ab->SetBlockTime(0.0f);
    EXPECT_EQ(ab->BlockTime(), 0.0f);
}

TEST_F(StateMachineTest, TheLifeCounterRestartsEvenWhileBlocked)
{
    auto a = state("A"), b = state("B");
    // The life time must be exceeded, not just reached, so 0.3 s at steps of 0.1 runs out on the
    // fourth proof. The block is long enough to swallow two such rounds.
    auto ab = bridge(a, b, true, 0.95f, 0.3f);
    StateMachine m;
    m.AddBridge(ab);
    m.SetStartState(a);
    // Life runs out at 0.4 and 0.8, both blocked; counting again from 0.8
    // it runs out at 1.2, not at the end of the block.
    EXPECT_NEAR(runUntilLeft(m, a), 1.2, 1e-4);
}

TEST_F(StateMachineTest, UpdateSkipsManualBridgesThatAnExplicitProofTests)
{
    auto a = state("A"), b = state("B");
    StateMachine m(a);
    auto manual = bridge(a, b, false);
    always(*manual);
    m.AddBridge(manual);
    for (int i = 0; i < 5; ++i)
        m.Update();
    EXPECT_EQ(m.CurrentState(), a);
    // With true, the proof leaves manual bridges out, as Update does; without an argument it tests
    // them too.
    a->proofStateChanges(true);
    EXPECT_EQ(m.CurrentState(), a);
    a->proofStateChanges();
    EXPECT_EQ(m.CurrentState(), b);
}

TEST_F(StateMachineTest, NothingTimedFiresWhileThePauseLasts)
{
    auto a = state("A"), b = state("B");
    StateMachine m;
    m.AddBridge(bridge(a, b, true, 0.0f, 0.25f));
    m.SetStartState(a);
    Time::SetTimeScale(0.0f);
    // The 5 s of steps would be twenty times the life time if they counted. The clock stands
    // still, so the bridge later fires at 0.3 as if there had been no pause.
    EXPECT_EQ(runUntilLeft(m, a, 50), -1.0);
    Time::SetTimeScale(1.0f);
    EXPECT_NEAR(runUntilLeft(m, a), 0.3, 1e-4) << "only game time counts";
}

TEST_F(StateMachineTest, StartAndSetStateRaiseWhatTheySay)
{
    auto a = state("A"), b = state("B");
    std::vector<std::string> changed;
    StateMachine m;
    m.StateChanged = [&](State& s) { changed.push_back(s.Name()); };
    m.SetStartState(a);
    EXPECT_EQ(changed, (std::vector<std::string>{"A"})) << "raised with the start state itself";
    // The second argument decides only whether StateChanged is raised; the enter event comes
    // either way.
    m.SetState(b, false);
    // Here the handler gets the new state, A, while a switch by a bridge passes the old one.
    m.SetState(a, true);
    EXPECT_EQ(changed, (std::vector<std::string>{"A", "A"}));
    EXPECT_EQ(log, (std::vector<std::string>{"enter A", "enter B", "enter A"})) << "no leave events";

    Time::Advance(0.2f);
    // B was entered before at time 0, so 0.2 shows that the creation time is set anew on each
    // entry.
    m.SetState(b, false);
    EXPECT_NEAR(b->CreationTime(), 0.2, 1e-6);
    EXPECT_EQ(b->ToString(), "[B]");
}

TEST_F(StateMachineTest, SetStartStateGivesTheBridgesFreshCounters)
{
    auto a = state("A"), b = state("B");
    auto ab = bridge(a, b, true, 0.0f, 0.25f);
    StateMachine m(a); // activated before the bridge existed
    m.AddBridge(ab);
    // These 0.4 s are already more than the life time of 0.25 s. With old counters the bridge
    // would fire on the first proof, 0.1 s after the start, and not after 0.3 s.
    Time::Advance(0.2f);
    Time::Advance(0.2f);
    m.SetStartState(a);
    EXPECT_NEAR(runUntilLeft(m, a) - 0.4, 0.3, 1e-4);
}

TEST_F(StateMachineTest, FindAndRemoveBridges)
{
    auto a = state("A"), b = state("B"), c = state("C");
    StateMachine m(a);
    auto ab = bridge(a, b), ac = bridge(a, c), ba = bridge(b, a);
    for (auto& br : {ab, ac, ba})
    {
        always(*br);
        m.AddBridge(br);
    }
    EXPECT_EQ(m.FindBridge(a.get(), c.get()), ac);
    // Direction counts: the bridge from A to C is no answer for C to A.
    EXPECT_EQ(m.FindBridge(c.get(), a.get()), nullptr);

    // Takes the bridge off its origin state as well as off the machine. If it stayed on A, the
    // next Update would go to B.
    m.RemoveBridge(ab);
    EXPECT_EQ(a->Bridges(), (std::vector<StateBridge*>{ac.get()}));
    EXPECT_EQ(m.Bridges().size(), 2u);
    m.Update();
    EXPECT_EQ(m.CurrentState(), c);

    m.SetState(a, false);
    m.AddBridge(ab); // back again: it must switch once, not twice
    int changes = 0;
    m.StateChanged = [&](State&) { ++changes; };
    // This empties only the state's own list. The bridge from A to C is no longer tested, and ab,
    // put back by hand, still has the machine's switch attached.
    a->RemoveBridges();
    a->addBridge(ab.get());
    m.Update();
    EXPECT_EQ(m.CurrentState(), b);
    EXPECT_EQ(changes, 1);

    m.RemoveAllBridges();
    EXPECT_TRUE(m.Bridges().empty());
    // The bridge from B to A was never fired, yet it too must be gone from its origin.
    EXPECT_TRUE(b->Bridges().empty());
}

TEST_F(StateMachineTest, BridgesAndMachinesMayEndInEitherOrder)
{
    auto a = state("A"), b = state("B");
    {
        auto ab = bridge(a, b);
        // The state keeps a plain pointer, so a bridge that ends without taking itself off would
        // leave it dangling.
        a->addBridge(ab.get());
    }
    EXPECT_TRUE(a->Bridges().empty()) << "a bridge takes itself off its origin";

    auto ab = bridge(a, b);
    always(*ab);
    {
        // The machine ends before the bridge, which the local pointer keeps alive, so the machine
        // has to take its switch off the bridge's triggers.
        StateMachine m(a);
        m.AddBridge(ab);
    }
    // The bridge is still on A and still fires, so A raises its leave event, but nothing enters B.
    a->proofStateChanges();
    EXPECT_EQ(log, (std::vector<std::string>{"leave A"})) << "the gone machine switches nothing";

    StateMachine original(a);
    original.AddBridge(ab);
    // A copy takes neither state nor bridges and starts empty; the bridges go on switching the
    // machine they were added to.
    StateMachine copy(original);
    EXPECT_EQ(copy.CurrentState(), nullptr);
    EXPECT_TRUE(copy.Bridges().empty());
}

} // namespace
} // namespace qg
