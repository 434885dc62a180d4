#include "engine/scene/singleton_component.h"

#include <gtest/gtest.h>

namespace qg
{
namespace
{

struct Manager : Component
{
};

TEST(FindOrCreateComponent, MakesOneFindsOneAndNeedsAWorld)
{
    Ref<Manager> instance;
    ASSERT_EQ(World::Current(), nullptr);
    EXPECT_EQ(FindOrCreateComponent(instance, "Manager", false), nullptr);

    World world;
    bool created = false;
    Manager* made = FindOrCreateComponent(instance, "Manager", false, &created);
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(created);
    EXPECT_EQ(made->GetGameObject()->Name(), "Manager");
    EXPECT_EQ(FindOrCreateComponent(instance, "Manager", false, &created), made);
    EXPECT_FALSE(created);

    world.LoadScene("Next");
    EXPECT_FALSE(instance) << "not kept across the load";
    Manager* placed = world.CreateObject("Placed")->AddComponent<Manager>();
    EXPECT_EQ(FindOrCreateComponent(instance, "Manager", true, &created), placed);
    EXPECT_FALSE(created);

    world.DestroyImmediate(placed->GetGameObject());
    Manager* kept = FindOrCreateComponent(instance, "Manager", true);
    world.LoadScene("Again");
    EXPECT_EQ(instance.Get(), kept);
}

} // namespace
} // namespace qg
