#pragma once

#include "engine/core/maths.h"
#include "engine/scene/component.h"

#include <atomic>

namespace qg
{

struct Tile;

// The body of a unit: its id, the walkability tiles it blocks and its
// footprint. The path worker reads id, gridRadius and gridRect during a search
// and calls tileIsFreeCondition; those values are fixed while the unit has a
// pending path request, and overrides of tileIsFreeCondition read only state
// that is safe to read from the worker (atomics or values fixed per request).
class StandingObject : public Component
{
public:
    StandingObject();
    QG_COMPONENT(StandingObject)

    int Id() const { return id; }
    const Vec2& GridPos() const { return gridPos; }
    void SetGridPos(const Vec2& p) { gridPos = p; }
    float GridRadius() const { return gridRadius; }
    const Vec2& GridRect() const { return gridRect; }
    // Rotation about the vertical axis, 0 to 360 degrees.
    float Heading() const;

    // Asked for a tile that another unit blocks: may this unit still treat it
    // as free? The body answers true.
    virtual bool tileIsFreeCondition(const Tile& tile) const;

    // Withdraws the unit's path requests before it goes.
    void OnDestroy() override;

    int id;
    Vec2 gridPos{0.0f};
    float gridRadius = 0.5f;
    Vec2 gridRect{0.0f};

private:
    static std::atomic<int> nextId;
};

} // namespace qg
