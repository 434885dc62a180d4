/*
 * Answers terrain queries from three shared grids: nodes, tiles and map cells. The setters swap a
 * null grid for an empty one, so the pointers can be followed without a check and queries test for
 * emptiness instead. Height and normal share one corner lookup and then blend the four nodes,
 * while the node and tile lookups clamp their indices to the grid. The two drawing methods only
 * build lists of coloured cubes for the caller.
 */
#include "world/terrain/terrain_manager.h"

#include "core/context/context.h"
#include "world/terrain/world_coordinates.h"

#include <algorithm>

namespace qg
{

namespace
{

// Clamped to [0, 1]; NaN reads as 0.
float clamp01(float t)
{
    return t >= 0.0f ? std::min(t, 1.0f) : 0.0f;
}

// Holding t within the range makes positions beyond the outer nodes take the edge value instead of
// extrapolating.
float lerpClamped(float a, float b, float t)
{
    return a + (b - a) * clamp01(t);
}

Vec3 lerpClamped(const Vec3& a, const Vec3& b, float t)
{
    return a + (b - a) * clamp01(t);
}

} // namespace

TerrainManager::TerrainManager()
    : terrainTiles(std::make_shared<TerrainTileGrid>()), nodes(std::make_shared<TerrainNodeGrid>()),
      map(std::make_shared<MapGrid>())
{
}

const TerrainManager& TerrainManager::Of(const Context& scope, CallSite where)
{
    if (const TerrainManager* terrain = scope.Get<TerrainManager>(where))
        return *terrain;
    // One shared instance serves all scopes without terrain. Its grids are empty, so HeightAt
    // gives 0 and NormalAt points up.
    static const TerrainManager flat;
    return flat;
}

// Assigning a new object drops only this service's hold on the grids; other owners keep theirs.
// The tile size returns to 4 as well.
void TerrainManager::Reset()
{
    *this = TerrainManager();
}

void TerrainManager::SetTiles(std::shared_ptr<TerrainTileGrid> tiles)
{
    terrainTiles = tiles ? std::move(tiles) : std::make_shared<TerrainTileGrid>();
}

void TerrainManager::SetNodes(std::shared_ptr<TerrainNodeGrid> grid)
{
    nodes = grid ? std::move(grid) : std::make_shared<TerrainNodeGrid>();
}

void TerrainManager::SetMapCells(std::shared_ptr<MapGrid> cells)
{
    map = cells ? std::move(cells) : std::make_shared<MapGrid>();
}

// The half is an integer division, so 5 gives 2. NodeAt, HeightAt and NormalAt work with a fixed
// spacing of 4 and do not follow this value.
void TerrainManager::SetTileSize(int size)
{
    tileSize = size;
    halfTileSize = size / 2;
}

// Picks the node at the low end of the 4-unit span, not the nearest one: x = 5.9 gives (5 + 2) / 4
// = 1, the node at x = 2, although the node at x = 6 is closer. The pointer leads into the grid,
// so it is good only as long as that grid lives.
TerrainNode* TerrainManager::NodeAt(const Vec3& worldPos) const
{
    if (nodes->Empty())
        return nullptr;
    const Vec2 grid = TerrainNode::World2Grid(worldPos);
    const int column = std::clamp(int(grid.x), 0, nodes->Columns() - 1);
    const int row = std::clamp(int(grid.y), 0, nodes->Rows() - 1);
    return &(*nodes)(row, column);
}

TerrainTile* TerrainManager::TileAt(const Vec3& position) const
{
    if (terrainTiles->Empty())
        return nullptr;
    const glm::ivec2 tile = WorldCoordinates::TileAt(position.x, position.z);
    const int column = std::clamp(tile.x, 0, terrainTiles->Columns() - 1);
    const int row = std::clamp(tile.y, 0, terrainTiles->Rows() - 1);
    return &(*terrainTiles)(row, column);
}

// Does not clamp, unlike TileAt, so this is the way to tell a position off the grid from one on
// its edge.
bool TerrainManager::IsOnMap(const Vec3& position) const
{
    const glm::ivec2 tile = WorldCoordinates::TileAt(position.x, position.z);
    return terrainTiles->Contains(tile.y, tile.x);
}

// On false the corners, u and v are left unset, so callers must return before reading them.
bool TerrainManager::cornersAt(const Vec3& position, const TerrainNode* corners[4], float& u, float& v) const
{
    if (nodes->Empty())
        return false;
    const glm::ivec2 tile = WorldCoordinates::TileAt(position.x, position.z);
    // The tile grid is one smaller than the node field; a field of one row or
    // column repeats its edge nodes.
    const int maxColumn = std::max(0, nodes->Columns() - 2);
    const int maxRow = std::max(0, nodes->Rows() - 2);
    const int c0 = std::clamp(tile.x, 0, maxColumn), r0 = std::clamp(tile.y, 0, maxRow);
    const int c1 = std::min(c0 + 1, nodes->Columns() - 1), r1 = std::min(r0 + 1, nodes->Rows() - 1);
    corners[0] = &(*nodes)(r0, c0);
    corners[1] = &(*nodes)(r0, c1);
    corners[2] = &(*nodes)(r1, c0);
    corners[3] = &(*nodes)(r1, c1);
    // Measured from the clamped tile, so off the field the result leaves [0, 1] and the caller's
    // blend has to clamp it. With c0 = 1, x = 5 gives 0.75; with five columns, x = 30 uses c0 = 3
    // and gives 5, which ends up as the last column.
    u = (position.x + 2.0f - 4.0f * float(c0)) / 4.0f;
    v = (position.z + 2.0f - 4.0f * float(r0)) / 4.0f;
    return true;
}

// Blends along z on the low-x and high-x sides, then along x between the two. Corners 0, 4, 2, 6
// with u = v = 0.5 give 1 and 5, then 3.
float TerrainManager::HeightAt(const Vec3& position) const
{
    const TerrainNode* n[4];
    float u, v;
    if (!cornersAt(position, n, u, v))
        return 0.0f;
    const float a = lerpClamped(n[0]->position.y, n[2]->position.y, v);
    const float b = lerpClamped(n[1]->position.y, n[3]->position.y, v);
    return lerpClamped(a, b, u);
}

// The blended vector is not normalised again, so it can be shorter than 1 where the corner normals
// differ.
Vec3 TerrainManager::NormalAt(const Vec3& position) const
{
    const TerrainNode* n[4];
    float u, v;
    if (!cornersAt(position, n, u, v))
        return Vec3(0.0f, 1.0f, 0.0f);
    const Vec3 a = lerpClamped(n[0]->normal, n[2]->normal, v);
    const Vec3 b = lerpClamped(n[1]->normal, n[3]->normal, v);
    return lerpClamped(a, b, u);
}

bool TerrainManager::IsGroundNode(int row, int column) const
{
    return nodes->Contains(row, column) && (*nodes)(row, column).type == TerrainType::Ground;
}

std::vector<TerrainManager::DebugCube> TerrainManager::DrawMapTypes() const
{
    std::vector<DebugCube> cubes;
    for (int r = 0; r < map->Rows(); ++r)
    {
        for (int c = 0; c < map->Columns(); ++c)
        {
            Color color;
            switch ((*map)(r, c).type)
            {
            case MapCellType::Border:
                color = Color::Blue();
                break;
            case MapCellType::BorderVisible:
                color = Color::Green();
                break;
            case MapCellType::BorderHidden:
                color = Color(1, 0.92f, 0.016f);
                break;
            case MapCellType::Reserved:
                color = Color::Black();
                break;
            default:
                color = Color(0, 1, 1);
                break;
            }
            // The node field is set separately from the map and may differ in size, hence the
            // bounds check.
            if (nodes->Contains(r, c) && (*nodes)(r, c).isCenter)
                color = Color::Red();
            cubes.push_back({Vec3(4.0f * float(c) - 2.0f, 8.0f, 4.0f * float(r) - 2.0f), color});
        }
    }
    return cubes;
}

std::vector<TerrainManager::DebugCube> TerrainManager::DrawTerrainNodes() const
{
    std::vector<DebugCube> cubes;
    for (int r = 0; r < nodes->Rows(); ++r)
    {
        for (int c = 0; c < nodes->Columns(); ++c)
        {
            const TerrainNode& node = (*nodes)(r, c);
            Color color;
            switch (node.type)
            {
            case TerrainType::Empty:
                // Continues the column loop, not the switch, so an empty node gets no cube,
                // whatever its flags.
                continue;
            case TerrainType::Cliff:
                color = Color::Blue();
                break;
            case TerrainType::CliffDeep:
                color = Color(1, 0.92f, 0.016f);
                break;
            case TerrainType::Wall:
                color = Color::Green();
                break;
            case TerrainType::WallDeep:
                color = Color(0, 1, 1);
                break;
            default:
                color = Color::Black();
                break;
            }
            // Later tests override earlier ones: the combined path and centre colour must follow
            // the two single ones, and a debug colour beats them all. Clear is the node's default
            // and counts as not set.
            if (node.isOriginalPath)
                color = Color::Gray();
            if (node.isCenter)
                color = Color::Red();
            if (node.isOriginalPath && node.isCenter)
                color = Color(1, 0, 1);
            if (node.debugColor != Color::Clear())
                color = node.debugColor;
            cubes.push_back({Vec3(4.0f * float(c) - 2.0f, 8.0f, 4.0f * float(r) - 2.0f), color});
        }
    }
    return cubes;
}

} // namespace qg
