/*
 * Parses templates from inline XML and checks what comes out: collider settings, combined bounds
 * and logged errors. The first test then instantiates its template in the fixture's world and
 * casts a ray at the copy, following the settings from text to live collision. Each test fills its
 * own registry with the physics components before it parses.
 */
#include "physics_fixture.h"

#include "engine/assets/component_registry.h"
#include "engine/assets/resource_store.h"
#include "engine/assets/template_file.h"
#include "engine/core/log.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics_components.h"

namespace qg::test
{

using PhysicsTemplateTest = PhysicsTest;

TEST_F(PhysicsTemplateTest, TemplatesCarryCollidersWithTheirSettings)
{
    ComponentRegistry registry;
    RegisterPhysicsComponents(registry);
    ResourceStore store;
    auto unit = TemplateFile::Parse("Unit.xml", R"(
<Template>
  <Component type="CharacterController" center="0 1 0" radius="0.4" height="1.8"/>
  <Component type="CapsuleCollider" isTrigger="true" radius="1.5" height="4" direction="Z"/>
  <Object name="Floor">
    <Component type="MeshCollider" triangles="0 1 2" vertices="-1 0 -1  -1 0 1  1 0 1"/>
    <Component type="BoxCollider" center="0 -0.5 0" size="2 1 2"/>
  </Object>
</Template>)",
                                    "Units/Test", store, registry);
    ASSERT_TRUE(unit);
    auto* cc = unit->Root().GetComponent<CharacterController>();
    ASSERT_NE(cc, nullptr);
    EXPECT_FLOAT_EQ(cc->Radius(), 0.4f);
    EXPECT_FLOAT_EQ(cc->Height(), 1.8f);
    EXPECT_EQ(cc->Center(), Vec3(0, 1, 0));
    auto* zone = unit->Root().GetComponent<CapsuleCollider>();
    ASSERT_NE(zone, nullptr);
    EXPECT_TRUE(zone->IsTrigger());
    EXPECT_EQ(zone->Direction(), CapsuleCollider::Z);
    auto* mesh = unit->Root().GetTransform().Find("Floor")->GetGameObject()->GetComponent<MeshCollider>();
    ASSERT_TRUE(mesh && mesh->Mesh());
    // Nine numbers make three positions, whatever the spacing between them, and three indices make
    // one triangle.
    EXPECT_EQ(mesh->Mesh()->vertices.size(), 3u);
    EXPECT_EQ(mesh->Mesh()->indices.size(), 3u);

    // Bounds of the template: the controller and the box, not the trigger.
    auto bounds = unit->ColliderBounds();
    ASSERT_TRUE(bounds);
    // The box spans y = -0.5 ± 0.5, so the bottom is -1; the controller spans 1 ± 0.9, so the top
    // is 1.9. The trigger has radius 1.5 and lies along Z: centred on the origin, it would pull
    // the minimum down to -1.5.
    EXPECT_NEAR(bounds->min.y, -1.0f, 1e-5f);
    EXPECT_NEAR(bounds->max.y, 1.9f, 1e-5f);

    // An instance collides as its template says.
    GameObject* live = world->Instantiate(unit->Root(), Vec3(0, 0, 0), Quat(1, 0, 0, 0));
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({5, 1, 0}, {-1, 0, 0}, hit));
    EXPECT_EQ(hit.Object(), live);
    // Controller and trigger sit on the same object, so only the point tells which was hit: the
    // ray along y = 1 meets the controller at its radius, 0.4, after passing through the wider
    // trigger.
    EXPECT_NEAR(hit.point.x, 0.4f, 5e-3f);
}

// A bad collider value, a negative size among them, costs only itself: one
// error naming it, and the template stands.
TEST_F(PhysicsTemplateTest, BadValuesAreReportedAndTheTemplateStands)
{
    ComponentRegistry registry;
    RegisterPhysicsComponents(registry);
    ResourceStore store;
    struct Case
    {
        const char* component;
        const char* message;
    };
    const Case cases[] = {
        {R"(type="CapsuleCollider" direction="W")", "bad value \"W\" for CapsuleCollider.direction"},
        {R"(type="MeshCollider" triangles="0 1")", "bad value \"0 1\" for MeshCollider.triangles"},
        {R"(type="CapsuleCollider" radius="-0.5")", "bad value \"-0.5\" for CapsuleCollider.radius"},
        {R"(type="CharacterController" height="nan")", "bad value \"nan\" for CharacterController.height"},
        {R"(type="BoxCollider" size="1 -1 1")", "bad value \"1 -1 1\" for BoxCollider.size"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.component);
        // A new capture for each case keeps its count apart from the errors of the cases before
        // it.
        LogCapture capture;
        EXPECT_TRUE(TemplateFile::Parse("Bad.xml",
                                        std::string("<Template><Component ") + c.component + "/></Template>",
                                        "Units/Bad", store, registry));
        EXPECT_EQ(capture.Count(LogLevel::Error), 1);
        EXPECT_TRUE(capture.Contains(LogLevel::Error, std::string("Bad.xml:1: ") + c.message));
    }
}

} // namespace qg::test
