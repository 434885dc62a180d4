#include "engine/render/backend/mesh_sections.h"
#include "render_fixture.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace qg::test
{
namespace
{

// A strip of quads one unit wide along x, from x = 0, two triangles each.
std::shared_ptr<Mesh> strip(int quads)
{
    std::vector<Vec3> vertices;
    std::vector<uint32_t> indices;
    for (int q = 0; q < quads; ++q)
    {
        const auto v = uint32_t(vertices.size());
        for (float x : {float(q), float(q + 1)})
            for (float z : {0.0f, 1.0f})
                vertices.emplace_back(x, 0.0f, z);
        for (uint32_t corner : {0u, 1u, 3u, 0u, 3u, 2u})
            indices.push_back(v + corner);
    }
    auto mesh = std::make_shared<Mesh>("Strip");
    mesh->SetVertices(std::move(vertices));
    mesh->SetTriangles(std::move(indices));
    mesh->RecalculateNormals();
    return mesh;
}

constexpr int QUADS_PER_SECTION = int(MeshSections::TRIANGLES_PER_SECTION / 2);

TEST(MeshSections, RunsOfTrianglesInOrderEachWithTheBoxOfItsVertices)
{
    MeshSections sections;
    EXPECT_TRUE(sections.Of(*strip(QUADS_PER_SECTION)).empty()) << "one run: drawn whole";

    auto mesh = strip(QUADS_PER_SECTION * 2 + 10);
    const std::vector<MeshSection> parts = sections.Of(*mesh);
    ASSERT_EQ(parts.size(), 3u);
    uint32_t next = 0;
    for (const MeshSection& part : parts)
    {
        EXPECT_EQ(part.firstIndex, next);
        next += part.indexCount;
    }
    EXPECT_EQ(next, mesh->IndexCount());
    EXPECT_FLOAT_EQ(parts[1].bounds.min.x, float(QUADS_PER_SECTION));
    EXPECT_FLOAT_EQ(parts[1].bounds.max.x, float(QUADS_PER_SECTION * 2));
    EXPECT_FLOAT_EQ(parts[2].bounds.max.x, float(QUADS_PER_SECTION * 2 + 10));

    // A changed mesh is sectioned again; a forgotten one from scratch.
    std::vector<Vec3> raised = mesh->Vertices();
    for (Vec3& v : raised)
        v.y = 5.0f;
    mesh->SetVertices(std::move(raised));
    EXPECT_FLOAT_EQ(sections.Of(*mesh)[0].bounds.min.y, 5.0f);
    sections.Forget({mesh->Id()});
    EXPECT_EQ(sections.Of(*mesh).size(), 3u);
}

using MeshSectionsInView = RenderFixture;

// A long strip of water seen from above its start: only the runs in view
// are drawn, each as the whole strip would be, one after another in the
// strip's order; a shadow caster of the same shape is drawn whole.
TEST_F(MeshSectionsInView, ALargeMeshDrawsOnlyItsRunsInViewAsTheWholeWould)
{
    AddCamera({20, 30, 0.5f}, {20, 0, 0.5f});
    constexpr int QUADS = QUADS_PER_SECTION * 8;
    auto mesh = strip(QUADS);
    GameObject* o = world.CreateObject("Water");
    auto* water = o->AddComponent<MeshRenderer>();
    water->SetMesh(mesh);
    water->SetSharedMaterial(Material::Create("Custom/Water"));
    water->SetCastShadows(false);
    GameObject* light = world.CreateObject("Lamp");
    light->GetTransform().SetPosition({20, 2, 0});
    auto* lamp = light->AddComponent<Light>();
    lamp->type = LightType::Point;
    lamp->range = 10.0f;
    Frame();

    std::vector<DrawItem> runs;
    for (const DrawItem& item : null->Items())
        if (item.mesh == mesh.get())
            runs.push_back(item);
    ASSERT_FALSE(runs.empty());
    EXPECT_EQ(runs.front().firstIndex, 0u) << "the strip's start lies in view";
    uint32_t drawn = 0;
    for (size_t i = 0; i < runs.size(); ++i)
    {
        EXPECT_GT(runs[i].indexCount, 0u);
        EXPECT_EQ(runs[i].distance, runs[0].distance);
        EXPECT_EQ(runs[i].pointLights[0], 0) << "lit as the whole strip";
        EXPECT_TRUE(runs[i].model == runs[0].model);
        if (i > 0)
        {
            EXPECT_GT(runs[i].firstIndex, runs[i - 1].firstIndex + runs[i - 1].indexCount) << "runs apart";
        }
        drawn += runs[i].indexCount;
    }
    EXPECT_LT(drawn, mesh->IndexCount() / 2) << "most of the strip is out of view";
    EXPECT_EQ(null->Stats().triangles, int(drawn / 3));

    water->SetCastShadows(true);
    water->SetSharedMaterial(Material::Create("Diffuse"));
    Frame();
    ASSERT_EQ(null->Items().size(), 1u);
    EXPECT_EQ(null->Items()[0].indexCount, 0u) << "a caster is drawn whole";
}

} // namespace
} // namespace qg::test
