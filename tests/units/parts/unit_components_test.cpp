#include "engine/assets/component_registry.h"
#include "units/movement/moving_object.h"
#include "units/parts/unit_components.h"

#include <gtest/gtest.h>

namespace qg
{
namespace
{

TEST(UnitComponents, TemplatesSetBodyAndMovementValues)
{
    ComponentRegistry registry;
    RegisterUnitComponents(registry);
    for (const char* name :
         {"MonoHolder", "InteractiveObject", "StandingObject", "MovingObject", "PlayerMovingObject",
          "Spawnable", "SpritePicker", "GroundedObject", "GameObjectRotation", "GameObjectGrounder"})
        EXPECT_TRUE(registry.Has(name)) << name;
    std::unique_ptr<Component> made = registry.Create("PlayerMovingObject");
    auto* moving = dynamic_cast<MovingObject*>(made.get());
    ASSERT_NE(moving, nullptr);
    EXPECT_TRUE(registry.SetValue(*moving, "PlayerMovingObject", "gridRadius", "0.8"));
    EXPECT_TRUE(registry.SetValue(*moving, "PlayerMovingObject", "gridRect", "1 2"));
    EXPECT_TRUE(registry.SetValue(*moving, "PlayerMovingObject", "dashTime", "0.25"));
    EXPECT_TRUE(registry.SetValue(*moving, "PlayerMovingObject", "canBePushed", "false"));
    EXPECT_FALSE(registry.SetValue(*moving, "PlayerMovingObject", "maxBaseSpeed", "fast"));
    EXPECT_FLOAT_EQ(moving->gridRadius, 0.8f);
    EXPECT_EQ(moving->gridRect, Vec2(1, 2));
    EXPECT_FLOAT_EQ(moving->dashTime, 0.25f);
    EXPECT_FALSE(moving->canBePushed);
    EXPECT_FLOAT_EQ(moving->maxBaseSpeed, 5.0f);
}

} // namespace
} // namespace qg
