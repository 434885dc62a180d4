/*
 * Turns shared vertex and index data into a Bullet triangle-mesh shape. Setting a mesh replaces
 * the data and marks the shape dirty; the triangles are built from it when makeShape is called,
 * and the shape takes them over. The data is const behind a shared pointer, so several colliders
 * can use one mesh without copies.
 */
#include "engine/physics/mesh_collider.h"

#include "engine/core/log.h"

#include <btBulletCollisionCommon.h>

namespace qg
{

namespace
{
// A base rather than a member, and listed first, so the triangles exist before the Bullet shape is
// constructed from them and outlive it on destruction.
struct TriangleStore
{
    std::unique_ptr<btTriangleMesh> triangles;
};

// A triangle-mesh shape that owns its triangles.
struct OwnedMeshShape : TriangleStore, btBvhTriangleMeshShape
{
    explicit OwnedMeshShape(std::unique_ptr<btTriangleMesh> t)
        : TriangleStore{std::move(t)}, btBvhTriangleMeshShape(triangles.get(), true)
    {
    }
};
} // namespace

void MeshCollider::SetMesh(std::vector<Vec3> vertices, std::vector<uint32_t> indices)
{
    auto data = std::make_shared<MeshData>();
    data->vertices = std::move(vertices);
    data->indices = std::move(indices);
    SetMesh(std::shared_ptr<const MeshData>(std::move(data)));
}

void MeshCollider::SetMesh(std::shared_ptr<const MeshData> data)
{
    mesh = std::move(data);
    shapeChanged();
}

Bounds MeshCollider::LocalBounds() const
{
    if (!mesh || mesh->vertices.empty())
        return Bounds::FromCenterSize(Center(), Vec3(0.0f));
    // Starts from a real vertex, so the box does not stretch to the origin.
    Bounds b{mesh->vertices[0], mesh->vertices[0]};
    for (const Vec3& v : mesh->vertices)
        b.Encapsulate(v);
    b.min += Center();
    b.max += Center();
    return b;
}

std::unique_ptr<btCollisionShape> MeshCollider::makeShape(const Vec3& scale) const
{
    if (!mesh)
        return nullptr; // not given yet
    auto triangles = std::make_unique<btTriangleMesh>();
    {
        const auto& v = mesh->vertices;
        const auto& idx = mesh->indices;
        // One or two indices left at the end are ignored: 7 indices give 2 triangles.
        for (size_t i = 0; i + 2 < idx.size(); i += 3)
        {
            if (idx[i] >= v.size() || idx[i + 1] >= v.size() || idx[i + 2] >= v.size())
            {
                LogWarning("MeshCollider on " + Name() + " has a triangle index beyond its vertices");
                continue;
            }
            // Center is not added here, because the collider's pose already includes it.
            Vec3 a = v[idx[i]] * scale, b = v[idx[i + 1]] * scale, c = v[idx[i + 2]] * scale;
            triangles->addTriangle(btVector3(a.x, a.y, a.z), btVector3(b.x, b.y, b.z),
                                   btVector3(c.x, c.y, c.z));
        }
    }
    if (triangles->getNumTriangles() == 0)
    {
        LogWarning("MeshCollider on " + Name() + " has no triangles");
        return nullptr;
    }
    return std::make_unique<OwnedMeshShape>(std::move(triangles));
}

} // namespace qg
