#include "engine/render/components/primitive_mesh.h"
#include "engine/render/resources/mesh.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace qg
{
namespace
{

// Four ground nodes (low x low z, high x low z, low x high z, high x high z)
// joined as the terrain joins them.
Mesh groundQuad(float h3 = 0.0f)
{
    Mesh m;
    m.SetVertices({{0, 0, 0}, {4, 0, 0}, {0, 0, 4}, {4, h3, 4}});
    m.SetTriangles({1, 0, 3, 2, 3, 0});
    return m;
}

TEST(Mesh, RecalculatedNormalsOfGroundPointUp)
{
    Mesh m = groundQuad();
    m.RecalculateNormals();
    ASSERT_EQ(m.Normals().size(), 4u);
    for (const Vec3& n : m.Normals())
        EXPECT_NEAR(n.y, 1.0f, 1e-5f);

    // A raised corner tilts the normals away from it.
    Mesh tilted = groundQuad(2.0f);
    tilted.RecalculateNormals();
    EXPECT_LT(tilted.Normals()[3].x, 0.0f);
    EXPECT_LT(tilted.Normals()[3].z, 0.0f);
}

TEST(Mesh, BoundsFollowVerticesAndChangesMoveTheVersion)
{
    Mesh m = groundQuad(2.0f);
    EXPECT_EQ(m.GetBounds().min, Vec3(0, 0, 0));
    EXPECT_EQ(m.GetBounds().max, Vec3(4, 2, 4));
    uint64_t v = m.Version();
    m.SetColors(std::vector<Color>(4, Color::Red()));
    EXPECT_GT(m.Version(), v);
}

TEST(Mesh, ConsistencyCatchesMismatchedArraysAndIndices)
{
    struct Case
    {
        const char* what;
        void (*change)(Mesh&);
        bool consistent;
    };
    const Case cases[] = {
        {"as built", [](Mesh&) {}, true},
        {"index past the vertices",
         [](Mesh& m) {
             m.SetTriangles({0, 1, 4});
         },
         false},
        {"indices not in threes",
         [](Mesh& m) {
             m.SetTriangles({0, 1});
         },
         false},
        {"short normals",
         [](Mesh& m) {
             m.SetNormals({{0, 1, 0}});
         },
         false},
        {"fourth coordinate set full", [](Mesh& m) { m.SetUv(3, std::vector<Vec2>(4)); }, true},
        {"third coordinate set short", [](Mesh& m) { m.SetUv(2, std::vector<Vec2>(3)); }, false},
        {"colours for every vertex", [](Mesh& m) { m.SetColors(std::vector<Color>(4)); }, true},
    };
    for (const Case& c : cases)
    {
        Mesh m = groundQuad();
        c.change(m);
        EXPECT_EQ(m.IsConsistent(), c.consistent) << c.what;
    }
}

TEST(Mesh, AppendPlacesGeometryAndKeepsChannelsAligned)
{
    Mesh a = groundQuad();
    a.SetUv(1, std::vector<Vec2>(4, Vec2(0.5f)));
    Mesh b = groundQuad();
    b.SetColors(std::vector<Color>(4, Color::Red()));

    Mesh merged;
    merged.Append(a, Mat4(1.0f));
    merged.Append(b, glm::translate(Mat4(1.0f), Vec3(10, 0, 0)));
    ASSERT_TRUE(merged.IsConsistent());
    EXPECT_EQ(merged.VertexCount(), 8u);
    EXPECT_EQ(merged.Triangles()[6], 5u); // b's first index, moved past a's vertices
    EXPECT_EQ(merged.Vertices()[4], Vec3(10, 0, 0));
    EXPECT_EQ(merged.Uv(1)[0], Vec2(0.5f));
    EXPECT_EQ(merged.Uv(1)[4], Vec2(0.0f));
    EXPECT_EQ(merged.Colors()[0], Color::White());
    EXPECT_EQ(merged.Colors()[4], Color::Red());
    EXPECT_EQ(merged.GetBounds().max.x, 14.0f);
}

// Room reserved for a run of appends takes every array they fill, a tint's
// colours included, and only those: none of them moves while they come.
TEST(Mesh, ReservedRoomHoldsTheAppendsThatFollow)
{
    Mesh a = groundQuad();
    a.SetUv(1, std::vector<Vec2>(4, Vec2(0.5f)));
    Mesh b = groundQuad();
    const Color tint = Color::Red();

    Mesh merged;
    Mesh::Appends appends;
    appends.Add(a);
    appends.Add(b, tint);
    merged.Reserve(appends);
    const Vec3* vertices = merged.Vertices().data();
    const Color* colors = merged.Colors().data();
    const Vec2* uvs = merged.Uv(1).data();
    const uint32_t* indices = merged.Triangles().data();
    merged.Append(a, Mat4(1.0f));
    merged.Append(b, glm::translate(Mat4(1.0f), Vec3(10, 0, 0)), tint);

    ASSERT_TRUE(merged.IsConsistent());
    EXPECT_EQ(merged.Vertices().data(), vertices);
    EXPECT_EQ(merged.Colors().data(), colors);
    EXPECT_EQ(merged.Uv(1).data(), uvs);
    EXPECT_EQ(merged.Triangles().data(), indices);
    EXPECT_EQ(merged.Colors()[4], Color::Red());
    EXPECT_EQ(merged.Uv(2).capacity(), 0u) << "no piece has it";
}

// Simpler triangles draw with only the vertices they use, the vertices' own
// values carried; they stay while only values change and go with other
// triangles or another number of vertices. A low-detail mesh comes first.
TEST(Mesh, SimplerTrianglesAppendOnlyTheVerticesTheyUse)
{
    Mesh strip; // three quads along x, the middle column of vertices left out by the simpler triangles
    strip.SetVertices({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {0, 0, 1}, {1, 0, 1}, {2, 0, 1}});
    strip.SetTriangles({4, 3, 1, 0, 1, 3, 5, 4, 2, 1, 2, 4});
    strip.SetColors(
        {Color::Red(), Color::Green(), Color::Blue(), Color::Red(), Color::Green(), Color::Blue()});
    const auto simpler =
        std::make_shared<const std::vector<uint32_t>>(std::vector<uint32_t>{5, 3, 2, 0, 2, 3});
    strip.SetSimplerTriangles(simpler);

    Mesh merged;
    EXPECT_EQ(merged.AppendSimpler(strip, glm::translate(Mat4(1.0f), Vec3(0, 1, 0))), 4u);
    ASSERT_TRUE(merged.IsConsistent());
    EXPECT_EQ(merged.Vertices(), (std::vector<Vec3>{{0, 1, 0}, {2, 1, 0}, {0, 1, 1}, {2, 1, 1}}));
    EXPECT_EQ(merged.Triangles(), (std::vector<uint32_t>{3, 2, 1, 0, 1, 2}));
    EXPECT_EQ(merged.Colors()[1], Color::Blue());
    EXPECT_EQ(merged.GetBounds().max, Vec3(2, 1, 1));

    Mesh copy = strip;
    copy.SetVertices(std::vector<Vec3>(6, Vec3(3.0f)));
    copy.SetUv(0, std::vector<Vec2>(6, Vec2(0.5f)));
    copy.RecalculateNormals();
    EXPECT_EQ(copy.SimplerTriangles(), simpler) << "values changed, not the vertices' number";
    copy.SetVertices(std::vector<Vec3>(5, Vec3(3.0f)));
    EXPECT_EQ(copy.SimplerTriangles(), nullptr);
    copy = strip;
    copy.SetTriangles({0, 1, 3});
    EXPECT_EQ(copy.SimplerTriangles(), nullptr);

    // An index past the vertices draws the whole mesh.
    Mesh broken = strip;
    broken.SetSimplerTriangles(std::make_shared<const std::vector<uint32_t>>(std::vector<uint32_t>{0, 1, 9}));
    Mesh whole;
    EXPECT_EQ(whole.AppendSimpler(broken, Mat4(1.0f)), 6u);
    EXPECT_EQ(whole.IndexCount(), 12u);

    Mesh low = groundQuad();
    strip.SetLowDetail(std::make_shared<const Mesh>(low));
    Mesh fromLow;
    EXPECT_EQ(fromLow.AppendSimpler(strip, Mat4(1.0f)), 4u);
    EXPECT_EQ(fromLow.Vertices(), low.Vertices());
}

// Every face of the closed primitives and of their simpler shapes winds
// clockwise seen from outside: its face normal points away from the centre,
// and agrees with the vertex normals.
TEST(PrimitiveMesh, ClosedPrimitivesFaceOutwards)
{
    for (PrimitiveType type : {PrimitiveType::Box, PrimitiveType::Sphere, PrimitiveType::Capsule,
                               PrimitiveType::Cylinder, PrimitiveType::Cone})
    {
        const auto built = BuildPrimitiveMesh(type);
        for (const Mesh* mesh :
             {static_cast<const Mesh*>(built.get()), PrimitiveMesh(type)->LowDetail().get()})
        {
            if (!mesh)
                continue;
            SCOPED_TRACE(std::string(PrimitiveTypeName(type)) + " " + mesh->Name());
            ASSERT_TRUE(mesh->IsConsistent());
            ASSERT_GT(mesh->IndexCount(), 0u);
            const auto& v = mesh->Vertices();
            const auto& t = mesh->Triangles();
            int inward = 0;
            for (size_t i = 0; i < t.size(); i += 3)
            {
                Vec3 face = glm::cross(v[t[i + 1]] - v[t[i]], v[t[i + 2]] - v[t[i]]);
                Vec3 centre = (v[t[i]] + v[t[i + 1]] + v[t[i + 2]]) / 3.0f;
                if (glm::dot(face, centre) <= 0.0f || glm::dot(face, mesh->Normals()[t[i]]) <= 0.0f)
                    ++inward;
            }
            EXPECT_EQ(inward, 0);
        }
    }
}

// The round primitives have a simpler shape of the same size for the lowest
// quality: under three fifths of the vertices and triangles. A copy that is
// changed lets it go, since it no longer shows the same.
TEST(PrimitiveMesh, RoundOnesHaveASimplerShapeOfTheSameSize)
{
    struct Case
    {
        PrimitiveType type;
        bool simpler;
    };
    const Case cases[] = {{PrimitiveType::Sphere, true},   {PrimitiveType::Capsule, true},
                          {PrimitiveType::Cylinder, true}, {PrimitiveType::Cone, true},
                          {PrimitiveType::Box, false},     {PrimitiveType::Quad, false},
                          {PrimitiveType::Plane, false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(PrimitiveTypeName(c.type));
        const auto mesh = PrimitiveMesh(c.type);
        const Mesh* low = mesh->LowDetail().get();
        ASSERT_EQ(low != nullptr, c.simpler);
        if (!low)
            continue;
        EXPECT_LT(low->VertexCount() * 5, mesh->VertexCount() * 3);
        EXPECT_LT(low->IndexCount() * 5, mesh->IndexCount() * 3);
        for (int axis = 0; axis < 3; ++axis)
        {
            EXPECT_NEAR(low->GetBounds().min[axis], mesh->GetBounds().min[axis], 1e-5f);
            EXPECT_NEAR(low->GetBounds().max[axis], mesh->GetBounds().max[axis], 1e-5f);
        }
        Mesh copy = *mesh;
        EXPECT_EQ(copy.LowDetail().get(), low);
        copy.SetVertices(copy.Vertices());
        EXPECT_EQ(copy.LowDetail(), nullptr);
    }
}

TEST(PrimitiveMesh, SizesAndNames)
{
    struct Case
    {
        const char* name;
        Vec3 size;
    };
    const Case cases[] = {{"box", {1, 1, 1}},      {"Sphere", {1, 1, 1}}, {"capsule", {1, 2, 1}},
                          {"cylinder", {1, 2, 1}}, {"cone", {1, 1, 1}},   {"plane", {10, 0, 10}}};
    for (const Case& c : cases)
    {
        auto type = PrimitiveTypeFromName(c.name);
        ASSERT_TRUE(type) << c.name;
        Vec3 size = PrimitiveMesh(*type)->GetBounds().Size();
        EXPECT_NEAR(size.x, c.size.x, 1e-3f) << c.name;
        EXPECT_NEAR(size.y, c.size.y, 1e-3f) << c.name;
        EXPECT_NEAR(size.z, c.size.z, 1e-3f) << c.name;
    }
    EXPECT_FALSE(PrimitiveTypeFromName("teapot"));
    // The shared mesh is made once.
    EXPECT_EQ(PrimitiveMesh(PrimitiveType::Box), PrimitiveMesh(PrimitiveType::Box));
}

} // namespace
} // namespace qg
