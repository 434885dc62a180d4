/*
 * Stores the lower corner and a size, so the upper edges are worked out on each call and writing x
 * or y directly moves the whole rectangle.
 */
#pragma once

#include "engine/core/maths.h"

namespace qg
{

// Axis-aligned rectangle with exclusive upper edges. Moving one edge keeps the
// opposite edge in place.
struct Rect
{
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    Rect() = default;
    Rect(float x, float y, float width, float height) : x(x), y(y), width(width), height(height) {}

    float XMin() const { return x; }
    float YMin() const { return y; }
    float XMax() const { return x + width; }
    float YMax() const { return y + height; }
    Vec2 Center() const { return Vec2(x + width * 0.5f, y + height * 0.5f); }

    void SetXMin(float v)
    {
        // The width has to be set before x, because XMax() reads both. With x 2 and width 5,
        // SetXMin(4) gives width 3 and XMax stays 7.
        width = XMax() - v;
        x = v;
    }
    void SetYMin(float v)
    {
        height = YMax() - v;
        y = v;
    }
    void SetXMax(float v) { width = v - x; }
    void SetYMax(float v) { height = v - y; }

    bool Contains(float px, float py) const { return px >= x && px < XMax() && py >= y && py < YMax(); }
    bool Contains(const Vec2& p) const { return Contains(p.x, p.y); }
    bool operator==(const Rect&) const = default;
};

} // namespace qg
