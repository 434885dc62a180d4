/*
 * Pairs two whole numbers with conversions from and to Vec2, for exact comparison.
 */
#pragma once

#include "engine/core/maths.h"

#include <string>

namespace qg
{

// Whole-numbered grid position of the layout generator.
struct GridPos
{
    int x = 0;
    int y = 0;

    GridPos() = default;
    GridPos(int x, int y) : x(x), y(y) {}
    // The casts cut toward zero: 2.7 becomes 2 and -2.7 becomes -2.
    explicit GridPos(const Vec2& v) : x(int(v.x)), y(int(v.y)) {}

    bool Equals(const Vec2& v) const { return float(x) == v.x && float(y) == v.y; }
    Vec2 toVector2() const { return Vec2(float(x), float(y)); }
    std::string ToString() const { return "[X:" + std::to_string(x) + "  Y:" + std::to_string(y) + "]"; }
    bool operator==(const GridPos&) const = default;
};

} // namespace qg
