#pragma once

#include "engine/core/maths.h"

namespace qg
{

class GridOccupant;

// Where a tile lies: what a path search reads of it.
struct TilePlace
{
    Vec2 gridPos{0.0f};
    Vec3 center{0.0f};

    static TilePlace Of(int gridX, int gridY, float tileSize);
};

// One walkability tile; a plain value, copied when read.
struct Tile
{
    // blockedById of a tile nobody blocks; no body has this id.
    static constexpr int NoBlocker = 0;

    float size = 0.4f;
    Vec2 gridPos{0.0f};
    Vec3 worldPos{0.0f};
    Vec3 center{0.0f};
    glm::ivec2 nodePos{0};
    bool blocked = false;
    bool permaBlocked = false;
    GridOccupant* blockedBy = nullptr;
    // Id of the blocker, so a search can compare owners without touching the
    // blocking unit.
    int blockedById = NoBlocker;

    bool IsBlocked() const { return blocked; }
    GridOccupant* Owner() const { return blockedBy; }
    const Vec3& Center() const { return center; }
    const Vec3& WorldPos() const { return worldPos; }
    const Vec2& GridPos() const { return gridPos; }
    const glm::ivec2& NodePos() const { return nodePos; }
    TilePlace Place() const { return {gridPos, center}; }

    void Init(int gridX, int gridY, float tileSize);
    void BlockBy(GridOccupant* caller);
    void Unblock();
};

} // namespace qg
