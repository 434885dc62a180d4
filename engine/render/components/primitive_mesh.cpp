#include "engine/render/components/primitive_mesh.h"

#include "engine/render/components/mesh_renderer.h"
#include "engine/render/resources/material.h"
#include "engine/scene/game_object.h"

#include <array>
#include <cmath>
#include <string>

namespace qg
{

namespace
{

constexpr float Pi = 3.14159265358979f;

// Collects geometry; every triangle is wound clockwise as seen from the side
// its outward normal points to.
struct Builder
{
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<Vec2> uvs;
    std::vector<uint32_t> indices;

    uint32_t Vertex(const Vec3& p, const Vec3& n, const Vec2& uv)
    {
        positions.push_back(p);
        normals.push_back(n);
        uvs.push_back(uv);
        return uint32_t(positions.size() - 1);
    }
    void Triangle(uint32_t a, uint32_t b, uint32_t c)
    {
        Vec3 face = glm::cross(positions[b] - positions[a], positions[c] - positions[a]);
        Vec3 outward = normals[a] + normals[b] + normals[c];
        if (glm::dot(face, outward) < 0.0f)
            std::swap(b, c);
        indices.insert(indices.end(), {a, b, c});
    }
    void QuadFace(uint32_t a, uint32_t b, uint32_t c, uint32_t d) // a b c d around the face
    {
        Triangle(a, b, c);
        Triangle(a, c, d);
    }
    std::shared_ptr<Mesh> Build(const char* name)
    {
        auto mesh = std::make_shared<Mesh>(name);
        mesh->SetVertices(std::move(positions));
        mesh->SetNormals(std::move(normals));
        mesh->SetUv(0, std::move(uvs));
        mesh->SetTriangles(std::move(indices));
        return mesh;
    }

    // Revolves a profile of (radius, height) points with their profile
    // normals (radial, vertical) about the y axis.
    struct ProfilePoint
    {
        float radius;
        float y;
        Vec2 normal;
    };
    void Lathe(const std::vector<ProfilePoint>& profile, int segments)
    {
        uint32_t start = uint32_t(positions.size());
        for (size_t i = 0; i < profile.size(); ++i)
            for (int s = 0; s <= segments; ++s)
            {
                float a = 2.0f * Pi * float(s) / float(segments);
                Vec3 radial(std::sin(a), 0.0f, std::cos(a));
                const ProfilePoint& p = profile[i];
                Vec3 n = radial * p.normal.x + Vec3(0, p.normal.y, 0);
                float len = glm::length(n);
                Vertex(radial * p.radius + Vec3(0, p.y, 0), len > 0 ? n / len : Vec3(0, 1, 0),
                       {float(s) / float(segments), float(i) / float(profile.size() - 1)});
            }
        uint32_t row = uint32_t(segments + 1);
        for (uint32_t i = 0; i + 1 < profile.size(); ++i)
            for (uint32_t s = 0; s < uint32_t(segments); ++s)
            {
                uint32_t a = start + i * row + s, b = a + 1, c = a + row + 1, d = a + row;
                // Skip triangles that collapse at a pole.
                if (profile[i].radius > 1e-6f)
                    Triangle(a, b, c);
                if (profile[i + 1].radius > 1e-6f)
                    Triangle(a, c, d);
            }
    }
    void Disc(float y, float radius, float normalY, int segments)
    {
        uint32_t centre = Vertex({0, y, 0}, {0, normalY, 0}, {0.5f, 0.5f});
        uint32_t first = uint32_t(positions.size());
        for (int s = 0; s <= segments; ++s)
        {
            float a = 2.0f * Pi * float(s) / float(segments);
            Vertex({std::sin(a) * radius, y, std::cos(a) * radius}, {0, normalY, 0},
                   {0.5f + 0.5f * std::sin(a), 0.5f + 0.5f * std::cos(a)});
        }
        for (int s = 0; s < segments; ++s)
            Triangle(centre, first + uint32_t(s), first + uint32_t(s) + 1);
    }
};

// Segments around and rings along a round primitive, and those of its
// simpler shape.
struct Detail
{
    int segments, rings;
};
constexpr Detail Full{16, 10}, Low{8, 6};

void hemisphere(std::vector<Builder::ProfilePoint>& profile, float centreY, float radius, bool top, int rings)
{
    for (int i = 0; i <= rings; ++i)
    {
        float t = float(i) / float(rings); // 0 at the equator
        float phi = t * Pi * 0.5f;
        float r = std::cos(phi) * radius;
        float y = std::sin(phi) * radius;
        Builder::ProfilePoint p{
            r, top ? centreY + y : centreY - y, {std::cos(phi), top ? std::sin(phi) : -std::sin(phi)}};
        if (top)
            profile.push_back(p);
        else
            profile.insert(profile.begin(), p);
    }
}

std::shared_ptr<Mesh> build(PrimitiveType type, Detail detail = Full)
{
    Builder b;
    switch (type)
    {
    case PrimitiveType::Box:
    {
        const std::array<Vec3, 6> axes = {Vec3(1, 0, 0),  Vec3(-1, 0, 0), Vec3(0, 1, 0),
                                          Vec3(0, -1, 0), Vec3(0, 0, 1),  Vec3(0, 0, -1)};
        for (const Vec3& n : axes)
        {
            Vec3 u = std::fabs(n.y) > 0.5f ? Vec3(1, 0, 0) : Vec3(0, 1, 0);
            Vec3 v = glm::cross(n, u);
            Vec3 c = n * 0.5f;
            uint32_t i0 = b.Vertex(c - u * 0.5f - v * 0.5f, n, {0, 0});
            uint32_t i1 = b.Vertex(c + u * 0.5f - v * 0.5f, n, {1, 0});
            uint32_t i2 = b.Vertex(c + u * 0.5f + v * 0.5f, n, {1, 1});
            uint32_t i3 = b.Vertex(c - u * 0.5f + v * 0.5f, n, {0, 1});
            b.QuadFace(i0, i1, i2, i3);
        }
        return b.Build("Box");
    }
    case PrimitiveType::Sphere:
    {
        std::vector<Builder::ProfilePoint> profile;
        const int rings = detail.rings;
        for (int i = 0; i <= rings; ++i)
        {
            float phi = -Pi * 0.5f + Pi * float(i) / float(rings);
            profile.push_back({std::cos(phi) * 0.5f, std::sin(phi) * 0.5f, {std::cos(phi), std::sin(phi)}});
        }
        b.Lathe(profile, detail.segments);
        return b.Build("Sphere");
    }
    case PrimitiveType::Capsule:
    {
        std::vector<Builder::ProfilePoint> profile;
        hemisphere(profile, -0.5f, 0.5f, false, detail.rings / 2);
        hemisphere(profile, 0.5f, 0.5f, true, detail.rings / 2);
        b.Lathe(profile, detail.segments);
        return b.Build("Capsule");
    }
    case PrimitiveType::Cylinder:
        b.Lathe({{0.5f, -1.0f, {1, 0}}, {0.5f, 1.0f, {1, 0}}}, detail.segments);
        b.Disc(1.0f, 0.5f, 1.0f, detail.segments);
        b.Disc(-1.0f, 0.5f, -1.0f, detail.segments);
        return b.Build("Cylinder");
    case PrimitiveType::Cone:
    {
        // Side normals lean up by the slope of the side.
        Vec2 n = glm::normalize(Vec2(1.0f, 0.5f));
        b.Lathe({{0.5f, -0.5f, n}, {0.0f, 0.5f, n}}, detail.segments);
        b.Disc(-0.5f, 0.5f, -1.0f, detail.segments);
        return b.Build("Cone");
    }
    case PrimitiveType::Quad:
    {
        Vec3 n(0, 0, -1);
        uint32_t i0 = b.Vertex({-0.5f, -0.5f, 0}, n, {0, 0});
        uint32_t i1 = b.Vertex({0.5f, -0.5f, 0}, n, {1, 0});
        uint32_t i2 = b.Vertex({0.5f, 0.5f, 0}, n, {1, 1});
        uint32_t i3 = b.Vertex({-0.5f, 0.5f, 0}, n, {0, 1});
        b.QuadFace(i0, i1, i2, i3);
        return b.Build("Quad");
    }
    case PrimitiveType::Plane:
    {
        Vec3 n(0, 1, 0);
        uint32_t i0 = b.Vertex({-5, 0, -5}, n, {0, 0});
        uint32_t i1 = b.Vertex({5, 0, -5}, n, {1, 0});
        uint32_t i2 = b.Vertex({5, 0, 5}, n, {1, 1});
        uint32_t i3 = b.Vertex({-5, 0, 5}, n, {0, 1});
        b.QuadFace(i0, i1, i2, i3);
        return b.Build("Plane");
    }
    }
    return b.Build("Empty");
}

struct NamedType
{
    const char* name;
    PrimitiveType type;
};
constexpr NamedType names[] = {{"box", PrimitiveType::Box},         {"sphere", PrimitiveType::Sphere},
                               {"capsule", PrimitiveType::Capsule}, {"cylinder", PrimitiveType::Cylinder},
                               {"cone", PrimitiveType::Cone},       {"quad", PrimitiveType::Quad},
                               {"plane", PrimitiveType::Plane}};

} // namespace

std::optional<PrimitiveType> PrimitiveTypeFromName(std::string_view name)
{
    std::string lower(name);
    for (char& c : lower)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    if (lower == "cube")
        return PrimitiveType::Box;
    for (const auto& n : names)
        if (lower == n.name)
            return n.type;
    return std::nullopt;
}

const char* PrimitiveTypeName(PrimitiveType type)
{
    for (const auto& n : names)
        if (n.type == type)
            return n.name;
    return "box";
}

std::shared_ptr<Mesh> PrimitiveMesh(PrimitiveType type)
{
    static std::shared_ptr<Mesh> cache[7];
    auto& slot = cache[int(type)];
    if (!slot)
    {
        slot = build(type);
        // Round ones have a simpler shape, with half the segments and fewer
        // rings.
        if (type == PrimitiveType::Sphere || type == PrimitiveType::Capsule ||
            type == PrimitiveType::Cylinder || type == PrimitiveType::Cone)
            slot->SetLowDetail(build(type, Low));
    }
    return slot;
}

std::shared_ptr<Mesh> BuildPrimitiveMesh(PrimitiveType type)
{
    return build(type);
}

MeshRenderer* AddPrimitiveRenderer(GameObject& object, PrimitiveType type, const Color& color)
{
    auto* renderer = object.AddComponent<MeshRenderer>();
    renderer->SetMesh(PrimitiveMesh(type));
    auto material = Material::Create("VertexLit");
    material->SetColor("_Color", color);
    renderer->SetSharedMaterial(material);
    return renderer;
}

} // namespace qg
