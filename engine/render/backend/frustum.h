#pragma once

#include "engine/assets/bounds_provider.h"
#include "engine/core/maths.h"

#include <array>

namespace qg
{

// The six planes of a view-projection matrix, pointing inwards.
struct Frustum
{
    std::array<Vec4, 6> planes;

    explicit Frustum(const Mat4& m)
    {
        Mat4 t = glm::transpose(m);
        planes = {t[3] + t[0], t[3] - t[0], t[3] + t[1], t[3] - t[1], t[3] + t[2], t[3] - t[2]};
    }
    // False only when the box lies wholly outside one plane (a box near a
    // corner may pass though outside).
    bool Intersects(const Bounds& b) const { return insideEvery(b, true); }
    // Whether the box lies wholly inside every plane.
    bool Contains(const Bounds& b) const { return insideEvery(b, false); }

private:
    // Whether the box's corner farthest along each plane's normal (or the
    // nearest) lies inside it.
    bool insideEvery(const Bounds& b, bool farthest) const
    {
        for (const Vec4& p : planes)
        {
            Vec3 corner((p.x >= 0) == farthest ? b.max.x : b.min.x,
                        (p.y >= 0) == farthest ? b.max.y : b.min.y,
                        (p.z >= 0) == farthest ? b.max.z : b.min.z);
            if (glm::dot(Vec3(p), corner) + p.w < 0.0f)
                return false;
        }
        return true;
    }
};

} // namespace qg
