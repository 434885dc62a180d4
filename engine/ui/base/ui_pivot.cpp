/*
 * Maps a pivot to a fraction of a rectangle whose y runs upwards, so the top row has y 1; a value
 * outside the enum leaves the switch and gives the centre.
 */
#include "engine/ui/base/ui_pivot.h"

namespace qg
{

Vec2 PivotOffset(UiPivot pivot)
{
    switch (pivot)
    {
    case UiPivot::TopLeft:
        return {0.0f, 1.0f};
    case UiPivot::Top:
        return {0.5f, 1.0f};
    case UiPivot::TopRight:
        return {1.0f, 1.0f};
    case UiPivot::Left:
        return {0.0f, 0.5f};
    case UiPivot::Center:
        return {0.5f, 0.5f};
    case UiPivot::Right:
        return {1.0f, 0.5f};
    case UiPivot::BottomLeft:
        return {0.0f, 0.0f};
    case UiPivot::Bottom:
        return {0.5f, 0.0f};
    case UiPivot::BottomRight:
        return {1.0f, 0.0f};
    }
    return {0.5f, 0.5f};
}

} // namespace qg
