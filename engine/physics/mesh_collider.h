#pragma once

#include "engine/physics/collider.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace qg
{

// Triangles in the object's space; a surface without inside, which rays
// meet only from the front (counter-clockwise) side.
class MeshCollider : public Collider
{
public:
    QG_COMPONENT(MeshCollider)

    struct MeshData
    {
        std::vector<Vec3> vertices;
        std::vector<uint32_t> indices; // three per triangle
    };

    void SetMesh(std::vector<Vec3> vertices, std::vector<uint32_t> indices);
    void SetMesh(std::shared_ptr<const MeshData> data);
    const std::shared_ptr<const MeshData>& Mesh() const { return mesh; }
    Bounds LocalBounds() const override;

protected:
    std::unique_ptr<btCollisionShape> makeShape(const Vec3& scale) const override;
    bool shapeContains(const Vec3&, const Vec3&) const override { return false; }

private:
    std::shared_ptr<const MeshData> mesh; // shared by copies
};

} // namespace qg
