/*
 * Builds a liquid surface as one mesh of small quads, bends it once into a sine wave, and then
 * moves only its texture. generateMesh reads the wave settings, gives the mesh to the object's
 * renderer and keeps the material that Update scrolls; until that has happened Update does
 * nothing. Later changes to the wave fields do not show until the mesh is built again, while
 * textureSpeed is read on every update.
 */
#include "world/water/water_area.h"

#include "engine/assets/component_registry.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics/box_collider.h"
#include "engine/render/resources/material.h"
#include "engine/render/resources/mesh.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/scene/game_object.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace qg
{

namespace
{

constexpr float TWO_PI = 2.0f * std::numbers::pi_v<float>;
// The terrain's tile size: one layout cell.
constexpr float TILE = 4.0f;

// a modulo m, kept in [0, m) for negative a too.
float positiveModulo(float a, float m)
{
    // fmod keeps the sign of a, so -1 modulo 2 pi gives -1 and is lifted to about 5.28.
    const float r = std::fmod(a, m);
    return r < 0.0f ? r + m : r;
}

} // namespace

void WaterArea::RegisterComponent(ComponentRegistry& registry)
{
    registry.Register<WaterArea>("WaterArea")
        .Field("waveLength", &WaterArea::waveLength)
        .Field("waveHeight", &WaterArea::waveHeight)
        .Field("waveSpeed", &WaterArea::waveSpeed)
        .Field("textureSpeed", &WaterArea::textureSpeed)
        .Field("resolution", &WaterArea::resolution)
        .Field("sinusAccuracy", &WaterArea::sinusAccuracy)
        .Field("textureScale", &WaterArea::textureScale)
        .Field("heightOffset", &WaterArea::heightOffset);
}

void WaterArea::generateMesh(const std::vector<Vec2>& tiles, int xMin, int yMin, float surfaceHeight)
{
    height = surfaceHeight;
    GameObject* object = GetGameObject();
    // The resolution divides the cell size and the sine table needs an entry to index. The height
    // is already stored here, so Height() changes even when no mesh is built.
    if (resolution < 1 || sinusAccuracy < 1)
    {
        LogWarning("WaterArea on " + object->Name() + " needs a resolution and sine table of at least 1");
        return;
    }
    const float step = TILE / float(resolution);
    // Quads share no vertices: 3 tiles at resolution 2 make 12 quads, 48 vertices and 72 indices.
    const size_t quads = tiles.size() * size_t(resolution) * size_t(resolution);
    std::vector<Vec3> verts;
    std::vector<Vec2> uvs;
    std::vector<uint32_t> triangles;
    verts.reserve(quads * 4);
    uvs.reserve(quads * 4);
    triangles.reserve(quads * 6);
    vertCount = 0;
    triCount = 0;
    const float res = float(resolution);
    for (const Vec2& tile : tiles)
    {
        const float x = tile.x - float(xMin);
        const float y = tile.y - float(yMin);
        for (int rx = 0; rx < resolution; ++rx)
            for (int ry = 0; ry < resolution; ++ry)
            {
                const float x0 = TILE * x + float(rx) * step;
                const float z0 = TILE * y + float(ry) * step;
                verts.emplace_back(x0, 0.0f, z0);
                verts.emplace_back(x0 + step, 0.0f, z0);
                verts.emplace_back(x0, 0.0f, z0 + step);
                verts.emplace_back(x0 + step, 0.0f, z0 + step);
                // Texture coordinates advance by 1 per cell before scaling, so they run on across
                // cell borders. With rx = 1, resolution 2 and x = 3, u0 is 3.5, or 0.35 at a scale
                // of 0.1.
                const float u0 = float(rx) / res + x;
                const float v0 = float(ry) / res + y;
                const float u1 = float(rx + 1) / res + x;
                const float v1 = float(ry + 1) / res + y;
                uvs.push_back(textureScale * Vec2(u0, v0));
                uvs.push_back(textureScale * Vec2(u1, v0));
                uvs.push_back(textureScale * Vec2(u0, v1));
                uvs.push_back(textureScale * Vec2(u1, v1));
                const auto v = uint32_t(vertCount);
                // Both triangles share the diagonal from corner 0 to corner 3 and wind the same
                // way, so they face the same side.
                for (uint32_t corner : {1u, 0u, 3u, 2u, 3u, 0u})
                    triangles.push_back(v + corner);
                vertCount += 4;
                // Counts indices, six per quad, not triangles.
                triCount += 6;
            }
    }

    std::vector<float> sinusValues(static_cast<size_t>(sinusAccuracy));
    for (int k = 0; k < sinusAccuracy; ++k)
        sinusValues[size_t(k)] = std::sin(float(k) / float(sinusAccuracy) * TWO_PI);

    auto mesh = std::make_shared<Mesh>(object->Name());
    // Passed without a move because the wave loop below still needs verts. The normals are
    // computed while the surface is flat.
    mesh->SetVertices(verts);
    mesh->SetUv(0, std::move(uvs));
    mesh->SetTriangles(std::move(triangles));
    mesh->RecalculateNormals();

    // The wave is fixed at the clock of the build.
    const float t = float(Time::GameTime());
    for (Vec3& vertex : verts)
    {
        // The phase grows by pi per waveLength, so a full wave spans twice that length. It depends
        // on x alone, leaving the surface level along z.
        const float a =
            positiveModulo(vertex.x / waveLength * std::numbers::pi_v<float> + t * waveSpeed, TWO_PI);
        // A phase of pi / 2 with 1000 entries gives k = 250, the crest. The min guards the top
        // end, where rounding can bring the phase up to 2 pi itself and k to one past the table.
        const int k = std::min(int(a / TWO_PI * float(sinusAccuracy)), sinusAccuracy - 1);
        vertex.y = height - heightOffset + sinusValues[size_t(k)] * waveHeight;
    }
    mesh->SetVertices(std::move(verts));

    MeshRenderer* renderer = object->GetComponent<MeshRenderer>();
    if (!renderer)
    {
        LogWarning("WaterArea on " + object->Name() + " has no MeshRenderer to show its surface");
        return;
    }
    renderer->SetMesh(mesh);
    // Without a shared material this is null, which turns the scrolling off.
    waterMaterial = renderer->SharedMaterial() ? renderer->GetMaterial() : nullptr;

    // A trigger box on the liquid covers its surface, reaching a cell's depth below it.
    if (BoxCollider* volume = object->GetComponent<BoxCollider>(); volume && volume->IsTrigger())
    {
        // Read after the wave is applied, so the box includes the crests. A surface from 0.95 to
        // 1.05 gives a box from -3.05 to 1.05. Colliders that are not triggers keep their shape.
        Bounds box = mesh->GetBounds();
        box.min.y -= TILE;
        volume->SetCenter(box.Center());
        volume->SetSize(box.Size());
    }
}

void WaterArea::Update()
{
    if (!waterMaterial)
        return;
    const float t = float(Time::GameTime());
    // The offset comes from the clock rather than a running sum, so it does not drift with frame
    // rate. Only the fraction is kept: 2.25 seconds at speed 1 gives 0.25.
    waterMaterial->SetMainTextureOffset(
        Vec2(std::fmod(t * textureSpeed.x, 1.0f), std::fmod(t * textureSpeed.y, 1.0f)));
}

} // namespace qg
