#pragma once

#include "engine/core/maths.h"

namespace qg
{

// Which point of a widget sits at its transform's position; also the nine
// sides of the screen an anchor holds to.
enum class UiPivot
{
    TopLeft,
    Top,
    TopRight,
    Left,
    Center,
    Right,
    BottomLeft,
    Bottom,
    BottomRight
};

// The pivot as a fraction of the rectangle, (0, 0) bottom-left, (1, 1) top-right.
Vec2 PivotOffset(UiPivot pivot);

} // namespace qg
