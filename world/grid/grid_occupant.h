#pragma once

#include "engine/core/maths.h"

namespace qg
{

struct Tile;

// What the walkability grid and the path finder know of a body that stands
// on tiles. The unit's body implements it. The path finder copies the id and
// radius when a request is filed and asks tileIsFreeCondition on the main
// thread; its worker never reads an occupant.
class GridOccupant
{
public:
    virtual int Id() const = 0;
    virtual const Vec2& GridPos() const = 0;
    virtual float GridRadius() const = 0;
    virtual const Vec2& GridRect() const = 0;
    // Rotation about the vertical axis, 0 to 360 degrees.
    virtual float Heading() const = 0;
    // Asked for a tile that another body blocks: may this one still treat it
    // as free?
    virtual bool tileIsFreeCondition(const Tile& tile) const = 0;
    // Whether the body is in its run action, so that the tiles it blocks free up soon.
    virtual bool IsInRunAction() const = 0;

protected:
    ~GridOccupant() = default;
};

} // namespace qg
