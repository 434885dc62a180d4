#include "world/terrain/terrain_stand_ins.h"

#include "engine/assets/template.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/render/gpu/texture.h"
#include "engine/render/resources/material.h"
#include "engine/render/resources/mesh.h"
#include "world/services/stand_in_cache.h"
#include "world/terrain/terrain_patterns.h"
#include "world/terrain/terrain_texture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <string>

namespace qg
{

namespace
{

constexpr int PieceGrid = 9; // vertices along a side
constexpr int AtlasSize = 512;

float cornerHeight(TerrainType type)
{
    switch (type)
    {
    case TerrainType::Cliff:
        return 5.0f;
    case TerrainType::CliffDeep:
        return -10.0f;
    default:
        return 0.0f;
    }
}

// Steep in the middle of the tile, flat at its borders.
float cliffProfile(float t)
{
    float s = std::clamp((t - 0.25f) * 2.0f, 0.0f, 1.0f);
    return s * s * (3.0f - 2.0f * s);
}

// The triangles of the piece's grid between the given columns and rows
// (ascending), wound like the ground quads once the piece lies in the world
// (model +y is world -z).
std::vector<uint32_t> gridTriangles(const std::vector<int>& columns, const std::vector<int>& rows)
{
    std::vector<uint32_t> triangles;
    auto at = [](int i, int j) { return uint32_t(j * PieceGrid + i); };
    for (size_t j = 0; j + 1 < rows.size(); ++j)
        for (size_t i = 0; i + 1 < columns.size(); ++i)
        {
            const uint32_t a = at(columns[i], rows[j + 1]), b = at(columns[i + 1], rows[j + 1]),
                           c = at(columns[i], rows[j]), d = at(columns[i + 1], rows[j]);
            triangles.insert(triangles.end(), {b, a, d, c, d, a});
        }
    return triangles;
}

std::shared_ptr<Mesh> pieceMesh(const std::string& name, const std::array<TerrainType, 4>& pattern)
{
    // Model corner k at (-2, 2), (2, 2), (2, -2), (-2, -2) carries pattern[3 - k].
    const float h0 = cornerHeight(pattern[3]), h1 = cornerHeight(pattern[2]);
    const float h2 = cornerHeight(pattern[1]), h3 = cornerHeight(pattern[0]);
    std::vector<Vec3> vertices;
    std::vector<Vec2> uvs;
    for (int j = 0; j < PieceGrid; ++j)
        for (int i = 0; i < PieceGrid; ++i)
        {
            const float u = float(i) / float(PieceGrid - 1), v = float(j) / float(PieceGrid - 1);
            const float su = cliffProfile(u), sv = cliffProfile(v);
            const float low = h3 + (h0 - h3) * sv, high = h2 + (h1 - h2) * sv;
            const float z = low + (high - low) * su;
            vertices.emplace_back(-2.0f + 4.0f * u, -2.0f + 4.0f * v, z);
            // Rock on the faces, plateau on the tops, ground showing through at ground level.
            uvs.push_back(std::abs(z) < 0.01f ? Vec2(0.75f, 0.5f)
                          : z > 4.99f         ? Vec2(0.02f, 1.0f)
                                              : Vec2(0.25f, 0.5f));
        }
    std::vector<int> every(PieceGrid);
    for (int k = 0; k < PieceGrid; ++k)
        every[size_t(k)] = k;
    auto mesh = std::make_shared<Mesh>(name);
    mesh->SetVertices(std::move(vertices));
    mesh->SetTriangles(gridTriangles(every, every));
    mesh->SetUv(0, std::move(uvs));
    mesh->RecalculateNormals();
    // The simpler shape: along an axis the cliff rises on, the grid's lines
    // from its foot to its top and the sides; along one it does not, the
    // sides only.
    const std::vector<int> bends = {0, 2, 3, 4, 5, 6, PieceGrid - 1}, sides = {0, PieceGrid - 1};
    const bool alongU = h2 != h3 || h1 != h0, alongV = h0 != h3 || h1 != h2;
    mesh->SetSimplerTriangles(std::make_shared<const std::vector<uint32_t>>(
        gridTriangles(alongU ? bends : sides, alongV ? bends : sides)));
    return mesh;
}

const Color palette[] = {
    {0.76f, 0.67f, 0.47f}, {0.45f, 0.56f, 0.28f}, {0.56f, 0.54f, 0.50f}, {0.52f, 0.39f, 0.26f},
    {0.68f, 0.58f, 0.40f}, {0.36f, 0.47f, 0.30f}, {0.80f, 0.80f, 0.84f}, {0.44f, 0.42f, 0.46f},
};

// The ground a footstep sound names, so that sand looks like sand and stone
// like stone; a second texture of one sound gets the next shade of its
// family. Textures of other sounds take the palette in layer order. Among
// grass, gravel is dark forest earth rather than sand; the stronghold's
// material makes gravel dark cave rock and stone red bricks, the ice world's
// makes them blue-grey and frozen.
const Color* groundColour(SoundType sound, int occurrence, bool amongGrass, const std::string& materialName)
{
    static const Color caveGravel[] = {{0.34f, 0.32f, 0.31f}, {0.40f, 0.37f, 0.35f}};
    static const Color caveStone[] = {{0.50f, 0.30f, 0.24f}, {0.44f, 0.43f, 0.42f}};
    static const Color iceGravel[] = {{0.60f, 0.64f, 0.70f}, {0.86f, 0.89f, 0.94f}};
    static const Color iceStone[] = {{0.66f, 0.80f, 0.90f}, {0.56f, 0.60f, 0.66f}};
    const bool caves = materialName == "StrongholdMaterial";
    const bool ice = materialName == "IceworldMaterial";
    static const Color earth[] = {{0.42f, 0.31f, 0.20f}, {0.36f, 0.27f, 0.18f}};
    static const Color sand[] = {{0.84f, 0.72f, 0.50f}, {0.88f, 0.78f, 0.55f}};
    static const Color stone[] = {{0.58f, 0.47f, 0.36f}, {0.74f, 0.68f, 0.58f}};
    static const Color gravel[] = {{0.70f, 0.57f, 0.39f}, {0.64f, 0.52f, 0.36f}};
    static const Color grass[] = {{0.45f, 0.56f, 0.28f}, {0.36f, 0.47f, 0.30f}};
    static const Color snow[] = {{0.86f, 0.88f, 0.92f}, {0.78f, 0.80f, 0.86f}};
    const int i = occurrence % 2;
    switch (sound)
    {
    case SoundType::Footstep_Sand:
        return &sand[i];
    case SoundType::Footstep_Concrete:
        return caves ? &caveStone[i] : ice ? &iceStone[i] : &stone[i];
    case SoundType::Footstep_Gravel:
        return caves ? &caveGravel[i] : ice ? &iceGravel[i] : amongGrass ? &earth[i] : &gravel[i];
    case SoundType::Footstep_Grass:
        return &grass[i];
    case SoundType::Footstep_Snow:
        return &snow[i];
    default:
        return nullptr;
    }
}

uint8_t grain(int x, int y)
{
    uint32_t h = uint32_t(x) * 374761393u + uint32_t(y) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return uint8_t(h & 0xFFu);
}

// A colour shaded by each of the 256 grain values, as bytes: the shade of
// a pixel depends on its grain alone.
class GrainShades
{
public:
    GrainShades(const Color& colour, float darkest, float spread)
    {
        for (int g = 0; g < 256; ++g)
        {
            const float shade = darkest + spread * (float(g) / 255.0f);
            const Color c(colour.r * shade, colour.g * shade, colour.b * shade);
            bytes[size_t(g)] = {c.R8(), c.G8(), c.B8()};
        }
    }
    void Paint(uint8_t* pixel, uint8_t grainValue, uint8_t alpha) const
    {
        const auto& rgb = bytes[grainValue];
        pixel[0] = rgb[0];
        pixel[1] = rgb[1];
        pixel[2] = rgb[2];
        pixel[3] = alpha;
    }

private:
    std::array<std::array<uint8_t, 3>, 256> bytes;
};

// The atlas is painted in one buffer, handed to the texture once.
struct AtlasPixels
{
    std::vector<uint8_t> rgba;

    uint8_t* At(int x, int y) { return rgba.data() + (size_t(y) * AtlasSize + size_t(x)) * 4; }
};

void paintTexture(AtlasPixels& atlas, const TerrainTexture& texture, const Color& colour)
{
    constexpr int tile = AtlasSize / 8;
    const int originX = int(std::lround(texture.tilesetPos.x * AtlasSize));
    const int originY = int(std::lround(texture.tilesetPos.y * AtlasSize));
    const GrainShades shades(colour, 0.9f, 0.2f);
    // The blend across a tile depends on the position in it alone.
    std::array<float, tile> profile;
    for (int i = 0; i < tile; ++i)
        profile[size_t(i)] = cliffProfile((float(i) + 0.5f) / float(tile));
    for (int index = 0; index < 16; ++index)
    {
        std::array<int, 4> mask = TerrainPatterns::BlendTileMasks()[size_t(index)];
        if (index == 0 && texture.isBaseTexture)
            mask = {1, 1, 1, 1};
        std::array<float, tile> low, high;
        for (int tx = 0; tx < tile; ++tx)
        {
            const float s = profile[size_t(tx)];
            low[size_t(tx)] = float(mask[0]) + float(mask[1] - mask[0]) * s;
            high[size_t(tx)] = float(mask[2]) + float(mask[3] - mask[2]) * s;
        }
        for (int ty = 0; ty < tile; ++ty)
        {
            const int y = originY + (index / 4) * tile + ty;
            if (y < 0 || y >= AtlasSize)
                continue;
            const float t = profile[size_t(ty)];
            for (int tx = 0; tx < tile; ++tx)
            {
                const int x = originX + (index % 4) * tile + tx;
                if (x < 0 || x >= AtlasSize)
                    continue;
                const float alpha = low[size_t(tx)] + (high[size_t(tx)] - low[size_t(tx)]) * t;
                shades.Paint(atlas.At(x, y), grain(x, y), Color(0.0f, 0.0f, 0.0f, alpha).A8());
            }
        }
    }
}

} // namespace

std::shared_ptr<Template> TerrainStandIns::PieceSet(StandInCache& cache)
{
    return cache.TemplateFor(
        "Terrain/StandInPieces",
        []
        {
            auto pieces = std::make_shared<Template>("Terrain/StandInPieces", "StandInPieces");
            auto add = [&](const std::string& name, const std::array<TerrainType, 4>& pattern)
            {
                GameObject* piece = pieces->CreateObject(name, &pieces->Root());
                piece->AddComponent<MeshRenderer>()->SetMesh(pieceMesh(name, pattern));
            };
            for (const TerrainPattern& p : TerrainPatterns::All())
            {
                add(p.name, p.corners);
                if (TerrainPatterns::HasRailVariant(p.name))
                    add(p.name + "Rail", p.corners);
            }
            return pieces;
        });
}

std::shared_ptr<Texture> TerrainStandIns::Atlas(StandInCache& cache,
                                                const std::vector<const TerrainTexture*>& textures,
                                                const std::string& materialName)
{
    std::string key = "Terrain/StandInAtlas;" + materialName + ";";
    for (const TerrainTexture* t : textures)
        key += std::to_string(t->layer) + ":" + std::to_string(int(t->soundType)) + ":" +
               std::to_string(t->tilesetPos.x) + "," + std::to_string(t->tilesetPos.y) +
               (t->isBaseTexture ? "b;" : ";");
    return cache.TextureFor(key, [&] { return paintAtlas(textures, materialName); });
}

std::shared_ptr<Texture> TerrainStandIns::paintAtlas(const std::vector<const TerrainTexture*>& textures,
                                                     const std::string& materialName)
{
    auto atlas = std::make_shared<Texture>(AtlasSize, AtlasSize, Color(0.6f, 0.55f, 0.45f, 1.0f));
    atlas->SetName("Terrain/StandInAtlas");
    atlas->SetWrap(TextureWrap::Clamp);
    std::vector<const TerrainTexture*> byLayer = textures;
    std::stable_sort(byLayer.begin(), byLayer.end(),
                     [](const TerrainTexture* a, const TerrainTexture* b) { return a->layer < b->layer; });
    AtlasPixels pixels{atlas->Pixels()};
    std::map<SoundType, int> seen;
    const bool amongGrass =
        std::any_of(byLayer.begin(), byLayer.end(),
                    [](const TerrainTexture* t) { return t->soundType == SoundType::Footstep_Grass; });
    for (size_t i = 0; i < byLayer.size(); ++i)
    {
        const Color* own =
            groundColour(byLayer[i]->soundType, seen[byLayer[i]->soundType]++, amongGrass, materialName);
        paintTexture(pixels, *byLayer[i], own ? *own : palette[i % std::size(palette)]);
    }
    // Rock quarter: opaque rock left, clear right (ground shows through),
    // a lighter plateau band along the top.
    const int half = AtlasSize / 2;
    const GrainShades rock(Color(0.42f, 0.38f, 0.34f), 0.85f, 0.3f);
    const GrainShades plateau(Color(0.58f, 0.55f, 0.50f), 0.85f, 0.3f);
    for (int y = half; y < AtlasSize; ++y)
    {
        const GrainShades& shades = y >= AtlasSize - AtlasSize / 16 ? plateau : rock;
        for (int x = half; x < AtlasSize; ++x)
            shades.Paint(pixels.At(x, y), grain(x, y), x < half + half / 2 ? 255 : 0);
    }
    atlas->SetPixels(std::move(pixels.rgba));
    atlas->Apply();
    return atlas;
}

std::shared_ptr<Material> TerrainStandIns::GroundMaterial(StandInCache& cache,
                                                          const std::vector<const TerrainTexture*>& textures,
                                                          const std::string& materialName)
{
    auto material = Material::Create("Terrain/GroundShader2Pass");
    material->SetMainTexture(Atlas(cache, textures, materialName));
    return material;
}

std::shared_ptr<Texture> TerrainStandIns::AoMap()
{
    auto map = std::make_shared<Texture>(256, 256, Color::White());
    map->SetName("Terrain/aomap");
    map->SetWrap(TextureWrap::Clamp);
    return map;
}

} // namespace qg
