/*
 * Turns a level's grid of terrain nodes into scene objects: a tile between four neighbouring nodes
 * becomes a flat quad, or a model piece bent to the node heights and given colliders. BuildTerrain
 * takes its services from the context and runs one builder, whose constructor loads materials and
 * pieces before Build runs. Build first reduces texture mixes, then chooses a shape per tile,
 * gathers the quads into chunk meshes and finally gives the tile grid to the terrain manager.
 * Quads and pieces share the code that ranks a tile's textures and finds their atlas coordinates.
 */
#include "world/terrain/terrain_builder.h"

#include "core/context/context.h"
#include "core/records/options.h"
#include "core/state/screen_flow.h"
#include "engine/assets/resource_store.h"
#include "engine/assets/template.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/render/gpu/texture.h"
#include "engine/render/resources/material.h"
#include "engine/render/resources/mesh.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "world/definition/level.h"
#include "world/definition/level_abstract.h"
#include "world/services/stand_in_cache.h"
#include "world/terrain/terrain_manager.h"
#include "world/terrain/terrain_patterns.h"
#include "world/terrain/terrain_stand_ins.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <set>

namespace qg
{

namespace
{

// Tolerance, in model units, for deciding that a piece's vertex lies on a tile edge, on a corner
// or at the top.
constexpr float Near = 0.01f;
// A chunk mesh covers 3 by 3 tiles, so it holds at most nine quads.
constexpr int ChunkTiles = 3;
// Tiles whose four nodes are all CliffDeep are drawn 10 lower, the depth at which adjustVerts also
// looks for a piece's lower corners.
const Vec3 DeepOffset(0.0f, -10.0f, 0.0f);
// Height for quads that fill tiles without a usable model; adjustVerts treats the same height, 5,
// as a piece's flat top.
const Vec3 RaisedOffset(0.0f, 5.0f, 0.0f);

// Missing resources are reported once per path, not once per level.
bool firstReport(const std::string& message)
{
    static std::mutex mutex;
    static std::set<std::string> reported;
    std::lock_guard lock(mutex);
    return reported.insert(message).second;
}

bool nearly(float a, float b)
{
    return std::abs(a - b) < Near;
}

float lerpClamped(float a, float b, float t)
{
    return a + (b - a) * std::clamp(t, 0.0f, 1.0f);
}

// The fallback covers vectors too short to divide by, such as a normal whose only component was
// just set to zero.
Vec3 normalisedOr(const Vec3& v, const Vec3& fallback)
{
    const float length = glm::length(v);
    return length > 1e-6f ? v / length : fallback;
}

// The turn about X stands the Z-up models upright, taking model (x, y, z) to (x, z, -y); r then
// adds quarter turns about the vertical. ProjectUVs and addColliderAt repeat this mapping by hand,
// so the three must agree.
Quat pieceRotation(int r)
{
    return EulerRotation(Vec3(270.0f, 90.0f * float(r), 0.0f));
}

} // namespace

TerrainBuilder::Settings TerrainBuilder::CurrentSettings(const Context& scope)
{
    Settings settings;
    Maybe<Options> options = scope.Find<Options>();
    Maybe<ScreenFlow> screens = scope.Find<ScreenFlow>();
    // Both services must be found; with only one of them the settings keep their defaults, quality
    // included.
    if (options && screens)
    {
        settings.quality = options->qualitySetting;
        settings.hideTerrain = screens->SelectedLevel() == int(Level::TheLich);
    }
    return settings;
}

void TerrainBuilder::BuildTerrain(LevelAbstract& level, const Context& scope)
{
    TerrainManager* terrain = scope.Get<TerrainManager>();
    StandInCache* standIns = scope.Get<StandInCache>();
    // Without both services nothing is built and no message is logged.
    if (!terrain || !standIns)
        return;
    TerrainBuilder builder(level, CurrentSettings(scope), *terrain, *standIns);
    builder.Build();
}

// Loads everything Build relies on, so a builder is ready once constructed. The services are kept
// as references and must outlive it.
TerrainBuilder::TerrainBuilder(LevelAbstract& level, const Settings& settings, TerrainManager& terrain,
                               StandInCache& standIns)
    : level(level), settings(settings), terrain(terrain), standIns(standIns), baseTexture(level.baseTexture)
{
    loadMaterials();
    loadPieces();
    groundPattern.fill(TerrainType::Ground);
    deepPattern.fill(TerrainType::CliffDeep);
}

TerrainBuilder::~TerrainBuilder() = default;

void TerrainBuilder::PrepareGroundAtlas(const LevelAbstract& level, StandInCache& standIns)
{
    // Asks for the painted atlas only when the material has no file. A file that exists but fails
    // to load is dealt with later, in MakeGroundMaterials.
    if (!ResourceStore::Instance().HasFile<Material>("Terrain/" + level.materialName))
        TerrainStandIns::Atlas(standIns, levelTextures(level), level.materialName);
}

// Lists the level's distinct textures in order of first appearance, compared by pointer, with
// nulls dropped. The pointers are borrowed from the level and last only as long as it holds the
// textures.
std::vector<const TerrainTexture*> TerrainBuilder::levelTextures(const LevelAbstract& level)
{
    std::vector<const TerrainTexture*> out;
    auto add = [&out](const TerrainTexture* t)
    {
        if (t && std::find(out.begin(), out.end(), t) == out.end())
            out.push_back(t);
    };
    add(level.baseTexture.get());
    for (const auto& t : level.naturalTextures)
        add(t.get());
    for (const auto& t : level.manmadeTextures)
        add(t.get());
    add(level.pathTextureNatural.get());
    add(level.pathTextureManmade.get());
    add(level.chestGroundTexture.get());
    // Nodes can carry textures that the level's own lists lack, so they are scanned too; without a
    // node grid the lists alone are used.
    if (level.nodes)
        for (int r = 0; r < level.nodes->Rows(); ++r)
            for (int c = 0; c < level.nodes->Columns(); ++c)
                add((*level.nodes)(r, c).texture.get());
    return out;
}

void TerrainBuilder::loadMaterials()
{
    GroundMaterials made = MakeGroundMaterials(level, standIns, settings.quality, true);
    material2Layer = std::move(made.twoLayers);
    material3Layer = std::move(made.threeLayers);
}

// Returns one material for ground with up to two layers and one for three. With report false it
// logs nothing itself and leaves the resource store without the substitute occlusion map.
TerrainBuilder::GroundMaterials TerrainBuilder::MakeGroundMaterials(const LevelAbstract& level,
                                                                    StandInCache& standIns,
                                                                    Options::Quality quality, bool report)
{
    ResourceStore& store = ResourceStore::Instance();
    const std::string path = "Terrain/" + level.materialName;
    std::shared_ptr<Material> terrainMaterial;
    if (store.HasFile<Material>(path))
        terrainMaterial = store.Load<Material>(path);
    if (!terrainMaterial)
    {
        const std::string message = "Terrain-Material not found: " + level.materialName;
        if (report && firstReport(message))
            LogWarning(message + " (drawing with a painted stand-in atlas)");
        terrainMaterial = TerrainStandIns::GroundMaterial(standIns, levelTextures(level), level.materialName);
    }
    // Two separate copies, so the shaders and maps set below change neither the loaded material
    // nor each other.
    GroundMaterials made{std::make_shared<Material>(*terrainMaterial),
                         std::make_shared<Material>(*terrainMaterial)};
    // Low quality returns before the occlusion map is looked up: the two-layer material keeps the
    // shader it was loaded with, and only the three-layer one is switched.
    if (quality == Options::Quality::Low)
    {
        made.threeLayers->SetShader("Terrain/GroundShader3Pass");
        return made;
    }
    std::shared_ptr<Texture> aoMap;
    if (store.HasFile<Texture>("Terrain/aomap"))
        aoMap = store.Load<Texture>("Terrain/aomap");
    if (!aoMap)
    {
        if (report && firstReport("Terrain/aomap"))
            LogWarning("No Terrain/aomap, using one that darkens nothing");
        static const std::shared_ptr<Texture> standIn = TerrainStandIns::AoMap();
        aoMap = standIn;
        // The occlusion baker finds the same map by its path.
        if (report)
            store.Add<Texture>("Terrain/aomap", aoMap);
    }
    made.twoLayers->SetShader("Terrain/GroundShaderAO");
    made.twoLayers->SetTexture("_AOBake", aoMap);
    made.threeLayers->SetShader("Terrain/GroundShaderAO3Pass");
    made.threeLayers->SetTexture("_AOBake", aoMap);
    return made;
}

void TerrainBuilder::loadPieces()
{
    pieceSet = ResourceStore::Instance().TryLoad<Template>("Terrain/" + level.terrainName);
    if (!pieceSet)
    {
        const std::string message = "Terrain-FBX not found: " + level.terrainName;
        if (firstReport(message))
            LogWarning(message + " (using shaped stand-in pieces)");
        pieceSet = TerrainStandIns::PieceSet(standIns);
    }
    // The map holds bare pointers into the piece set, so pieceSet must be kept for as long as the
    // map is used. If two children share a name, the first one stays.
    for (Transform* child : pieceSet->Root().GetTransform().Children())
        terrainModels.emplace(child->GetGameObject()->Name(), child->GetGameObject());
    // A missing model does not stop the build: FindTerrainObject returns the pattern without an
    // object, and Build fills the tile with a raised quad.
    for (const TerrainPattern& pattern : TerrainPatterns::All())
        if (!terrainModels.count(pattern.name))
            LogMessage("Missing TerrainTile: " + pattern.name);
}

// The grid is indexed row first: x = 2, y = 5 gives the nodes (5, 2), (5, 3), (6, 2) and (6, 3).
// Masks, quad corners and height lookups depend on this order. Both x + 1 and y + 1 must be inside
// the grid.
TerrainBuilder::Nodes TerrainBuilder::findNodes(int x, int y) const
{
    TerrainNodeGrid& n = *level.nodes;
    return {&n(y, x), &n(y, x + 1), &n(y + 1, x), &n(y + 1, x + 1)};
}

bool TerrainBuilder::matchPattern(const std::array<TerrainType, 4>& pattern, const Nodes& nodes)
{
    for (size_t i = 0; i < 4; ++i)
        if (nodes[i]->type != pattern[i])
            return false;
    return true;
}

// Runs in passes whose order matters: textures are settled before any UVs are made, and chunk
// meshes are instantiated only after the last quad has been added.
void TerrainBuilder::Build()
{
    if (!level.nodes)
    {
        LogError("No terrain nodes to build the terrain from");
        return;
    }
    if (settings.hideTerrain)
        LogMessage("HACKED FOR TOWER OF TERROR");
    World* world = World::Current();
    terrainRoot = world->CreateObject("Terrain");
    terrain2Layer = world->CreateObject("Terrain2Layer", &terrainRoot->GetTransform());
    terrain4Layer = world->CreateObject("Terrain4Layer", &terrainRoot->GetTransform());

    const int rows = level.nodes->Rows(), columns = level.nodes->Columns();
    // Tiles lie between nodes, so there is one fewer each way; the clamp keeps an empty grid from
    // giving a negative size.
    const int tileRows = std::max(rows - 1, 0), tileColumns = std::max(columns - 1, 0);
    tiles = std::make_shared<TerrainTileGrid>(tileRows, tileColumns);
    // Rounds up from the node count: 10 nodes give 4 chunks, while their 9 tiles use only chunks 0
    // to 2. Chunks that receive no quad stay null.
    const int chunkRows = (rows + ChunkTiles - 1) / ChunkTiles,
              chunkColumns = (columns + ChunkTiles - 1) / ChunkTiles;
    chunks2Layer = std::make_unique<ChunkGrid>(chunkRows, chunkColumns);
    chunks3Layer = std::make_unique<ChunkGrid>(chunkRows, chunkColumns);

    LogMessage("fix 4 texture blends");
    // This is a pass of its own because it changes nodes that neighbouring tiles share; a tile
    // built earlier would otherwise keep UVs for a texture its node no longer has.
    for (int y = 0; y < tileRows; ++y)
        for (int x = 0; x < tileColumns; ++x)
            CheckTextures(findNodes(x, y));

    LogMessage("create terrain");
    for (int y = 0; y < tileRows; ++y)
        for (int x = 0; x < tileColumns; ++x)
        {
            const Nodes nodes = findNodes(x, y);
            TerrainTile& tile = (*tiles)(y, x);
            tile = TerrainTile(nodes, x, y, false);
            // The match is looked up for flat tiles as well, since their rotation and pattern name
            // are also recorded on the tile.
            const TerrainObject match = FindTerrainObject(nodes);
            tile.SetRot(match.rotation);
            tile.SetPatternName(match.patternName);
            const bool isGround = matchPattern(groundPattern, nodes);
            const bool isDeep = !isGround && matchPattern(deepPattern, nodes);
            tile.SetIsGround(isGround);
            tile.SetIsDeep(isDeep);
            // Uniform tiles need no model and become flat quads. Hidden terrain skips quads here,
            // but pieces are still placed so that their colliders exist.
            if (isGround || isDeep)
            {
                if (!settings.hideTerrain)
                    addQuad(x, y, nodes, isDeep ? DeepOffset : Vec3(0.0f), false);
            }
            else if (match.gameObject)
                placePiece(tile, nodes, match);
            else if (!settings.hideTerrain)
                addQuad(x, y, nodes, RaisedOffset, true);
        }

    LogMessage("instantiate ground meshes");
    for (int r = 0; r < chunkRows; ++r)
        for (int c = 0; c < chunkColumns; ++c)
        {
            // A chunk exists only if addQuad put something in it.
            if (auto& mesh = (*chunks2Layer)(r, c))
                mesh->Instantiate(&terrain2Layer->GetTransform(), material2Layer);
            if (auto& mesh = (*chunks3Layer)(r, c))
                mesh->Instantiate(&terrain4Layer->GetTransform(), material3Layer);
        }
    LogMessage("Ground meshes instantiated");
    // Handed over last, when each tile has its pattern, rotation and flags.
    terrain.SetTiles(tiles);
}

// Tries the patterns in table order, each in four quarter turns, and takes the first match, so the
// order of the table decides between patterns that both fit. With no match the result has no
// object and an empty name.
TerrainObject TerrainBuilder::FindTerrainObject(const Nodes& nodes) const
{
    // Reorders the row-by-row nodes into a walk round the tile, so that a quarter turn is a shift
    // by one place.
    const std::array<TerrainType, 4> ring = {nodes[2]->type, nodes[3]->type, nodes[1]->type, nodes[0]->type};
    for (const TerrainPattern& pattern : TerrainPatterns::All())
        for (int r = 0; r < 4; ++r)
        {
            if (!TerrainPatterns::Matches(pattern.corners, ring, r))
                continue;
            std::string name = pattern.name;
            // One node of the level's rail material is enough to choose the rail variant. None is
            // excluded first, as otherwise nodes without a material would count as rails.
            if (level.railMaterial != MapBlockMaterial::None && TerrainPatterns::HasRailVariant(name) &&
                std::any_of(nodes.begin(), nodes.end(),
                            [this](const TerrainNode* n) { return n->material == level.railMaterial; }))
            {
                name += "Rail";
                if (!terrainModels.count(name))
                    LogError("Missing TerrainTile: " + name);
            }
            bool known = false;
            // Looked up after the suffix is added, so a rail variant needs its own collider entry.
            const TerrainObjectColliderType collider = TerrainPatterns::ColliderOf(name, known);
            if (!known)
                LogWarning("No collider fround for " + name);
            auto model = terrainModels.find(name);
            return TerrainObject(model != terrainModels.end() ? model->second : nullptr, r, collider, name);
        }
    return TerrainObject(nullptr, 0, TerrainObjectColliderType::None, "");
}

// Brings a tile with four different textures down to three by copying the base texture from a
// cliff node to another node. The first cliff node that has it is used; if there is none, the tile
// keeps its four.
void TerrainBuilder::CheckTextures(const Nodes& nodes)
{
    if (CountUsedTextures(nodes) != 4)
        return;
    for (int i = 0; i < 4; ++i)
    {
        const TerrainNode& node = *nodes[size_t(i)];
        const bool cliff = node.type == TerrainType::CliffDeep || node.type == TerrainType::Cliff;
        if (!cliff || node.texture != baseTexture)
            continue;
        int other = i;
        // Redraws until one of the other three nodes comes up, so the number of draws taken from
        // the global generator varies.
        while (other == i)
            other = Random::Global().Range(0, 4);
        // The node belongs to the neighbouring tiles too, so their mix of textures changes with
        // it.
        nodes[size_t(other)]->texture = baseTexture;
        return;
    }
}

int TerrainBuilder::CountUsedTextures(const Nodes& nodes)
{
    return int(GetTexturesFromNodes(nodes).size());
}

// Builds the ranking by insertion, skipping nodes without a texture and repeated textures: layers
// arriving as 1, 3, 2 end up as 3, 2, 1. Four nodes give at most four entries.
TerrainBuilder::NodeTextures TerrainBuilder::GetTexturesFromNodes(const Nodes& nodes)
{
    NodeTextures textures;
    for (const TerrainNode* node : nodes)
    {
        TerrainTexture* t = node->texture.get();
        if (!t || std::find(textures.begin(), textures.end(), t) != textures.end())
            continue;
        // Highest layer first; equal layers keep their order.
        size_t at = textures.count++;
        for (; at > 0 && textures.items[at - 1]->layer < t->layer; --at)
            textures.items[at] = textures.items[at - 1];
        textures.items[at] = t;
    }
    return textures;
}

// Changes sourceUvs as it goes, because CalculateUVs insets the coordinates in place; a caller
// needing the original values must refill them.
TerrainBuilder::UVLayers TerrainBuilder::CreateUVLayers(const Nodes& nodes,
                                                        std::vector<Vec2>& sourceUvs) const
{
    UVLayers result;
    createUVLayersInto(nodes, sourceUvs, result);
    return result;
}

void TerrainBuilder::createUVLayersInto(const Nodes& nodes, std::vector<Vec2>& sourceUvs, UVLayers& out) const
{
    const NodeTextures textures = GetTexturesFromNodes(nodes);
    const int n = int(textures.size());
    out.count = n;
    // A base texture beside others is not counted as a layer, so base plus two others gives 2. On
    // its own it still counts as 1.
    if (n > 1 && std::any_of(textures.begin(), textures.end(),
                             [](const TerrainTexture* t) { return t->isBaseTexture; }))
        --out.count;
    for (int i = 0; i < 4; ++i)
    {
        // Layers are filled from the back: the highest texture goes to layers[3], the next to
        // layers[2]. With two textures, layers[1] and layers[0] hold zero coordinates.
        const int k = 3 - i;
        CalculateUVs(nodes, sourceUvs, k < n ? textures[size_t(k)] : nullptr, k, n - 1, n,
                     out.layers[size_t(i)]);
    }
}

void TerrainBuilder::CalculateUVs(const Nodes& nodes, std::vector<Vec2>& srcUvs,
                                  const TerrainTexture* terrainTexture, int currentLayer, int bottomLayer,
                                  int textureCount, std::vector<Vec2>& uvs) const
{
    // Sized even when there is no texture, so the four layers have equal lengths and can be used
    // as vertex data.
    uvs.assign(srcUvs.size(), Vec2(0.0f));
    if (!terrainTexture)
        return;
    Vec2 tile;
    // The base texture takes tile (0, 0). A texture alone on the tile, or the lowest of four,
    // takes (2, 0). The rest take the blend tile that fits the nodes they cover.
    if (terrainTexture->isBaseTexture)
        tile = Vec2(0, 0);
    else if (textureCount == 1 || (currentLayer == 3 && currentLayer == bottomLayer))
        tile = Vec2(2, 0);
    else
        tile = FindUVTile(terrainTexture, nodes);
    for (size_t i = 0; i < srcUvs.size(); ++i)
    {
        Vec2& s = srcUvs[i];
        // Pulls the coordinates slightly towards the middle, 0 to 0.0078125 and 1 to 0.9921875,
        // which keeps them off the border of the neighbouring atlas tile.
        s = s - (s - Vec2(0.5f)) * (2.0f / 128.0f);
        // A tile is an eighth of the atlas wide: tilesetPos (0.5, 0), tile (2, 0) and s (0.5, 0.5)
        // give (0.8125, 0.0625).
        uvs[i] = terrainTexture->tilesetPos + 0.125f * s + 0.125f * tile;
    }
}

// Marks the nodes that have this texture with 1, in findNodes order, and looks the mask up in the
// blend table. If no mask matches, it logs the layers involved and falls back to tile (0, 3).
Vec2 TerrainBuilder::FindUVTile(const TerrainTexture* curTex, const Nodes& nodes)
{
    std::array<int, 4> mask;
    for (size_t i = 0; i < 4; ++i)
        mask[i] = nodes[i]->texture.get() == curTex ? 1 : 0;
    const auto& masks = TerrainPatterns::BlendTileMasks();
    // The table index counts along rows of four: index 6 is column 2, row 1.
    for (size_t index = 0; index < masks.size(); ++index)
        if (masks[index] == mask)
            return Vec2(float(index % 4), float(index / 4));
    std::string layers;
    for (size_t i = 0; i < 4; ++i)
    {
        if (i > 0)
            layers.push_back(',');
        layers.append(nodes[i]->texture ? std::to_string(nodes[i]->texture->layer) : "none");
    }
    LogError("no texture tile found? : " + std::to_string(curTex ? curTex->layer : -1) + " nodes: " + layers);
    return Vec2(0, 3);
}

Vec3 TerrainBuilder::Yaw(const Vec3& p, int rot)
{
    // The double remainder brings negative turns into range as well: -1 becomes 3. Swapping
    // components turns the point exactly, with no rounding from sines.
    switch (((rot % 4) + 4) % 4)
    {
    case 1:
        return Vec3(p.z, p.y, -p.x);
    case 2:
        return Vec3(-p.x, p.y, -p.z);
    case 3:
        return Vec3(-p.z, p.y, p.x);
    default:
        return p;
    }
}

// Lays the ground textures over a piece by its position on the tile, not by its model UVs, so the
// blend follows the nodes whichever way the piece is turned.
int TerrainBuilder::ProjectUVs(const Nodes& nodes, Mesh& piece, int rot) const
{
    const std::vector<Vec3>& vertices = piece.Vertices();
    std::vector<Vec2> source;
    source.reserve(vertices.size());
    for (const Vec3& v : vertices)
    {
        // Turns the vertex as the placed piece will be, then maps -2..2 to 0..1. Model corner (-2,
        // 2) lands on (0, 0), the first node, when rot is 0, and on (0, 1), the third, when rot is
        // 1.
        const Vec3 p = Yaw(Vec3(v.x, 0.0f, -v.y), rot);
        source.emplace_back((p.x + 2.0f) * 0.25f, (p.z + 2.0f) * 0.25f);
    }
    UVLayers layers = CreateUVLayers(nodes, source);
    std::vector<Vec2> own = piece.Uv(0);
    // A model without UVs is padded with zeros, so the channel still has one entry per vertex.
    own.resize(vertices.size(), Vec2(0.0f));
    // Moves the model's own coordinates from 0..1 into 0.5..1.
    for (Vec2& c : own)
        c = c * 0.5f + Vec2(0.5f);
    piece.SetUv(0, std::move(layers.layers[3]));
    piece.SetUv(1, std::move(own));
    piece.SetUv(2, std::move(layers.layers[2]));
    piece.SetUv(3, {});
    // The added 1 counts the model's own coordinates in channel 1, so two ground layers give 3 and
    // select the three-layer material.
    return layers.count + 1;
}

void TerrainBuilder::addQuad(int x, int y, const Nodes& nodes, const Vec3& offset, bool raised)
{
    // Corners in findNodes order. They are refilled for each quad because the UV code alters them;
    // the two member buffers are reused to spare allocations.
    quadSource.assign({Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)});
    UVLayers& layers = quadLayers;
    createUVLayersInto(nodes, quadSource, layers);
    // Raised quads go to the two-layer chunks whatever their count; others move to the three-layer
    // grid from a count of 3.
    ChunkGrid& grid = raised || layers.count < 3 ? *chunks2Layer : *chunks3Layer;
    // Gives all four corners the same coordinate, so the top layer samples a single spot of the
    // atlas and shows one even colour.
    if (raised && !level.texturedEmpty)
        layers.layers[3].assign(4, Vec2(0.51f, 1.0f));
    // Tile x = 7, y = 2 belongs to chunk row 0, column 2.
    std::unique_ptr<TerrainMesh>& mesh = grid(y / ChunkTiles, x / ChunkTiles);
    if (!mesh)
        mesh = std::make_unique<TerrainMesh>(ChunkTiles * ChunkTiles);
    mesh->AddQuad(nodes, layers.layers, offset);
}

void TerrainBuilder::placePiece(TerrainTile& tile, const Nodes& nodes, const TerrainObject& match)
{
    const int r = match.rotation;
    // Tiles are 4 units apart: X = 3, Y = 1 lies at (12, 0, 4) from the terrain root. Node heights
    // are worked into the mesh later, not into this position.
    const Vec3 position =
        terrainRoot->GetTransform().Position() + Vec3(4.0f * float(tile.X()), 0.0f, 4.0f * float(tile.Y()));
    const MeshRenderer* modelRenderer = match.gameObject->GetComponentInChildren<MeshRenderer>(true);
    if (!modelRenderer || !modelRenderer->GetMesh())
    {
        if (firstReport("piece without mesh " + match.patternName))
            LogWarning("Terrain piece " + match.patternName + " has no mesh");
        // A piece without a mesh has nothing to texture or bend, but it is still placed so that
        // its colliders block the way.
        GameObject* piece = World::Current()->Instantiate(*match.gameObject, position, pieceRotation(r),
                                                          &terrain2Layer->GetTransform());
        addColliders(*piece, match, tile);
        return;
    }
    // Each tile needs its own copy, because the UVs and heights written below would otherwise
    // change the model that other tiles use.
    auto mesh = std::make_shared<Mesh>(*modelRenderer->GetMesh());
    // adjustVerts reads normals by vertex index, so there must be exactly one for each vertex.
    if (mesh->Normals().size() != mesh->VertexCount())
        mesh->RecalculateNormals();
    // Comes before the instantiation because the layer count chooses the parent; adjustVerts comes
    // after it because it needs the placed mesh's transform.
    const int layerCount = ProjectUVs(nodes, *mesh, r);
    const bool threeLayers = layerCount > 2;
    GameObject* parent = threeLayers ? terrain4Layer : terrain2Layer;
    GameObject* piece =
        World::Current()->Instantiate(*match.gameObject, position, pieceRotation(r), &parent->GetTransform());
    auto* renderer = piece->GetComponentInChildren<MeshRenderer>(true);
    adjustVerts(*mesh, nodes, r, renderer->GetGameObject()->GetTransform());
    renderer->SetMesh(std::move(mesh));
    applyTerrainMaterialTo(*renderer, threeLayers ? material3Layer : material2Layer);
    // Only the drawing is switched off; the object and its colliders remain.
    if (settings.hideTerrain)
        renderer->SetEnabled(false);
    addColliders(*piece, match, tile);
}

// Fits a piece to its four nodes by shifting vertices vertically and aligning the normals along
// its borders, so it meets the neighbouring tiles. Heights are changed in model space, where Z is
// up.
void TerrainBuilder::adjustVerts(Mesh& piece, const Nodes& nodes, int r, const Transform& meshTransform) const
{
    // Model corners (-2, 2), (2, 2), (2, -2), (-2, -2) lie over these nodes once turned.
    const std::array<TerrainNode*, 4> ring = {nodes[0], nodes[1], nodes[3], nodes[2]};
    const Quat toModel = glm::inverse(pieceRotation(r));
    float h[4];
    Vec3 c[4];
    for (int k = 0; k < 4; ++k)
    {
        // Undoes the turn to find the node under each model corner: with r = 1, corner 0 takes
        // ring[3], which is nodes[2].
        const TerrainNode* node = ring[size_t(((k - r) % 4 + 4) % 4)];
        h[k] = node->position.y;
        // The node normal is turned back into model space, so the piece's own rotation restores it
        // when drawn.
        c[k] = toModel * node->normal;
    }
    std::vector<Vec3> vertices = piece.Vertices();
    std::vector<Vec3> normals = piece.Normals();
    std::vector<Color> colours(vertices.size());
    const Vec3 corners[4] = {Vec3(-2, 2, 0), Vec3(2, 2, 0), Vec3(2, -2, 0), Vec3(-2, -2, 0)};
    const Mat4 toWorld = meshTransform.LocalToWorld();
    for (size_t i = 0; i < vertices.size(); ++i)
    {
        Vec3& v = vertices[i];
        Vec3& n = normals[i];
        // On a border the sideways part of the normal is dropped, so shading does not break at the
        // seam. The later rules win: the top overrides borders, and corners override both.
        if (nearly(v.x, -2.0f) || nearly(v.x, 2.0f))
            n = normalisedOr(Vec3(0.0f, n.y, n.z), n);
        if (nearly(v.y, -2.0f) || nearly(v.y, 2.0f))
            n = normalisedOr(Vec3(n.x, 0.0f, n.z), n);
        if (nearly(v.z, 5.0f))
            n = Vec3(0.0f, 0.0f, 1.0f);
        // Only a vertex over a corner (with room for rounding) can be near one.
        if (std::abs(std::abs(v.x) - 2.0f) <= 2.0f * Near && std::abs(std::abs(v.y) - 2.0f) <= 2.0f * Near)
            for (int k = 0; k < 4; ++k)
                if (glm::distance(v, corners[k]) <= Near ||
                    glm::distance(v, corners[k] + Vec3(0, 0, -10)) <= Near)
                    n = c[k];
        const float u = (v.x + 2.0f) / 4.0f, w = (v.y + 2.0f) / 4.0f;
        // Blends the four corner heights across the tile: with h[0] = 1 and the others 0, a vertex
        // in the middle rises by 0.25. Upper and lower vertices at the same x and y move by the
        // same amount.
        v.z += lerpClamped(lerpClamped(h[3], h[0], w), lerpClamped(h[2], h[1], w), u);
        // Uses the world position after the height shift; the colour channel carries the occlusion
        // map coordinate, not a tint.
        colours[i] = TerrainMesh::AoCoordinate(Vec3(toWorld * Vec4(v, 1.0f)));
    }
    piece.SetVertices(std::move(vertices));
    piece.SetNormals(std::move(normals));
    piece.SetColors(std::move(colours));
    piece.RecalculateBounds();
}

// Reserves a spot for a capsule and returns false if one is already registered within 1 unit,
// ignoring height. Tile (0, 0) turned twice and tile (1, 0) turned once both put the offset (-2,
// -2) at (2, 2), so only the first gets a capsule.
bool TerrainBuilder::addColliderAt(const Vec3& position, const Vec2& offset, int r)
{
    const Vec3 world = position + Yaw(Vec3(offset.x, 0.0f, offset.y), r);
    const Vec2 point(world.x, world.z);
    // A capsule closer than 1 lies in this unit square or one next to it.
    auto cellKey = [](int64_t cx, int64_t cz) { return (uint64_t(cx) << 32) ^ uint64_t(uint32_t(cz)); };
    // Floor, not truncation: -0.5 must fall in cell -1, otherwise the cell at zero would be two
    // units wide and neighbours could be missed.
    const int64_t cx = int64_t(std::floor(point.x)), cz = int64_t(std::floor(point.y));
    for (int64_t dz = -1; dz <= 1; ++dz)
        for (int64_t dx = -1; dx <= 1; ++dx)
        {
            auto cell = capsuleCells.find(cellKey(cx + dx, cz + dz));
            if (cell == capsuleCells.end())
                continue;
            for (size_t i : cell->second)
                if (glm::distance(capsuleColliders[i], point) < 1.0f)
                    return false;
        }
    capsuleCells[cellKey(cx, cz)].push_back(capsuleColliders.size());
    capsuleColliders.push_back(point);
    return true;
}

void TerrainBuilder::addColliders(GameObject& piece, const TerrainObject& match, const TerrainTile& tile)
{
    // Colliders follow the lowest node: at height 0 they are centred at 2. The sizes and centres
    // below are in the piece's model space, where Z is up.
    const float centreZ = tile.LowestNode()->position.y + 2.0f;
    const Vec3 position = piece.GetTransform().Position();
    const int r = match.rotation;
    auto box = [&](GameObject& on, const Vec3& size, const Vec3& centre)
    {
        auto* collider = on.AddComponent<BoxCollider>();
        collider->SetSize(size);
        collider->SetCenter(centre);
    };
    auto capsule = [&](GameObject& on, float radius, const Vec3& centre)
    {
        auto* collider = on.AddComponent<CapsuleCollider>();
        collider->SetDirection(CapsuleCollider::Z);
        collider->SetRadius(radius);
        collider->SetHeight(12.0f);
        collider->SetCenter(centre);
    };
    auto child = [&](const char* name)
    { return World::Current()->CreateObject(name, &piece.GetTransform()); };
    switch (match.collider)
    {
    case TerrainObjectColliderType::Straight:
        box(piece, Vec3(4.0f, 2.6f, 8.0f), Vec3(0.0f, 0.7f, centreZ));
        break;
    case TerrainObjectColliderType::Edge:
        // The world offset (-2, -2) and the model centre (-2, 2) are the same corner, since model
        // y becomes negative world z.
        if (addColliderAt(position, Vec2(-2, -2), r))
            capsule(piece, 2.6f, Vec3(-2.0f, 2.0f, centreZ));
        break;
    case TerrainObjectColliderType::DoubleEdge:
        // The two ends are tested separately, so a piece may get both capsules, one or none. Each
        // sits on a child object of its own.
        if (addColliderAt(position, Vec2(-2, -2), r))
            capsule(*child("Collider1"), 2.6f, Vec3(-2.0f, 2.0f, centreZ));
        if (addColliderAt(position, Vec2(2, 2), r))
            capsule(*child("Collider2"), 2.6f, Vec3(2.0f, -2.0f, centreZ));
        break;
    case TerrainObjectColliderType::Corner:
        // This piece has one capsule in its middle, clear of the shared corners, so it is not
        // checked against or added to the registered spots.
        if (match.patternName == "SlopeEdge")
            capsule(*child("Collider3"), 2.0f, Vec3(0.0f, 0.0f, centreZ));
        else
        {
            // Two boxes form an L along two tile edges: centre 0.7 plus half of 2.6 reaches 2 in
            // y, and -0.7 minus 1.3 reaches -2 in x.
            box(*child("Collider1"), Vec3(4.0f, 2.6f, 8.0f), Vec3(0.0f, 0.7f, centreZ));
            box(*child("Collider2"), Vec3(2.6f, 4.0f, 8.0f), Vec3(-0.7f, 0.0f, centreZ));
        }
        break;
    case TerrainObjectColliderType::None:
        break;
    }
}

void TerrainBuilder::applyTerrainMaterialTo(Renderer& renderer, std::shared_ptr<Material> material) const
{
    // Pieces with the same layer count share one material, so a later change to it shows on all of
    // them.
    renderer.SetSharedMaterial(std::move(material));
    renderer.SetCastShadows(false);
    renderer.SetReceiveShadows(false);
    renderer.SetStatic(true);
}

} // namespace qg
