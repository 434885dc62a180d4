#pragma once

#include "engine/core/color.h"
#include "engine/core/maths.h"

#include <array>
#include <memory>
#include <vector>

namespace qg
{

class GameObject;
class Material;
class TerrainNode;
class Transform;

// The four texture layer slots of a quad or piece: one coordinate per vertex
// in each.
using TerrainUvSlots = std::array<std::vector<Vec2>, 4>;

// Ground quads of one chunk of tiles gathered into one mesh.
class TerrainMesh
{
public:
    explicit TerrainMesh(int maxNodes);

    // Appends the tile's nodes (low x low z, high x low z, low x high z,
    // high x high z) at their positions plus offset, with their normals and
    // four coordinates per slot.
    void AddQuad(const std::array<TerrainNode*, 4>& nodes, const TerrainUvSlots& uvCoords);
    void AddQuad(const std::array<TerrainNode*, 4>& nodes, const TerrainUvSlots& uvCoords,
                 const Vec3& offset);

    // A static "TerrainMesh" object under parent drawing the quads so far:
    // channels slot 2, slot 3, slot 1, and the occlusion-map coordinate of
    // each vertex in its colour.
    GameObject* Instantiate(Transform* parentTransform, std::shared_ptr<Material> material);

    int VertCount() const { return vertCount; }
    int TriCount() const { return triCount; }

    // The occlusion-map coordinate of a world position: (x / 256, z / 256, 0, 0).
    static Color AoCoordinate(const Vec3& worldPosition);

private:
    std::vector<Vec3> vertices;
    std::vector<Vec3> normals;
    std::vector<uint32_t> triangles;
    TerrainUvSlots uvs;
    std::vector<Color> colors;
    int vertCount = 0;
    int triCount = 0;
};

} // namespace qg
