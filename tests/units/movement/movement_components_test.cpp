/*
 * Checks that the movement parts can be built by name and filled from template text. Registration
 * has to come first, since creating a part and setting its fields both go through the registry's
 * names.
 */
#include "engine/assets/component_registry.h"
#include "units/movement/movement_components.h"
#include "units/movement/moving_object.h"

#include <gtest/gtest.h>

namespace qg
{
namespace
{

TEST(MovementComponents, TemplatesSetBodyAndMovementValues)
{
    ComponentRegistry registry;
    RegisterMovementComponents(registry);
    for (const char* name : {"MovingObject", "GroundedObject", "GameObjectRotation", "GameObjectGrounder"})
        EXPECT_TRUE(registry.Has(name)) << name;
    // The registry hands back an owning base pointer; the cast below borrows from it, so made must
    // outlive moving.
    std::unique_ptr<Component> made = registry.Create("MovingObject");
    auto* moving = dynamic_cast<MovingObject*>(made.get());
    ASSERT_NE(moving, nullptr);
    EXPECT_TRUE(registry.SetValue(*moving, "MovingObject", "gridRadius", "0.8"));
    EXPECT_TRUE(registry.SetValue(*moving, "MovingObject", "gridRect", "1 2"));
    EXPECT_TRUE(registry.SetValue(*moving, "MovingObject", "dashTime", "0.25"));
    EXPECT_TRUE(registry.SetValue(*moving, "MovingObject", "canBePushed", "false"));
    // Text that is no number is refused, and the field keeps its default of 5, checked at the end.
    EXPECT_FALSE(registry.SetValue(*moving, "MovingObject", "maxBaseSpeed", "fast"));
    EXPECT_FLOAT_EQ(moving->gridRadius, 0.8f);
    EXPECT_EQ(moving->gridRect, Vec2(1, 2));
    EXPECT_FLOAT_EQ(moving->dashTime, 0.25f);
    EXPECT_FALSE(moving->canBePushed);
    EXPECT_FLOAT_EQ(moving->maxBaseSpeed, 5.0f);
}

} // namespace
} // namespace qg
