/*
 * Collects quads in parallel vertex arrays and turns them into one scene object. Every quad
 * appends four entries to positions, normals and each coordinate slot, which keeps their indices
 * aligned. Vertex colours are filled only on instantiation, since they depend on the object's
 * world transform.
 */
#include "world/terrain/terrain_mesh.h"

#include "engine/render/resources/material.h"
#include "engine/render/resources/mesh.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "world/terrain/terrain_node.h"

namespace qg
{

// The count only reserves storage: a negative one counts as 0, and more quads may still be added.
TerrainMesh::TerrainMesh(int maxNodes)
{
    const size_t quads = size_t(maxNodes > 0 ? maxNodes : 0);
    vertices.reserve(4 * quads);
    normals.reserve(4 * quads);
    colors.reserve(4 * quads);
    triangles.reserve(6 * quads);
    for (auto& slot : uvs)
        slot.reserve(4 * quads);
}

void TerrainMesh::AddQuad(const std::array<TerrainNode*, 4>& nodes, const TerrainUvSlots& uvCoords)
{
    AddQuad(nodes, uvCoords, Vec3(0.0f));
}

void TerrainMesh::AddQuad(const std::array<TerrainNode*, 4>& nodes, const TerrainUvSlots& uvCoords,
                          const Vec3& offset)
{
    const uint32_t v = uint32_t(vertCount);
    for (int i = 0; i < 4; ++i)
    {
        vertices.push_back(nodes[size_t(i)]->position + offset);
        normals.push_back(nodes[size_t(i)]->normal);
        // A slot with fewer than four coordinates is padded with zeros, so all slots stay as long
        // as the vertex list.
        for (size_t s = 0; s < uvs.size(); ++s)
            uvs[s].push_back(size_t(i) < uvCoords[s].size() ? uvCoords[s][size_t(i)] : Vec2(0.0f));
    }
    // Both triangles share the diagonal from v to v + 3 and wind so that they face up. The second
    // quad, with v = 4, gives 5, 4, 7 and 6, 7, 4.
    triangles.insert(triangles.end(), {v + 1, v, v + 3, v + 2, v + 3, v});
    vertCount += 4;
    triCount += 6;
}

Color TerrainMesh::AoCoordinate(const Vec3& worldPosition)
{
    return Color(worldPosition.x / 256.0f, worldPosition.z / 256.0f, 0.0f, 0.0f);
}

GameObject* TerrainMesh::Instantiate(Transform* parentTransform, std::shared_ptr<Material> material)
{
    GameObject* object = World::Current()->CreateObject("TerrainMesh", parentTransform);
    object->GetTransform().SetLocalPosition(Vec3(0.0f));

    // Cleared first so that a repeated call does not leave more colours than vertices.
    colors.clear();
    const Mat4 toWorld = object->GetTransform().LocalToWorld();
    for (const Vec3& vertex : vertices)
        colors.push_back(AoCoordinate(Vec3(toWorld * Vec4(vertex, 1.0f))));

    auto mesh = std::make_shared<Mesh>("TerrainMesh");
    mesh->SetVertices(vertices);
    mesh->SetTriangles(triangles);
    mesh->RecalculateBounds();
    mesh->SetNormals(normals);
    mesh->SetUv(0, uvs[2]);
    mesh->SetUv(1, uvs[3]);
    mesh->SetUv(2, uvs[1]);
    mesh->SetColors(colors);

    auto* renderer = object->AddComponent<MeshRenderer>();
    renderer->SetMesh(std::move(mesh));
    renderer->SetSharedMaterial(std::move(material));
    renderer->SetReceiveShadows(true);
    renderer->SetCastShadows(false);
    renderer->SetStatic(true);
    return object;
}

} // namespace qg
