#pragma once

#include "core/records/options.h"
#include "world/grid/grid_array.h"
#include "world/terrain/terrain_mesh.h"
#include "world/terrain/terrain_object.h"
#include "world/terrain/terrain_tile.h"

#include <array>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace qg
{

class Context;
class GameObject;
class LevelAbstract;
class Material;
class Mesh;
class Renderer;
class StandInCache;
class Template;
class TerrainManager;
class TerrainTexture;
class Transform;

// Makes the level's visible and solid terrain from its node field: ground,
// deep and raised quads gathered into chunk meshes, and cliff and slope
// pieces matched by their corner kinds, fitted to the node heights and given
// colliders. Hands the tile grid to the terrain service at the end.
class TerrainBuilder
{
public:
    using Nodes = std::array<TerrainNode*, 4>;

    struct Settings
    {
        Options::Quality quality = Options::Quality::Fantastic;
        // Tiles, pieces and colliders as usual, but nothing is drawn.
        bool hideTerrain = false;
    };

    struct UVLayers
    {
        int count = 0;
        TerrainUvSlots layers;
    };

    // The distinct textures of a tile's four nodes (at most four), kept
    // without the heap: every tile of a level asks for them.
    struct NodeTextures
    {
        std::array<TerrainTexture*, 4> items{};
        size_t count = 0;
        size_t size() const { return count; }
        TerrainTexture* operator[](size_t i) const { return items[i]; }
        TerrainTexture* const* begin() const { return items.data(); }
        TerrainTexture* const* end() const { return items.data() + count; }
    };

    // Build step 15, once the level's terrain service holds its nodes and cells.
    static void BuildTerrain(LevelAbstract& level, const Context& scope);
    // Paints the stand-in ground atlas ahead of step 15 when the level's
    // terrain material is missing, so that step's frame does not pay for it.
    static void PrepareGroundAtlas(const LevelAbstract& level, StandInCache& standIns);
    // The settings from the game's options and selected level; the defaults
    // where the scope has neither.
    static Settings CurrentSettings(const Context& scope);
    struct GroundMaterials
    {
        std::shared_ptr<Material> twoLayers, threeLayers;
    };
    // The ground's materials for the level at the quality given. Unless
    // report is set, what is missing is neither logged nor stood in for in
    // the resource store (the materials made ahead of the build's own).
    static GroundMaterials MakeGroundMaterials(const LevelAbstract& level, StandInCache& standIns,
                                               Options::Quality quality, bool report);

    // Hands its tile grid to terrain at the end; stand-ins come from standIns.
    TerrainBuilder(LevelAbstract& level, const Settings& settings, TerrainManager& terrain,
                   StandInCache& standIns);
    ~TerrainBuilder();

    void Build();

    // The matched piece of a tile's nodes (in tile order).
    TerrainObject FindTerrainObject(const Nodes& nodes) const;
    // Gives a base-textured cliff node's texture to another node of a tile
    // that would need four textures.
    void CheckTextures(const Nodes& nodes);
    static int CountUsedTextures(const Nodes& nodes);
    // The distinct textures of the nodes, highest layer first.
    static NodeTextures GetTexturesFromNodes(const Nodes& nodes);
    // The four layer slots for vertices at sourceUvs (moved towards the
    // centre of their blend tile as a side effect).
    UVLayers CreateUVLayers(const Nodes& nodes, std::vector<Vec2>& sourceUvs) const;
    // One layer's coordinates for the vertices at srcUvs, into uvs (its
    // storage reused).
    void CalculateUVs(const Nodes& nodes, std::vector<Vec2>& srcUvs, const TerrainTexture* terrainTexture,
                      int currentLayer, int bottomLayer, int textureCount, std::vector<Vec2>& uvs) const;
    static Vec2 FindUVTile(const TerrainTexture* curTex, const Nodes& nodes);
    // Gives a piece mesh in model space its texture channels; returns its layer count.
    int ProjectUVs(const Nodes& nodes, Mesh& piece, int rot) const;

    // A model point turned by rot quarter turns about the vertical axis.
    static Vec3 Yaw(const Vec3& point, int rot);

    GameObject* TerrainRoot() const { return terrainRoot; }
    const std::shared_ptr<TerrainTileGrid>& TileGrid() const { return tiles; }
    const std::vector<Vec2>& CapsuleColliders() const { return capsuleColliders; }
    const std::shared_ptr<Material>& Material2Layer() const { return material2Layer; }
    const std::shared_ptr<Material>& Material3Layer() const { return material3Layer; }

private:
    using ChunkGrid = GridArray<std::unique_ptr<TerrainMesh>>;

    void loadMaterials();
    void loadPieces();
    Nodes findNodes(int x, int y) const;
    static bool matchPattern(const std::array<TerrainType, 4>& pattern, const Nodes& nodes);
    void addQuad(int x, int y, const Nodes& nodes, const Vec3& offset, bool raised);
    // CreateUVLayers into storage the caller keeps.
    void createUVLayersInto(const Nodes& nodes, std::vector<Vec2>& sourceUvs, UVLayers& out) const;
    void placePiece(TerrainTile& tile, const Nodes& nodes, const TerrainObject& match);
    void adjustVerts(Mesh& piece, const Nodes& nodes, int r, const Transform& meshTransform) const;
    void addColliders(GameObject& piece, const TerrainObject& match, const TerrainTile& tile);
    bool addColliderAt(const Vec3& position, const Vec2& offset, int r);
    void applyTerrainMaterialTo(Renderer& renderer, std::shared_ptr<Material> material) const;
    // The distinct textures of the level and its nodes, in first-use order.
    static std::vector<const TerrainTexture*> levelTextures(const LevelAbstract& level);

    LevelAbstract& level;
    Settings settings;
    TerrainManager& terrain;
    StandInCache& standIns;
    std::shared_ptr<TerrainTexture> baseTexture;
    std::shared_ptr<Material> material2Layer;
    std::shared_ptr<Material> material3Layer;
    std::shared_ptr<Template> pieceSet;
    std::map<std::string, const GameObject*> terrainModels;
    std::array<TerrainType, 4> groundPattern;
    std::array<TerrainType, 4> deepPattern;
    std::vector<Vec2> capsuleColliders;
    // Indices into capsuleColliders by the unit square they lie in.
    std::unordered_map<uint64_t, std::vector<size_t>> capsuleCells;

    std::shared_ptr<TerrainTileGrid> tiles;
    std::unique_ptr<ChunkGrid> chunks2Layer;
    std::unique_ptr<ChunkGrid> chunks3Layer;
    GameObject* terrainRoot = nullptr;
    GameObject* terrain2Layer = nullptr;
    GameObject* terrain4Layer = nullptr;
    // Each ground quad's corners and layers, reused from quad to quad.
    std::vector<Vec2> quadSource;
    UVLayers quadLayers;
};

} // namespace qg
