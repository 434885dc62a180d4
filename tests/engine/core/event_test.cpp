/*
 * Checks what an event keeps to when its handler list changes under a raise. The handlers are
 * lambdas that capture the event and local records by reference, so they can edit the event from
 * inside a call, and the records show afterwards which handlers ran and in what order.
 */
#include "engine/core/event.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace qg
{
namespace
{

TEST(Event, CallsHandlersInOrderWithTheArguments)
{
    Event<int, const std::string&> e;
    std::vector<std::string> calls;
    e.Add([&](int n, const std::string& s) { calls.push_back("a" + std::to_string(n) + s); });
    e += [&](int n, const std::string& s) { calls.push_back("b" + std::to_string(n) + s); };
    e.Raise(1, "x");
    e(2, "y");
    EXPECT_EQ(calls, (std::vector<std::string>{"a1x", "b1x", "a2y", "b2y"}));
}

TEST(Event, HandlerMayRemoveItselfOrOthersWhileRaised)
{
    Event<> e;
    std::vector<char> calls;
    HandlerId self = 0, later = 0;
    // The id reaches self only after Add returns, so the lambda has to capture it by reference to
    // see the real value when raised.
    self = e.Add(
        [&]
        {
            calls.push_back('a');
            e.Remove(self);
            e.Remove(later);
        });
    e.Add([&] { calls.push_back('b'); });
    later = e.Add([&] { calls.push_back('c'); });
    e.Raise();
    EXPECT_EQ(calls, (std::vector<char>{'a', 'b'})) << "a removed handler is not called later in the raise";
    e.Raise();
    EXPECT_EQ(calls, (std::vector<char>{'a', 'b', 'b'}));
    EXPECT_EQ(e.Count(), 1u);
}

TEST(Event, HandlerAddedWhileRaisedWaitsForTheNextRaise)
{
    Event<> e;
    int added = 0;
    e.Add([&] { e.Add([&] { ++added; }); });
    e.Raise();
    EXPECT_EQ(added, 0);
    e.Raise();
    EXPECT_EQ(added, 1);
}

TEST(Event, HandlerMayDestroyTheEventsOwner)
{
    struct Owner
    {
        Event<int> Changed;
    };
    auto owner = std::make_unique<Owner>();
    int seen = 0;
    owner->Changed.Add(
        [&](int v)
        {
            seen += v;
            owner.reset();
        });
    // Runs after the first handler has destroyed the owner and the event with it: 1 from the first
    // handler plus 10 * 1 from this one gives the 11 below.
    owner->Changed.Add([&](int v) { seen += 10 * v; });
    owner->Changed.Raise(1);
    EXPECT_EQ(owner, nullptr);
    EXPECT_EQ(seen, 11);
}

TEST(Event, ClearAndCopyLeaveNoHandlers)
{
    Event<> e;
    int calls = 0;
    e.Add([&] { ++calls; });
    Event<> copy(e);
    copy.Raise();
    EXPECT_EQ(calls, 0);
    e.Clear();
    e.Raise();
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(e.Empty());
}

} // namespace
} // namespace qg
