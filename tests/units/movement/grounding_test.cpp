/*
 * Runs two small worlds through the movement parts that settle objects on the ground. The first
 * test advances one simulated second and checks the resting height, the part's removal and a turn.
 * The second lets a single frame bend a decal's mesh to the terrain.
 */
#include "engine/render/components/mesh_renderer.h"
#include "engine/render/resources/mesh.h"
#include "units/movement/game_object_grounder.h"
#include "units/movement/grounded_object.h"
#include "units/unit_fixture.h"

namespace qg::test
{
namespace
{

using Grounding = UnitTest;

TEST_F(Grounding, GroundedObjectsLandOnceAndRotatorsTurn)
{
    GameObject* stone = world->CreateObject("Stone");
    stone->GetTransform().SetPosition(Vec3(3, 5, 4));
    stone->AddComponent<GroundedObject>();
    GameObject* wheel = world->CreateObject("Wheel");
    wheel->AddComponent<GameObjectRotation>();
    Frames(30, 1.0f / 30.0f);
    EXPECT_FLOAT_EQ(stone->GetTransform().Position().y, 0.0f);
    EXPECT_EQ(stone->GetComponent<GroundedObject>(), nullptr) << "it removes itself";
    // 30 frames of 1/30 s make one second, so the default turn is 45 degrees a second about local
    // z.
    EXPECT_NEAR(EulerAngles(wheel->GetTransform().LocalRotation()).z, 45.0f, 0.01f);
}

TEST_F(Grounding, DecalsTakeTheTerrainHeightBelowEveryVertex)
{
    auto flat = std::make_shared<Mesh>("Decal");
    flat->SetVertices({Vec3(-1, -1, 0), Vec3(1, -1, 0), Vec3(1, 1, 0), Vec3(-1, 1, 0)});
    flat->SetTriangles({0, 1, 2, 0, 2, 3});
    GameObject* decal = world->CreateObject("Decal");
    decal->GetTransform().SetPosition(Vec3(4, 3, 4));
    decal->GetTransform().SetRotation(EulerRotation(Vec3(-90, 0, 0))); // local z up
    auto* renderer = decal->AddComponent<MeshRenderer>();
    renderer->SetMesh(flat);
    decal->AddComponent<GameObjectGrounder>();
    Frame();
    const Mesh* own = renderer->GetMesh().get();
    ASSERT_NE(own, flat.get()) << "the shared mesh stays flat";
    EXPECT_EQ(flat->Vertices()[0].z, 0.0f);
    // The object stays at y 3 with local z up, so a vertex over ground at 0 needs local z -2.8 to
    // end at world height 0.2.
    for (const Vec3& v : own->Vertices())
        EXPECT_NEAR(decal->GetTransform().TransformPoint(v).y, 0.2f, 1e-4f);
}

} // namespace
} // namespace qg::test
