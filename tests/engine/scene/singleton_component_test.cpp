/*
 * Checks that FindOrCreateComponent returns the component it already knows, else one found in the
 * current world, else a new one, and returns null without a usable world. The caller's Ref carries
 * the instance between calls and empties when the component is destroyed.
 */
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
    // A world left current by another test would spoil the null result below.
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
    // Found by its type: the object's name differs from the one asked for.
    Manager* placed = world.CreateObject("Placed")->AddComponent<Manager>();
    EXPECT_EQ(FindOrCreateComponent(instance, "Manager", true, &created), placed);
    EXPECT_FALSE(created);

    world.DestroyImmediate(placed->GetGameObject());
    // With true the new object outlives the next load; the one made with false did not.
    Manager* kept = FindOrCreateComponent(instance, "Manager", true);
    world.LoadScene("Again");
    EXPECT_EQ(instance.Get(), kept);
}

// Asks for the manager when it goes, as the level driver resets the clock.
struct LateCaller : Component
{
    // Static, so that the test can read the results after the world has destroyed the component.
    static inline Ref<Manager>* instance = nullptr;
    static inline int asked = 0;
    static inline Manager* answer = nullptr;
    void OnDestroy() override
    {
        ++asked;
        answer = FindOrCreateComponent(*instance, "Manager", true);
    }
};

TEST(FindOrCreateComponent, MakesNothingInAWorldBeingTornDown)
{
    Ref<Manager> instance;
    LateCaller::instance = &instance;
    {
        World world;
        // Made first, so it goes first.
        FindOrCreateComponent(instance, "Manager", true);
        world.CreateObject("Driver")->AddComponent<LateCaller>();
    }
    // answer starts as null, so this count is what proves that the hook ran.
    EXPECT_EQ(LateCaller::asked, 1);
    EXPECT_EQ(LateCaller::answer, nullptr);
}

} // namespace
} // namespace qg
