/*
 * Projects a box's corners to the screen and marks the grid cells under the rectangle around them,
 * adding to the marks of earlier calls until Clear, so overlapping boxes count once.
 */
#include "engine/render/backend/screen_coverage.h"

#include <algorithm>
#include <limits>

namespace qg
{

void ScreenCoverage::Add(const Bounds& box, const Mat4& viewProjection)
{
    Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (int corner = 0; corner < 8; ++corner)
    {
        Vec3 p((corner & 1) ? box.max.x : box.min.x, (corner & 2) ? box.max.y : box.min.y,
               (corner & 4) ? box.max.z : box.min.z);
        Vec4 clip = viewProjection * Vec4(p, 1.0f);
        // Dividing by a w near zero or negative would throw the corner far off or mirror it.
        if (clip.w <= 1e-4f)
        {
            cells.set();
            return;
        }
        Vec2 ndc = Vec2(clip) / clip.w;
        low = glm::min(low, ndc);
        high = glm::max(high, ndc);
    }
    // Must precede the clamping below, which would pull a box outside the view into the edge
    // cells.
    if (high.x < -1.0f || high.y < -1.0f || low.x > 1.0f || low.y > 1.0f)
        return;
    // With 32 columns, 0 gives cell 16, and 1 gives 32, clamped to 31.
    auto cell = [](float ndc, int count)
    { return std::clamp(int((ndc * 0.5f + 0.5f) * float(count)), 0, count - 1); };
    const int x0 = cell(low.x, Columns), x1 = cell(high.x, Columns);
    const int y0 = cell(low.y, Rows), y1 = cell(high.y, Rows);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            cells.set(size_t(y * Columns + x));
}

} // namespace qg
