#pragma once

#include "core/context/game_context.h"
#include "core/context/level_context.h"
#include "core/context/scope.h"
#include "engine/scene/world.h"

namespace qg::test
{

// A game and a level context attached to a test's world while it lives;
// end it before the world.
class TestScope
{
public:
    explicit TestScope(World& world) : world(world)
    {
        AttachGameContext(world, &game);
        AttachLevelContext(world, &level);
    }
    ~TestScope()
    {
        AttachLevelContext(world, nullptr);
        AttachGameContext(world, nullptr);
    }
    TestScope(const TestScope&) = delete;
    TestScope& operator=(const TestScope&) = delete;

    GameContext game;
    LevelContext level{&game};

private:
    World& world;
};

} // namespace qg::test
