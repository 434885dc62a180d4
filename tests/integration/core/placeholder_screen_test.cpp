#include "game/placeholder_screen.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

#include <gtest/gtest.h>

namespace qg
{
namespace
{

// Every visit of a stand-in screen draws through one render system, which
// goes with the screen.
TEST(PlaceholderScreen, EachVisitTakesItsDrawingAlongWhenItGoes)
{
    World world;
    const size_t before = world.SystemCount();
    for (int visit = 0; visit < 3; ++visit)
    {
        GameObject* object = world.CreateObject("Forge");
        object->AddComponent<PlaceholderScreen>()->screenName = "Forge";
        world.Step(1.0f / 30.0f);
        EXPECT_EQ(world.SystemCount(), before + 1);
        world.Destroy(object);
        world.Step(1.0f / 30.0f);
        EXPECT_EQ(world.SystemCount(), before) << "visit " << visit;
    }
}

} // namespace
} // namespace qg
