#include "engine/assets/component_registry.h"
#include "engine/assets/resource_store.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/backend/render_types.h"
#include "engine/render/components/light.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/render/components/particle_system.h"
#include "engine/render/components/primitive_mesh.h"
#include "engine/render/components/skinned_mesh_renderer.h"
#include "engine/render/gpu/texture.h"
#include "engine/render/resources/material.h"
#include "engine/scene/world.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace qg
{
namespace
{

// Registers the render components on the first call only, since the registry is one instance for
// the whole process and more than one test asks for it.
ComponentRegistry& registry()
{
    static bool done = false;
    if (!done)
        RegisterRenderComponents(ComponentRegistry::Instance());
    done = true;
    return ComponentRegistry::Instance();
}

TEST(RenderTypes, RenderersTakePrimitiveColourShaderAndSwitchesFromFiles)
{
    ComponentRegistry& r = registry();
    auto c = r.Create("MeshRenderer");
    ASSERT_TRUE(c);
    auto& mr = static_cast<MeshRenderer&>(*c);
    EXPECT_TRUE(r.SetValue(mr, "MeshRenderer", "primitive", "capsule"));
    EXPECT_TRUE(r.SetValue(mr, "MeshRenderer", "color", "1 0 0"));
    EXPECT_TRUE(r.SetValue(mr, "MeshRenderer", "shader", "Outlined/Silhouetted Diffuse"));
    EXPECT_TRUE(r.SetValue(mr, "MeshRenderer", "outlineColor", "0 0 0 1"));
    EXPECT_TRUE(r.SetValue(mr, "MeshRenderer", "castShadows", "false"));
    EXPECT_TRUE(r.SetValue(mr, "MeshRenderer", "static", "true"));
    // Equal as pointers: the renderer uses the shared capsule itself, not a copy of it.
    EXPECT_EQ(mr.GetMesh(), PrimitiveMesh(PrimitiveType::Capsule));
    EXPECT_EQ(mr.SharedMaterial()->GetShader().Name(), "Outlined/Silhouetted Diffuse");
    // Three numbers are enough for a colour. It was set before the shader and outlasts the change
    // of shader.
    EXPECT_EQ(mr.SharedMaterial()->GetMainColor(), Color::Red());
    EXPECT_FALSE(mr.CastShadows());
    EXPECT_TRUE(mr.IsStatic());

    LogCapture log;
    // A refused value returns false and leaves the component as it was, so the shader set earlier
    // is still in place below.
    EXPECT_FALSE(r.SetValue(mr, "MeshRenderer", "primitive", "teapot"));
    EXPECT_FALSE(r.SetValue(mr, "MeshRenderer", "shader", "Nope/Nothing"));
    EXPECT_EQ(mr.SharedMaterial()->GetShader().Name(), "Outlined/Silhouetted Diffuse");
}

TEST(RenderTypes, LightsParticlesAndCamerasByName)
{
    ComponentRegistry& r = registry();
    auto l = r.Create("Light");
    EXPECT_TRUE(r.SetValue(*l, "Light", "lightType", "Point"));
    EXPECT_TRUE(r.SetValue(*l, "Light", "intensity", "2.5"));
    // A light type that is not known is refused, and the light stays the Point it was.
    EXPECT_FALSE(r.SetValue(*l, "Light", "lightType", "Spot"));
    EXPECT_EQ(static_cast<Light&>(*l).type, LightType::Point);
    EXPECT_EQ(static_cast<Light&>(*l).intensity, 2.5f);

    auto p = r.Create("ParticleSystem");
    EXPECT_TRUE(r.SetValue(*p, "ParticleSystem", "startColor", "1 1 0 0.5"));
    // A burst is written as its time and then its count, so this is one burst of 8 particles.
    EXPECT_TRUE(r.SetValue(*p, "ParticleSystem", "burst", "0.2 8"));
    EXPECT_TRUE(r.SetValue(*p, "ParticleSystem", "shader", "Particles/Additive"));
    auto& ps = static_cast<ParticleSystem&>(*p);
    EXPECT_EQ(ps.startColor, Color(1, 1, 0, 0.5f));
    ASSERT_EQ(ps.bursts.size(), 1u);
    EXPECT_EQ(ps.bursts[0].count, 8);
    EXPECT_EQ(ps.DrawMaterial()->GetShader().blend, BlendMode::Additive);

    for (const char* type : {"Camera", "SkinnedMeshRenderer", "WeaponTrail", "VignetteEffect"})
        EXPECT_TRUE(r.Has(type)) << type;
}

// Gives each test a store over a fresh data directory with one whole material file and one that
// breaks off inside its first tag.
class RenderResources : public ::testing::Test
{
protected:
    RenderResources()
    {
        dir = std::filesystem::temp_directory_path() / "quellgrim-render-resources";
        // The directory's name is fixed, so files left by a run that ended before the destructor
        // are cleared first.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir / "materials/Terrain");
        // The stream is a temporary, closed at the end of the statement, so the file is complete
        // before a test loads it. No picture is written for DesertAtlas and the Float has no name;
        // the material test relies on both.
        std::ofstream(dir / "materials/Terrain/Desert.xml")
            << "<Material shader=\"Terrain/GroundShaderAO\">"
               "<Color name=\"_Color\" value=\"0.5 0.5 0.5\"/>"
               "<Texture name=\"_MainTex\" path=\"Terrain/DesertAtlas\" offset=\"0.25 0\"/>"
               "<Float name=\"\" value=\"1\"/></Material>";
        std::ofstream(dir / "materials/Terrain/Broken.xml") << "<Material";
        store.SetDataDir(dir);
        RegisterRenderResources(store);
    }
    ~RenderResources() override { std::filesystem::remove_all(dir); }
    std::filesystem::path dir;
    ResourceStore store;
};

TEST_F(RenderResources, MaterialFilesNameTheirShaderValuesAndTextures)
{
    LogCapture log;
    auto m = store.Load<Material>("Terrain/Desert");
    ASSERT_TRUE(m);
    EXPECT_EQ(m->GetShader().Name(), "Terrain/GroundShaderAO");
    EXPECT_EQ(m->GetMainColor(), Color(0.5f, 0.5f, 0.5f));
    ASSERT_TRUE(m->MainTexture()) << "a missing picture stands in";
    EXPECT_EQ(m->MainTexture()->Width(), 256);
    EXPECT_EQ(m->MainTextureOffset(), Vec2(0.25f, 0));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Terrain/Desert")) << "the unnamed float is reported";

    EXPECT_FALSE(store.Load<Material>("Terrain/Broken"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Terrain/Broken"));
}

TEST_F(RenderResources, StandInsForMissingMaterialsTexturesAndMeshes)
{
    auto m = store.Load<Material>("Models/Nothing");
    ASSERT_TRUE(m);
    EXPECT_EQ(m->GetShader().Name(), "VertexLit");
    EXPECT_EQ(store.Load<Mesh>("Primitives/Sphere"), PrimitiveMesh(PrimitiveType::Sphere));
    // A path under Primitives finds the shared built-in mesh, while this one, with no file behind
    // it, falls back to the box.
    EXPECT_EQ(store.Load<Mesh>("Models/Rock"), PrimitiveMesh(PrimitiveType::Box));
    auto t = store.Load<Texture>("Story/Intro1");
    ASSERT_TRUE(t);
    EXPECT_EQ(t->Name(), "Story/Intro1");
}

TEST(SkinnedMeshRenderer, PartsBecomeBonesOfOneMeshThatFollowsThem)
{
    World world;
    GameObject* unit = world.CreateObject("Unit");
    GameObject* body = world.CreateObject("Body", &unit->GetTransform());
    GameObject* arm = world.CreateObject("Arm", &unit->GetTransform());
    arm->GetTransform().SetLocalPosition({1, 0, 0});
    AddPrimitiveRenderer(*body, PrimitiveType::Box, Color::Red());
    AddPrimitiveRenderer(*arm, PrimitiveType::Box, Color::Blue());
    auto* skin = unit->AddComponent<SkinnedMeshRenderer>();
    // Both parts go into one mesh, and the body's own renderer is off afterwards, so it is not
    // drawn twice. The parts' colours move into the vertices, so the one material has to be white
    // to leave them unchanged.
    EXPECT_EQ(skin->CombineChildren(), 2);
    EXPECT_FALSE(body->GetComponent<MeshRenderer>()->Enabled());
    EXPECT_EQ(skin->SharedMaterial()->GetMainColor(), Color::White());
    const Mesh* mesh = skin->DrawMesh();
    // A box has 24 vertices, four for each of its six faces, so the arm's begin at index 24.
    ASSERT_EQ(mesh->VertexCount(), 48u);
    EXPECT_EQ(skin->GetMesh()->Colors()[0], Color::Red());
    EXPECT_EQ(skin->GetMesh()->Colors()[24], Color::Blue());
    // The arm's centre at x = 1 plus half a unit box gives 1.5; moved to x = 3 below, it gives
    // 3.5.
    EXPECT_NEAR(mesh->GetBounds().max.x, 1.5f, 1e-5f);

    // Moving a bone moves its vertices in the next frame's mesh.
    arm->GetTransform().SetLocalPosition({3, 0, 0});
    Time::Advance(1.0f / 30);
    EXPECT_NEAR(skin->DrawMesh()->GetBounds().max.x, 3.5f, 1e-5f);
    // With an identity matrix the skinned positions are drawn just as they stand in the mesh, so
    // its bounds are where the unit appears.
    EXPECT_EQ(skin->DrawMatrix(), Mat4(1.0f));
}

TEST(SkinnedMeshRenderer, OutfitsShareOnePartSetAndAMirroredModelKeepsItsOutsideFacing)
{
    World world;
    GameObject* unit = world.CreateObject("Unit");
    GameObject* body = world.CreateObject("Body", &unit->GetTransform());
    AddPrimitiveRenderer(*body, PrimitiveType::Box, Color::Red());
    GameObject* outfits[2] = {world.CreateObject("A", &unit->GetTransform()),
                              world.CreateObject("B", &unit->GetTransform())};
    SkinnedMeshRenderer* skins[2];
    for (int i = 0; i < 2; ++i)
    {
        skins[i] = outfits[i]->AddComponent<SkinnedMeshRenderer>();
        // The outfits have no parts below them, so each is pointed at the unit, where the body is.
        skins[i]->parts.Reset(unit);
        EXPECT_EQ(skins[i]->CombineChildren(), 1);
    }
    EXPECT_EQ(skins[1]->GetMesh(), skins[0]->GetMesh()) << "the second shares what the first merged";
    // Only the mesh is shared: each outfit keeps a material of its own, so changing one leaves the
    // other's look alone.
    EXPECT_NE(skins[1]->SharedMaterial(), skins[0]->SharedMaterial());
    EXPECT_EQ(skins[1]->DrawMesh()->VertexCount(), 24u);

    // A triangle's face normal (its winding) agrees with its vertex normals.
    auto outward = [](const Mesh& m)
    {
        const auto& v = m.Vertices();
        const auto& t = m.Triangles();
        Vec3 face = glm::cross(v[t[1]] - v[t[0]], v[t[2]] - v[t[0]]);
        return glm::dot(face, m.Normals()[t[0]]);
    };
    const float before = outward(*skins[0]->DrawMesh());
    // Mirroring x reverses a triangle's winding: (0,0,0), (1,0,0), (0,1,0) has its face normal
    // along +z, but with the second corner at (-1,0,0) it points along -z, while a vertex normal
    // along z stays put. Unless the index order is swapped too, the sign of outward flips.
    unit->GetTransform().SetLocalScale({-1, 1, 1});
    Time::Advance(1.0f / 30);
    const float after = outward(*skins[0]->DrawMesh());
    // The product is positive when both signs agree, so the check holds whichever winding counts
    // as outside.
    EXPECT_GT(before * after, 0.0f) << "the winding turned with the mirror";
}

} // namespace
} // namespace qg
