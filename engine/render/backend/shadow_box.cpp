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
    if (kept && view.lightDirection == direction && view.resolution == baseResolution &&
        view.maxResolution == maxResolution)
    {
        const Vec4 need = needed(view, lightView);
        const Vec2 size(need.z - need.x, need.w - need.y), keptSize = high - low;
        const float depth = -(lightView * Vec4(focusOf(view), 1.0f)).z;
        if (need.x >= low.x && need.y >= low.y && need.z <= high.x && need.w <= high.y &&
            keptSize.x <= size.x * (1.0f + 4.0f * Slack) && keptSize.y <= size.y * (1.0f + 4.0f * Slack) &&
            std::fabs(depth - EYE_DISTANCE) <= DEPTH_SLACK)
        {
            moved = false;
            range = Vec4((Vec2(need) - low) / keptSize, (Vec2(need.z, need.w) - low) / keptSize);
            return;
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
    low = Vec2(need) - size * Slack;
    high = Vec2(need.z, need.w) + size * Slack;
    // As many texels to the ground as without the room to spare.
    const int wanted = int(std::ceil(float(baseResolution) * (1.0f + 2.0f * Slack)));
    resolution = std::min(maxResolution, (wanted + RESOLUTION_STEP - 1) / RESOLUTION_STEP * RESOLUTION_STEP);
    matrix = glm::ortho(low.x, high.x, low.y, high.y, NEAR, FAR) * lightView;
    const float spare = Slack / (1.0f + 2.0f * Slack);
    range = Vec4(spare, spare, 1.0f - spare, 1.0f - spare);
}

} // namespace qg
