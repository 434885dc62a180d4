#include "engine/render/backend/mesh_sections.h"
#include "render_fixture.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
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

// Quads a large mesh is made of: a strip's quads have vertices of their own,
// so each is a piece.
constexpr int LARGE_QUADS = int(MeshSections::LARGE_MESH_TRIANGLES / 2);
constexpr int QUADS_PER_PIECE = int(MeshSections::LEAST_PIECE_TRIANGLES / 2);

TEST(MeshSections, ALargeMeshIsCutInPiecesInOrderEachWithTheBoxOfItsVertices)
{
    MeshSections sections;
    EXPECT_TRUE(sections.Of(*strip(LARGE_QUADS - 1)).empty()) << "not large: drawn whole";

    auto mesh = strip(LARGE_QUADS + QUADS_PER_PIECE / 2);
    const std::vector<MeshSection> parts = sections.Of(*mesh);
    ASSERT_EQ(parts.size(), size_t(LARGE_QUADS / QUADS_PER_PIECE + 1));
    uint32_t next = 0;
    for (const MeshSection& part : parts)
    {
        EXPECT_EQ(part.firstIndex, next);
        next += part.indexCount;
    }
    EXPECT_EQ(next, mesh->IndexCount());
    EXPECT_FLOAT_EQ(parts[1].bounds.min.x, float(QUADS_PER_PIECE));
    EXPECT_FLOAT_EQ(parts[1].bounds.max.x, float(QUADS_PER_PIECE * 2));
    EXPECT_FLOAT_EQ(parts.back().bounds.max.x, float(LARGE_QUADS + QUADS_PER_PIECE / 2));

    // A changed mesh is sectioned again; a forgotten one from scratch.
    std::vector<Vec3> raised = mesh->Vertices();
    for (Vec3& v : raised)
        v.y = 5.0f;
    mesh->SetVertices(std::move(raised));
    EXPECT_FLOAT_EQ(sections.Of(*mesh)[0].bounds.min.y, 5.0f);
    sections.Forget({mesh->Id()});
    EXPECT_EQ(sections.Of(*mesh).size(), parts.size());
}

// Quads along x from x = 0 sharing their sides' vertices, two triangles each.
std::shared_ptr<Mesh> sharedStrip(int quads)
{
    std::vector<Vec3> vertices;
    std::vector<uint32_t> indices;
    for (int q = 0; q <= quads; ++q)
        for (float z : {0.0f, 1.0f})
            vertices.emplace_back(float(q), 0.0f, z);
    for (uint32_t q = 0; q < uint32_t(quads); ++q)
        for (uint32_t corner : {0u, 2u, 3u, 0u, 3u, 1u})
            indices.push_back(2 * q + corner);
    auto mesh = std::make_shared<Mesh>("SharedStrip");
    mesh->SetVertices(std::move(vertices));
    mesh->SetTriangles(std::move(indices));
    mesh->RecalculateNormals();
    return mesh;
}

// Pieces of 40, 100, 10, 10 and 40 triangles merged 100 apart: each piece
// starts a section once the one before has the least a piece may have, a
// long piece is cut at the most, and the small last ones are joined.
TEST(MeshSections, PiecesOfAMergedMeshAreItsPiecesJoinedOrCutToSize)
{
    static_assert(MeshSections::LEAST_PIECE_TRIANGLES == 32 && MeshSections::MOST_PIECE_TRIANGLES == 64);
    Mesh merged("Merged");
    const int quads[] = {20, 50, 5, 5, 20};
    for (size_t i = 0; i < std::size(quads); ++i)
        merged.Append(*sharedStrip(quads[i]), glm::translate(Mat4(1.0f), Vec3(100.0f * float(i), 0, 0)));
    struct Expected
    {
        uint32_t firstTriangle, triangles;
        float minX, maxX;
    };
    const Expected expected[] = {
        {0, 40, 0, 20}, {40, 64, 100, 132}, {104, 36, 132, 150}, {140, 60, 200, 420}};
    MeshSections sections;
    const std::vector<MeshSection>& pieces = sections.PiecesOf(merged);
    ASSERT_EQ(pieces.size(), std::size(expected));
    for (size_t i = 0; i < pieces.size(); ++i)
    {
        EXPECT_EQ(pieces[i].firstIndex, expected[i].firstTriangle * 3) << i;
        EXPECT_EQ(pieces[i].indexCount, expected[i].triangles * 3) << i;
        EXPECT_FLOAT_EQ(pieces[i].bounds.min.x, expected[i].minX) << i;
        EXPECT_FLOAT_EQ(pieces[i].bounds.max.x, expected[i].maxX) << i;
    }
    EXPECT_TRUE(sections.Of(merged).empty()) << "too small to cut in long runs";

    merged.ReleaseGeometry();
    EXPECT_EQ(sections.PiecesOf(merged).size(), std::size(expected)) << "kept once the arrays went";
    EXPECT_TRUE(sections.PiecesOf(*sharedStrip(30)).empty()) << "a mesh of one section is drawn whole";
}

using MeshSectionsInView = RenderFixture;

// A long strip of water seen from above its start: only the runs in view
// are drawn, in one draw lit as the whole strip would be, one after another
// in the strip's order; a shadow caster of the same shape is drawn whole.
TEST_F(MeshSectionsInView, ALargeMeshDrawsOnlyItsRunsInViewAsTheWholeWould)
{
    AddCamera({20, 30, 0.5f}, {20, 0, 0.5f});
    constexpr int QUADS = LARGE_QUADS * 4;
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

    const DrawItem* drawnItem = nullptr;
    for (const DrawItem& item : null->Items())
        if (item.mesh == mesh.get())
        {
            EXPECT_EQ(drawnItem, nullptr) << "one draw for all its runs";
            drawnItem = &item;
        }
    ASSERT_NE(drawnItem, nullptr);
    EXPECT_EQ(drawnItem->pointLights[0], 0) << "lit as the whole strip";
    const std::span<const IndexRun> runs = drawnItem->runs;
    ASSERT_FALSE(runs.empty());
    EXPECT_EQ(runs.front().firstIndex, 0u) << "the strip's start lies in view";
    uint32_t drawn = 0;
    for (size_t i = 0; i < runs.size(); ++i)
    {
        EXPECT_GT(runs[i].indexCount, 0u);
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
    EXPECT_TRUE(null->Items()[0].runs.empty()) << "a caster is drawn whole";
}

} // namespace
} // namespace qg::test
