/*
 * Builds a fine grid of scenery tiles over the level layout and gives the tiles a protection value
 * and a reachability flag. GenerateMap runs its numbered passes over the shared doodadMap: the
 * tiles start excluded, roomFlood opens the room's tiles, one wave sets protection inwards from
 * the border, a second lowers it around the path, and later passes exclude tiles again before the
 * rest are collected. BlockArea and the reachability flood then work on that grid. The tile lists
 * hold raw pointers into doodadMap, so they go stale when it is replaced. Deconstruct saves the
 * info grid before dropping the build data.
 */
#include "world/scenery/doodad_manager.h"

#include "engine/core/log.h"
#include "world/definition/level_abstract.h"
#include "world/layout/level_section.h"
#include "world/layout/map_block.h"
#include "world/scenery/doodad_group.h"
#include "world/terrain/terrain_node.h"

#include <algorithm>
#include <cmath>

namespace qg
{

// Tile (0, 0) has its low corner at world (-4, -4). WorldToGrid adds the same 4 back, so the two
// have to change together.
const Vec2 DoodadManager::worldOffset{-4.0f, -4.0f};
// The ring runs clockwise from (-1, 1). In protectFromBorder the first arrival decides a tile, so
// another order would give other protection values.
const std::array<glm::ivec2, 8> DoodadManager::neighbours{
    {{-1, 1}, {0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}}};

namespace
{

constexpr float DIAGONAL = 1.41421354f;

float stepLength(const glm::ivec2& d)
{
    return d.x != 0 && d.y != 0 ? DIAGONAL : 1.0f;
}

int truncate(float v)
{
    // NaN has to be caught first, because fmin would turn it into 1.0e9. The clamp is needed since
    // casting a float beyond the range of int is undefined. The cast cuts towards zero, so -0.5
    // and 0.5 both give 0.
    if (std::isnan(v))
        return 0;
    return int(std::fmax(-1.0e9f, std::fmin(1.0e9f, v)));
}

} // namespace

void DoodadManager::CreateDoodadMap(LevelAbstract& newLevel)
{
    // Only the address is kept, so the level has to stay alive until Deconstruct clears it.
    level = &newLevel;
    levelPath = newLevel.path;
}

void DoodadManager::GenerateMap(int generationStep)
{
    if (!level || !level->map)
        return;
    switch (generationStep)
    {
    case 0:
        newMap();
        break;
    case 1:
        roomFlood();
        break;
    case 2:
    // Runs a second time because protectFromPath writes level 0 to path tiles even if they were
    // excluded, which opens them again.
    case 6:
        excludeCliffs();
        break;
    case 3:
        searchBorder();
        break;
    case 4:
        protectFromBorder();
        break;
    case 5:
        protectFromPath();
        break;
    case 7:
        excludeDeepBorders();
        break;
    case 8:
        resolveBorderErrors();
        break;
    case 9:
        collectMapTiles();
        break;
    default:
        break;
    }
}

// Truncates as TileAt does but is stricter: 0.9 becomes 0 and is refused here, while TileAt still
// returns the tile in column 0.
bool DoodadManager::isInGrid(const Vec2& newPos) const
{
    const int x = truncate(newPos.x);
    const int y = truncate(newPos.y);
    return x > 0 && y > 0 && x < doodadMap.Rows() && y < doodadMap.Columns();
}

DoodadTile* DoodadManager::TileAt(const Vec2& gridPos)
{
    return TileAt(truncate(gridPos.x), truncate(gridPos.y));
}

const DoodadInfo* DoodadManager::InfoAt(const Vec2& worldPos) const
{
    // World x 6.5 becomes 10.5 and reads column 10. Only the info grid is used, so this still
    // works after Deconstruct.
    const Vec2 g = WorldToGrid(worldPos);
    const int x = truncate(g.x), y = truncate(g.y);
    if (!doodadInfoMap.Contains(x, y) || !doodadInfoMap(x, y))
        return nullptr;
    return &*doodadInfoMap(x, y);
}

void DoodadManager::newMap()
{
    const MapGrid& map = *level->map;
    // The grid is one layout cell short each way: 10 columns give 4 * 10 - 4 = 36 tiles, so the
    // last column and row have none. The max keeps an empty map at 0.
    levelWidth = std::max(0, resolution * map.Columns() - resolution);
    levelHeight = std::max(0, resolution * map.Rows() - resolution);
    doodadMap = TileGrid<DoodadTile>(levelWidth, levelHeight);
    // These lists point into the grid just replaced and would dangle.
    mapTiles.clear();
    border.clear();
    reachabilityQueue.clear();
    // The layout is indexed [row, column] but the tiles [x, y]: tile (9, 5) takes map(1, 2). Each
    // tile copies its cell, so later layout changes do not reach it. Protection keeps its excluded
    // default.
    for (int y = 0; y < levelHeight; ++y)
        for (int x = 0; x < levelWidth; ++x)
            doodadMap(x, y) = DoodadTile(Vec2(float(x), float(y)) + worldOffset, Vec2(float(x), float(y)),
                                         map(y / resolution, x / resolution));
}

// Floods the layout cell by cell from the centre of the first section's first block, moving on
// only to Reserved cells. Expanded cells with at least one Reserved neighbour get their 16 tiles
// opened.
void DoodadManager::roomFlood()
{
    roomTiles.clear();
    if (level->sections.empty() || level->sections.front()->blocks.empty() || doodadMap.Empty())
        return;
    const MapGrid& map = *level->map;
    const Vec2 c = level->sections.front()->blocks.front()->baseRect.Center();
    // Depth first with an explicit stack; a cell is expanded once.
    std::vector<glm::ivec2> stack{{truncate(c.x), truncate(c.y)}};
    std::vector<bool> expanded(size_t(map.Rows()) * size_t(map.Columns()), false);
    while (!stack.empty())
    {
        const glm::ivec2 cell = stack.back();
        stack.pop_back();
        // Several neighbours may push the same cell before it is popped. The bounds test has to
        // come first, as the index into expanded is valid only inside the map.
        if (!map.Contains(cell.y, cell.x) ||
            expanded[size_t(cell.y) * size_t(map.Columns()) + size_t(cell.x)])
            continue;
        expanded[size_t(cell.y) * size_t(map.Columns()) + size_t(cell.x)] = true;
        // Null for cells in the layout's last row or column, which have no tiles.
        DoodadTile* corner = TileAt(resolution * cell.x, resolution * cell.y);
        if (corner)
            roomTiles.push_back(corner);
        bool counted = false;
        // Pushed in reverse so that the first neighbour is expanded first.
        for (auto it = neighbours.rbegin(); it != neighbours.rend(); ++it)
        {
            const glm::ivec2 n = cell + *it;
            if (n.x <= 0 || n.y <= 0 || !map.Contains(n.y, n.x) ||
                map(n.y, n.x).type != MapCellType::Reserved)
                continue;
            // A Reserved neighbour counts even when it is not pushed, for instance because its
            // corner was visited earlier.
            counted = true;
            if (corner)
                corner->visited = true;
            const Vec2 nCorner(float(resolution * n.x), float(resolution * n.y));
            if (isInGrid(nCorner) && !doodadMap(resolution * n.x, resolution * n.y).visited)
                stack.push_back(n);
        }
        if (!counted)
            continue;
        for (int i = 0; i < resolution; ++i)
            for (int k = 0; k < resolution; ++k)
                if (DoodadTile* t = TileAt(resolution * cell.x + i, resolution * cell.y + k))
                {
                    // The value -1 lies below the 0 at which the border wave bottoms out, so that
                    // wave can overwrite it.
                    t->protection = float(stdProtection);
                    t->protectionLevel = stdProtection;
                }
    }
}

// Compares tiles, not layout cells, so only a tile on the rim of its 4 by 4 cell can see another
// cell's type. Neighbours outside the grid are ignored.
bool DoodadManager::hasNeighbourCell(const DoodadTile& tile, MapCellType type) const
{
    const glm::ivec2 p(tile.gridPos);
    for (const glm::ivec2& d : neighbours)
    {
        const glm::ivec2 n = p + d;
        if (isInGrid(Vec2(n)) && doodadMap(n.x, n.y).cell.type == type)
            return true;
    }
    return false;
}

// Cuts the one-tile strip of Reserved ground that touches a BorderHidden cell. The test reads cell
// types, not exclusion, so excluding while scanning does not make the cut spread.
void DoodadManager::excludeCliffs()
{
    for (int x = 0; x < doodadMap.Rows(); ++x)
        for (int y = 0; y < doodadMap.Columns(); ++y)
        {
            DoodadTile& t = doodadMap(x, y);
            if (t.cell.type == MapCellType::Reserved && hasNeighbourCell(t, MapCellType::BorderHidden))
                t.Exclude();
        }
}

void DoodadManager::searchBorder()
{
    border.clear();
    for (int x = 0; x < doodadMap.Rows(); ++x)
        for (int y = 0; y < doodadMap.Columns(); ++y)
        {
            DoodadTile& t = doodadMap(x, y);
            if (t.IsExcluded())
                continue;
            bool atBorder = false;
            for (const glm::ivec2& d : neighbours)
            {
                const glm::ivec2 n = glm::ivec2(x, y) + d;
                // The grid's edge counts as a border too, so an open tile in column 1 qualifies
                // through its neighbour in column 0.
                if (!isInGrid(Vec2(n)) || doodadMap(n.x, n.y).IsExcluded())
                {
                    atBorder = true;
                    break;
                }
            }
            if (!atBorder)
                continue;
            t.protection = float(maxProtection);
            t.protectionLevel = maxProtection;
            border.push_back(&t);
        }
}

// A tile for which relax returns true is expanded in the next round, and may be queued more than
// once. The loop ends only when relax stops accepting, so each rule has to refuse sooner or later.
void DoodadManager::spreadWave(std::vector<DoodadTile*> current, const WaveStep& relax)
{
    std::vector<DoodadTile*> next;
    while (!current.empty())
    {
        next.clear();
        for (DoodadTile* t : current)
            for (const glm::ivec2& d : neighbours)
            {
                const glm::ivec2 p = glm::ivec2(t->gridPos) + d;
                if (!isInGrid(Vec2(p)))
                    continue;
                DoodadTile& n = doodadMap(p.x, p.y);
                if (!n.IsExcluded() && relax(*t, n, stepLength(d)))
                    next.push_back(&n);
            }
        std::swap(current, next);
    }
}

void DoodadManager::protectFromBorder()
{
    // roomFlood used the same flag on corner tiles; left set, those tiles would be skipped by the
    // wave.
    for (int x = 0; x < doodadMap.Rows(); ++x)
        for (int y = 0; y < doodadMap.Columns(); ++y)
            doodadMap(x, y).visited = false;
    // The first wave to reach a tile decides it.
    spreadWave(border,
               [](const DoodadTile& t, DoodadTile& n, float step)
               {
                   if (n.visited)
                       return false;
                   n.visited = true;
                   // Straight steps from the border give 3, 2.6, 2.2 and 1.8, rounded up to levels
                   // 3, 3, 3 and 2. A diagonal step costs about 0.57 instead of 0.4.
                   const float value = std::max(0.0f, t.protection - protectionFallPerTile * step);
                   if (n.protection >= value)
                       return false;
                   n.protection = value;
                   n.actProtectionLevelHigh();
                   return true;
               });
}

// Needs the values of protectFromBorder, since it only ever lowers them. Tiles it does not lower
// keep the level that was rounded up.
void DoodadManager::protectFromPath()
{
    std::vector<DoodadTile*> current = border;
    for (const Vec2& point : levelPath)
        if (DoodadTile* t = TileAt(point))
        {
            t->protection = 0.0f;
            t->protectionLevel = 0;
            current.push_back(t);
        }
    spreadWave(std::move(current),
               [](const DoodadTile& t, DoodadTile& n, float step)
               {
                   const float value =
                       std::min(t.protection + protectionRisePerTile * step, float(maxProtection));
                   // Only a strictly lower value is accepted, which ends the wave and lets a
                   // shorter route correct an earlier one. A tile at 1.8 that is offered 1.2 takes
                   // it and drops from level 2 to floor(1.2) = 1.
                   if (n.protection <= value)
                       return false;
                   n.protection = value;
                   n.actProtectionLevelLow();
                   return true;
               });
}

// Like excludeCliffs but for every cell type. As that pass has just run, what is left to catch
// here are tiles of cells that are not Reserved.
void DoodadManager::excludeDeepBorders()
{
    for (int x = 0; x < doodadMap.Rows(); ++x)
        for (int y = 0; y < doodadMap.Columns(); ++y)
        {
            DoodadTile& t = doodadMap(x, y);
            if (!t.IsExcluded() && hasNeighbourCell(t, MapCellType::BorderHidden))
                t.Exclude();
        }
}

// Catches tiles opened outside Reserved cells, by the flood's start cell or by the path.
// Afterwards each open tile lies in a Reserved cell.
void DoodadManager::resolveBorderErrors()
{
    for (int x = 0; x < doodadMap.Rows(); ++x)
        for (int y = 0; y < doodadMap.Columns(); ++y)
        {
            DoodadTile& t = doodadMap(x, y);
            if (!t.IsExcluded() && t.cell.type != MapCellType::Reserved)
                t.Exclude();
        }
}

// Has to follow the last exclusion, because a tile excluded later would stay in the list.
void DoodadManager::collectMapTiles()
{
    mapTiles.clear();
    for (int x = 0; x < doodadMap.Rows(); ++x)
        for (int y = 0; y < doodadMap.Columns(); ++y)
            if (!doodadMap(x, y).IsExcluded())
                mapTiles.push_back(&doodadMap(x, y));
}

void DoodadManager::BlockArea(const Vec2& pos, int areaSize,
                              const std::shared_ptr<TerrainTexture>& groundTexture)
{
    // Size 3 gives offsets -1 to 1 and size 4 gives -2 to 1. As the offsets are subtracted, an
    // even area reaches one tile further to the high side. Size 0 gives an empty range.
    const int a = int(std::floor(float(1 - areaSize) / 2.0f));
    const int e = int(std::floor(float(areaSize - 1) / 2.0f));
    const int X = truncate(pos.x + 3.0f);
    const int Y = truncate(pos.y + 3.0f);
    TerrainNodeGrid* nodes = level ? level->nodes.get() : nullptr;
    for (int i = a; i <= e; ++i)
        for (int k = a; k <= e; ++k)
        {
            // Areas near the map's edge are cut at the grid.
            DoodadTile* t = TileAt(X - i, Y - k);
            if (!t)
                continue;
            t->blockAllDoodads = true;
            // A non-null tile means both coordinates are at least 0, so the division cannot round
            // a negative one into cell 0. Tiles of the same cell write the same node.
            const int row = (Y - k) / resolution, column = (X - i) / resolution;
            if (groundTexture && nodes && nodes->Contains(row, column))
                (*nodes)(row, column).texture = groundTexture;
        }
}

// Reachable means that all eight neighbours are in the grid, belong to a block, are not excluded
// and hold no obstructing prop. The tile's own state is not looked at.
bool DoodadManager::Refactored_IsTileReachable(const DoodadTile& tile) const
{
    const glm::ivec2 p(tile.gridPos);
    for (const glm::ivec2& d : neighbours)
    {
        const glm::ivec2 q = p + d;
        if (!isInGrid(Vec2(q)))
            return false;
        const DoodadTile& n = doodadMap(q.x, q.y);
        if (!n.cell.block || n.IsExcluded())
            return false;
        // A prop whose group is marked as reachable does not obstruct its neighbours.
        if (n.doodadPlaced && !(n.placedGroup && n.placedGroup->markedAsReachable))
            return false;
    }
    return true;
}

void DoodadManager::Refactored_ReachabilityCheck(DoodadTile& tile)
{
    ++debugTotalCalls_ReachabilityCheck;
    tile.reachable = Refactored_IsTileReachable(tile);
    tile.reachabilityChecked = true;
    // The flood stops here: an unreachable tile is marked as checked but does not pass the search
    // on.
    if (!tile.reachable)
        return;
    const glm::ivec2 p(tile.gridPos);
    for (const glm::ivec2& d : neighbours)
    {
        const glm::ivec2 q = p + d;
        if (!isInGrid(Vec2(q)))
            continue;
        DoodadTile& n = doodadMap(q.x, q.y);
        if (!n.reachabilityChecked && !n.IsExcluded() && !n.doodadPlaced)
            reachabilityQueue.push_back(&n);
    }
}

void DoodadManager::Refactored_CalculateReachability()
{
    reachabilityQueue.clear();
    const std::vector<Vec2>& path = level ? level->path : levelPath;
    for (const Vec2& point : path)
    {
        DoodadTile* start = TileAt(point);
        // Path points that fall on a checked tile are skipped. The flags are not reset here, so
        // props placed after a check do not change its result.
        if (!start || start->reachabilityChecked)
            continue;
        Refactored_ReachabilityCheck(*start);
        while (!reachabilityQueue.empty())
        {
            DoodadTile* t = reachabilityQueue.front();
            reachabilityQueue.pop_front();
            // A tile can be queued by several neighbours before its turn, so the flag is tested
            // again.
            if (!t->reachabilityChecked)
                Refactored_ReachabilityCheck(*t);
        }
    }
    LogMessage("DoodadManager made total of " + std::to_string(debugTotalCalls_ReachabilityCheck) +
               " calls to reachability check.");
}

void DoodadManager::buildDataInfoMap()
{
    doodadInfoMap = TileGrid<std::optional<DoodadInfo>>(doodadMap.Rows(), doodadMap.Columns());
    for (int x = 0; x < doodadMap.Rows(); ++x)
        for (int y = 0; y < doodadMap.Columns(); ++y)
        {
            const DoodadTile& t = doodadMap(x, y);
            // Leaves the entry unset, which InfoAt reports as null. Excluded tiles of other cell
            // types do get an entry, with the largest int as level.
            if (t.cell.type == MapCellType::Empty)
                continue;
            doodadInfoMap(x, y) = DoodadInfo{t.doodadPlaced,    t.reachable, t.blockAllDoodads,
                                             t.protectionLevel, t.cell.type, t.position};
        }
}

namespace
{

Vec3 cubeAt(const Vec2& position)
{
    return Vec3(position.x + 0.5f, 8.0f, position.y + 0.5f);
}

Color grey(int level)
{
    // Level 0 is black, 1 a third grey and 3, the maximum, white.
    const float v = float(level) / 3.0f;
    return Color(v, v, v);
}

} // namespace

std::vector<DoodadManager::DebugCube> DoodadManager::DrawDoodadGrid() const
{
    std::vector<DebugCube> cubes;
    for (int x = 0; x < doodadInfoMap.Rows(); ++x)
        for (int y = 0; y < doodadInfoMap.Columns(); ++y)
        {
            const auto& info = doodadInfoMap(x, y);
            // Leaves out room tiles still at -1 as well as excluded ones.
            if (!info || info->protectionLevel < 0 || info->protectionLevel == DoodadTile::EXCLUDED_LEVEL)
                continue;
            const Color color = info->doodadPlaced      ? Color(1, 0, 0)
                                : info->blockAllDoodads ? Color(0, 0, 1)
                                                        : grey(info->protectionLevel);
            cubes.push_back({cubeAt(info->position), 0.7f, color});
        }
    return cubes;
}

std::vector<DoodadManager::DebugCube> DoodadManager::DrawDoodadTypes() const
{
    std::vector<DebugCube> cubes;
    for (int x = 0; x < doodadInfoMap.Rows(); ++x)
        for (int y = 0; y < doodadInfoMap.Columns(); ++y)
        {
            const auto& info = doodadInfoMap(x, y);
            if (!info)
                continue;
            Color color = grey(info->protectionLevel);
            if (info->doodadPlaced)
                color = Color(1, 0, 0);
            else if (info->cellType == MapCellType::Reserved)
                color = Color(0, 0, 0);
            else if (info->cellType == MapCellType::Border)
                color = Color(0, 0, 1);
            else if (info->cellType == MapCellType::BorderHidden)
                color = Color(1, 1, 0);
            else if (info->cellType == MapCellType::BorderVisible)
                color = Color(0, 1, 0);
            cubes.push_back({cubeAt(info->position), 0.7f, color});
        }
    // Path points are grid positions, so they are floored to a tile corner and shifted into world
    // space. They come last, on top of the cubes of their tiles.
    for (const Vec2& point : levelPath)
        cubes.push_back(
            {cubeAt(Vec2(std::floor(point.x), std::floor(point.y)) + worldOffset), 0.7f, Color(1, 1, 1)});
    return cubes;
}

// Reads the build grid, not the info grid, so it has nothing to draw after Deconstruct.
std::vector<DoodadManager::DebugCube> DoodadManager::DrawDoodadReachability() const
{
    std::vector<DebugCube> cubes;
    for (int x = 0; x < doodadMap.Rows(); ++x)
        for (int y = 0; y < doodadMap.Columns(); ++y)
        {
            const DoodadTile& t = doodadMap(x, y);
            if (!t.IsExcluded())
                cubes.push_back({cubeAt(t.position), 0.7f, t.reachable ? Color(1, 1, 1) : Color(0, 0, 0)});
        }
    return cubes;
}

void DoodadManager::Deconstruct()
{
    // Has to come before the grid is replaced, as it copies from it.
    buildDataInfoMap();
    doodadMap = TileGrid<DoodadTile>();
    mapTiles.clear();
    roomTiles.clear();
    border.clear();
    reachabilityQueue.clear();
    // GenerateMap does nothing from here on. levelPath is kept for DrawDoodadTypes.
    level = nullptr;
}

} // namespace qg
