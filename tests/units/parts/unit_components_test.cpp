/*
 * Checks that the basic unit parts are registered by name and that a body's grid values can be set
 * from template text.
 */
#include "engine/assets/component_registry.h"
#include "units/parts/standing_object.h"
#include "units/parts/unit_components.h"

#include <gtest/gtest.h>

namespace qg
{
namespace
{

TEST(UnitComponents, TemplatesNameThePartsAndSetBodyValues)
{
    ComponentRegistry registry;
    RegisterUnitComponents(registry);
    for (const char* name :
         {"MonoHolder", "InteractiveObject", "StandingObject", "Spawnable", "SpritePicker"})
        EXPECT_TRUE(registry.Has(name)) << name;
    // The base pointer owns the part; body only borrows it and is valid while made lives.
    std::unique_ptr<Component> made = registry.Create("StandingObject");
    auto* body = dynamic_cast<StandingObject*>(made.get());
    ASSERT_NE(body, nullptr);
    EXPECT_TRUE(registry.SetValue(*body, "StandingObject", "gridRadius", "0.8"));
    EXPECT_TRUE(registry.SetValue(*body, "StandingObject", "gridRect", "1 2"));
    // The refused text must not disturb the 0.8 set before it, which is read back below.
    EXPECT_FALSE(registry.SetValue(*body, "StandingObject", "gridRadius", "wide"));
    EXPECT_FLOAT_EQ(body->gridRadius, 0.8f);
    EXPECT_EQ(body->gridRect, Vec2(1, 2));
}

} // namespace
} // namespace qg
