/*
 * Checks how objects are found by type. A level context answers from its own objects first and
 * then asks its game context, and a component reaches the innermost context attached to its world.
 * A context either refers to an object, asks a getter for it, or owns it.
 */
#include "core/context/context.h"
#include "core/context/game_context.h"
#include "core/context/level_context.h"
#include "core/context/scope.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

#include <gtest/gtest.h>

namespace qg
{
namespace
{

struct Clock
{
    int now = 0;
};
struct Counter
{
    explicit Counter(int& alive) : alive(alive) { ++alive; }
    ~Counter() { --alive; }
    int& alive;
};
struct Probe : Component
{
    QG_COMPONENT(Probe)
};
class Declared; // only declared, as the earlier folders' interfaces often are

TEST(Context, GetLogsAMissingObjectOncePerCallSiteFindSaysItMayBeAbsent)
{
    LogCapture log;
    GameContext game;
    // The lambda gives both asks the same call site. Two Get calls written on separate lines would
    // be two sites, each with its own error.
    auto ask = [&] { return game.Get<Clock>(); };
    EXPECT_EQ(ask(), nullptr);
    EXPECT_EQ(ask(), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "No Clock in the game context (asked at "));
    EXPECT_TRUE(log.Contains("context_test.cpp:"));

    log.Clear();
    EXPECT_FALSE(game.Find<Clock>());
    EXPECT_FALSE(game.Find<Declared>());
    EXPECT_EQ(log.Count(LogLevel::Error), 0);

    Clock clock;
    game.Provide(clock);
    EXPECT_EQ(ask(), &clock);
    EXPECT_EQ(game.Find<Clock>().Get(), &clock);
    game.Withdraw<Clock>();
    EXPECT_FALSE(game.Find<Clock>());
}

TEST(Context, TheLevelAnswersFirstThenTheGameAndAGetterThatReadsNullFallsThrough)
{
    GameContext game;
    LevelContext level(&game);
    Clock gameClock, levelClock;
    game.Provide(gameClock);
    EXPECT_EQ(level.Find<Clock>().Get(), &gameClock);

    Clock* current = nullptr;
    // The getter runs at each lookup, not once when it is provided, so the change of current below
    // is seen without providing again.
    level.ProvideBy<Clock>([&] { return current; });
    EXPECT_EQ(level.Find<Clock>().Get(), &gameClock);
    current = &levelClock;
    EXPECT_EQ(level.Find<Clock>().Get(), &levelClock);
    EXPECT_EQ(game.Find<Clock>().Get(), &gameClock);
}

TEST(Context, OwnedObjectsLiveExactlyAsLongAsTheContext)
{
    int alive = 0;
    {
        LevelContext level(nullptr);
        // Own takes over the pointer and returns a reference, which is valid only until the block
        // ends and the context destroys the counter.
        Counter& counter = level.Own(std::make_unique<Counter>(alive));
        EXPECT_EQ(level.Find<Counter>().Get(), &counter);
        EXPECT_EQ(alive, 1);
    }
    EXPECT_EQ(alive, 0);
}

TEST(Scope, APartSeesTheLevelWhileItIsAttachedThenTheGameThenNothing)
{
    World world;
    GameObject* object = world.CreateObject("Part");
    Component& part = *object->AddComponent<Probe>();
    EXPECT_EQ(ScopeOf(part).ScopeName(), "detached");

    GameContext game;
    AttachGameContext(world, &game);
    EXPECT_EQ(&ScopeOf(part), &game);
    EXPECT_EQ(AttachedGameContext(world), &game);
    {
        LevelContext level(AttachedGameContext(world));
        AttachLevelContext(world, &level);
        EXPECT_EQ(&ScopeOf(part), &level);
        // The world was given a pointer to a local context, so it has to be detached before the
        // block ends.
        AttachLevelContext(world, nullptr);
    }
    EXPECT_EQ(&ScopeOf(part), &game);
    AttachGameContext(world, nullptr);
    EXPECT_EQ(ScopeOf(&world).ScopeName(), "detached");
}

} // namespace
} // namespace qg
