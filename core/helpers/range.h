#pragma once

#include "engine/core/maths.h"

namespace qg
{

// A value range with a random whole-number pick.
struct Range
{
    float min = 0.0f;
    float max = 0.0f;

    Range() = default;
    Range(float min, float max) : min(min), max(max) {}

    // One draw from int(min) to int(max + 1) excluded, both truncated
    // towards zero: min to max inclusive for whole bounds.
    int randomInt() const;
};

// A per-axis random vector between two corners.
struct Range3
{
    Vec3 min{0.0f};
    Vec3 max{0.0f};

    Range3() = default;
    Range3(const Vec3& min, const Vec3& max) : min(min), max(max) {}

    // Three draws, x first, then y, then z.
    Vec3 random() const;
};

} // namespace qg
