/*
 * Turns footprints given in world units into tile steps and passes the covered tiles inside the
 * window to a handler. A zero rectangle means a square of tiles taken from the radius; otherwise
 * the rectangle follows the body's heading in quarter turns. CheckEachTileInRadius walks a disc
 * instead and stops at the first refusal. CreateNewGrid moves the window and must refresh
 * gridCenter with it, because the distance tests measure from there.
 */
#include "world/grid/grid_manager.h"

#include "world/grid/grid_occupant.h"

#include <cmath>

namespace qg
{

// The grid member is declared before gridCenter, so it exists when its center is copied. The row
// length is 12 / 0.4 = 30 tiles.
GridManager::GridManager(const TerrainNodeView* terrain)
    : grid(tileSize, int(std::trunc(12.0f / tileSize))), gridCenter(grid.Center()), terrain(terrain)
{
}

void GridManager::CreateNewGrid(const Vec2& centerGridPos)
{
    grid.CreateGrid(centerGridPos, terrain);
    gridCenter = grid.Center();
}

void GridManager::rectangleWalk(const Vec2& gridPos, const Vec2& rect, float heading,
                                const TileHandler& handler, GridOccupant* caller)
{
    // A rectangle looks the same after a half turn, so 270 degrees counts as 90 and swaps the
    // sides. A 2.0 by 0.8 rectangle has extents 2 and 1, covering 5 by 3 tiles, or 3 by 5 when
    // turned.
    float a = std::fmod(heading, 180.0f);
    bool turned = a > 45.0f && a < 135.0f;
    int hx = int(std::trunc(rect.x * 0.5f / tileSize));
    int hy = int(std::trunc(rect.y * 0.5f / tileSize));
    int ex = turned ? hy : hx;
    int ey = turned ? hx : hy;
    for (int dx = -ex; dx <= ex; ++dx)
        for (int dy = -ey; dy <= ey; ++dy)
        {
            Vec2 p = gridPos + Vec2(float(dx), float(dy));
            if (grid.IsInGrid(p))
                handler(p, caller);
        }
}

void GridManager::ForEachTileInRadius(const Vec2& gridPos, float radius, const Vec2& rect,
                                      const TileHandler& handler, GridOccupant* caller)
{
    // Both sides are in world units. For radius 1 the limit is (6 + 1) * 1.41421, about 9.9, so a
    // position 25 tiles away, at 10, is skipped without a walk.
    if ((gridSize / 2.0f + radius) * sqrt2 < glm::length(gridPos - gridCenter) * tileSize)
        return;
    if (rect == Vec2(0.0f))
    {
        // Radius 0.5 gives n = 1, a square of 3 by 3 tiles with its corners included.
        int n = int(std::trunc(radius / tileSize));
        for (int dx = -n; dx <= n; ++dx)
            for (int dy = -n; dy <= n; ++dy)
            {
                Vec2 p = gridPos + Vec2(float(dx), float(dy));
                if (grid.IsInGrid(p))
                    handler(p, caller);
            }
        return;
    }
    rectangleWalk(gridPos, rect, caller ? caller->Heading() : 0.0f, handler, caller);
}

void GridManager::BlockEachTile(GridOccupant* caller)
{
    if (!caller)
        return;
    const Vec2& pos = caller->GridPos();
    const Vec2& rect = caller->GridRect();
    TileHandler block = [this](const Vec2& p, GridOccupant* c) { grid.BlockTile(p, c); };
    if (rect == Vec2(0.0f))
    {
        int n = int(std::trunc(caller->GridRadius() / tileSize));
        for (int dx = -n; dx <= n; ++dx)
            for (int dy = -n; dy <= n; ++dy)
            {
                Vec2 p = pos + Vec2(float(dx), float(dy));
                if (grid.IsInGrid(p))
                    grid.BlockTile(p, caller);
            }
        return;
    }
    if (gridSize / 2.0f + std::max(rect.x, rect.y) * sqrt2 < glm::length(pos - gridCenter) * tileSize)
        return;
    rectangleWalk(pos, rect, caller->Heading(), block, caller);
}

bool GridManager::CheckEachTileInRadius(const Vec2& gridPos, float radius, const Vec2&,
                                        const CheckTileHandler& handler, const GridOccupant* caller) const
{
    std::vector<Vec2> disc;
    DiscOffsets(radius, disc);
    for (const Vec2& offset : disc)
        if (grid.IsInGrid(gridPos + offset) && !handler(gridPos + offset, caller))
            return false;
    return true;
}

void GridManager::DiscOffsets(float radius, std::vector<Vec2>& offsets)
{
    offsets.clear();
    int n = int(std::trunc(radius / tileSize));
    // The half tile lets in tiles that the circle partly covers. Radius 0.8 gives n = 2: offset
    // (2, 1) measures 0.69 and stays, (2, 2) measures 0.93 and drops out, leaving 21 offsets.
    for (int dx = -n; dx <= n; ++dx)
        for (int dy = -n; dy <= n; ++dy)
            if (glm::length(Vec2(float(dx), float(dy))) * tileSize - halfTile <= radius)
                offsets.emplace_back(float(dx), float(dy));
}

// The returned handler captures this manager by pointer, so it must not outlive it.
GridManager::TileHandler GridManager::BlockHandler()
{
    return [this](const Vec2& p, GridOccupant* c) { grid.BlockTile(p, c); };
}

GridManager::TileHandler GridManager::UnblockHandler()
{
    return [this](const Vec2& p, GridOccupant* c) { grid.UnblockTile(p, c); };
}

Vec2 GridManager::WorldToGridInt(const Vec3& world)
{
    // World z becomes grid y. Truncation goes toward zero, so x = -0.5 gives -1, not -2.
    return Vec2(std::trunc(world.x / tileSize), std::trunc(world.z / tileSize));
}

Vec2 GridManager::WorldToGrid(const Vec3& world)
{
    return Vec2(world.x / tileSize, world.z / tileSize);
}

} // namespace qg
