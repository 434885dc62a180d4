#include "engine/render/backend/shadow_box.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace qg
{

namespace
{

// Around the ground the camera looks at, no farther than MAX_RADIUS from
// it: the box of the ground the picture's corners show.
constexpr float MAX_RADIUS = 35.0f, MAX_REACH = 80.0f, MARGIN = 3.0f;
// The light's eye stands EYE_DISTANCE before the focus, its depth range
// NEAR to FAR; a kept box holds while the focus stays within DEPTH_SLACK of
// where it was along the light.
constexpr float EYE_DISTANCE = 100.0f, NEAR = 1.0f, FAR = 200.0f, DEPTH_SLACK = 10.0f;
constexpr int RESOLUTION_STEP = 32;

// The ground point the view looks at.
Vec3 focusOf(const ShadowBox::View& view)
{
    Vec3 focus = view.cameraPosition + view.forward * 25.0f;
    if (view.forward.y < -0.05f)
        focus =
            view.cameraPosition + view.forward * std::min(MAX_REACH, -view.cameraPosition.y / view.forward.y);
    return focus;
}

// The light's view looking at focus.
Mat4 lightViewAt(const Vec3& focus, const Vec3& lightDirection)
{
    Vec3 dir = glm::normalize(lightDirection);
    Vec3 lightUp = std::fabs(dir.y) > 0.99f ? Vec3(0, 0, 1) : Vec3(0, 1, 0);
    return glm::lookAt(focus - dir * EYE_DISTANCE, focus, lightUp);
}

// The box the view needs, with no room to spare, in lightView's space: min
// x, y, max x, y.
Vec4 needed(const ShadowBox::View& view, const Mat4& lightView)
{
    const Vec3 focus = focusOf(view);
    const Vec2 f(lightView * Vec4(focus, 1.0f));
    const Mat4 toWorld = glm::inverse(view.viewProjection);
    auto unproject = [&](float x, float y, float z)
    {
        Vec4 p = toWorld * Vec4(x, y, z, 1.0f);
        return Vec3(p) / p.w;
    };
    Vec2 low = f, high = f;
    for (float x : {-1.0f, 1.0f})
        for (float y : {-1.0f, 1.0f})
        {
            Vec3 nearPoint = unproject(x, y, -1.0f), farPoint = unproject(x, y, 1.0f);
            Vec3 ray = farPoint - nearPoint;
            float length = glm::length(ray);
            if (length <= 0.0f)
                continue;
            ray /= length;
            float reach = std::min(length, MAX_REACH);
            if (ray.y < -1e-3f)
                reach = std::min(reach, std::max(0.0f, (focus.y - nearPoint.y) / ray.y));
            Vec2 p(lightView * Vec4(nearPoint + ray * reach, 1.0f));
            low = glm::min(low, p);
            high = glm::max(high, p);
        }
    low = glm::max(low - MARGIN, f - MAX_RADIUS);
    high = glm::min(high + MARGIN, f + MAX_RADIUS);
    return {low, high};
}

} // namespace

void ShadowBox::Update(const View& view)
{
    shift = glm::ivec2(0);
    if (kept && view.lightDirection == direction && view.resolution == baseResolution &&
        view.maxResolution == maxResolution)
    {
        const Vec4 need = needed(view, lightView);
        const Vec2 size(need.z - need.x, need.w - need.y), keptSize = extent;
        const float depth = -(lightView * Vec4(focusOf(view), 1.0f)).z;
        auto holds = [&](Vec2 from, Vec2 to)
        { return need.x >= from.x && need.y >= from.y && need.z <= to.x && need.w <= to.y; };
        if (keptSize.x <= size.x * (1.0f + 4.0f * Slack) && keptSize.y <= size.y * (1.0f + 4.0f * Slack) &&
            std::fabs(depth - EYE_DISTANCE) <= DEPTH_SLACK)
        {
            moved = false;
            if (holds(low, high))
            {
                range = Vec4((Vec2(need) - low) / keptSize, (Vec2(need.z, need.w) - low) / keptSize);
                return;
            }
            // The same box, its texels on the same grid, centred on the need.
            const Vec2 texel = keptSize / float(resolution);
            const Vec2 centre = (Vec2(need) + Vec2(need.z, need.w)) * 0.5f;
            const glm::ivec2 at(glm::round((centre - keptSize * 0.5f - origin) / texel));
            const Vec2 from = origin + Vec2(at) * texel;
            if (glm::all(glm::lessThan(glm::abs(at - placed), glm::ivec2(resolution))) &&
                holds(from, from + keptSize))
            {
                moved = true;
                shift = at - placed;
                place(at);
                range = Vec4((Vec2(need) - low) / keptSize, (Vec2(need.z, need.w) - low) / keptSize);
                return;
            }
        }
    }
    kept = true;
    moved = true;
    direction = view.lightDirection;
    baseResolution = view.resolution;
    maxResolution = view.maxResolution;
    lightView = lightViewAt(focusOf(view), direction);
    const Vec4 need = needed(view, lightView);
    const Vec2 size = glm::max(Vec2(need.z - need.x, need.w - need.y), Vec2(1e-3f));
    origin = Vec2(need) - size * Slack;
    extent = size * (1.0f + 2.0f * Slack);
    // As many texels to the ground as without the room to spare.
    const int wanted = int(std::ceil(float(baseResolution) * (1.0f + 2.0f * Slack)));
    resolution = std::min(maxResolution, (wanted + RESOLUTION_STEP - 1) / RESOLUTION_STEP * RESOLUTION_STEP);
    place(glm::ivec2(0));
    const float spare = Slack / (1.0f + 2.0f * Slack);
    range = Vec4(spare, spare, 1.0f - spare, 1.0f - spare);
}

void ShadowBox::place(const glm::ivec2& at)
{
    // The same scale wherever it is placed, so that its texels shift whole.
    placed = at;
    low = origin + Vec2(at) * (extent / float(resolution));
    high = low + extent;
    matrix = glm::ortho(0.0f, extent.x, 0.0f, extent.y, NEAR, FAR) *
             glm::translate(Mat4(1.0f), Vec3(-low, 0.0f)) * lightView;
}

} // namespace qg
