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
    bool Intersects(const Bounds& b) const
    {
        for (const Vec4& p : planes)
        {
            Vec3 n(p);
            Vec3 farthest(n.x >= 0 ? b.max.x : b.min.x, n.y >= 0 ? b.max.y : b.min.y,
                          n.z >= 0 ? b.max.z : b.min.z);
            if (glm::dot(n, farthest) + p.w < 0.0f)
                return false;
        }
        return true;
    }
    // Whether the box lies wholly inside every plane.
    bool Contains(const Bounds& b) const
    {
        for (const Vec4& p : planes)
        {
            Vec3 n(p);
            Vec3 nearest(n.x >= 0 ? b.min.x : b.max.x, n.y >= 0 ? b.min.y : b.max.y,
                         n.z >= 0 ? b.min.z : b.max.z);
            if (glm::dot(n, nearest) + p.w < 0.0f)
                return false;
        }
        return true;
    }
};

} // namespace qg
