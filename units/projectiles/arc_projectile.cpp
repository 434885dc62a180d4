/*
 * Moves a shot along a curve, one step a frame. init measures the way from start to targetPos
 * once; updatePosition turns speed into a share of it, places the shot and calls the hooks around
 * the move.
 */
#include "units/projectiles/arc_projectile.h"

#include "core/helpers/general_helper.h"
#include "engine/core/time.h"
#include "engine/scene/transform.h"

#include <algorithm>

namespace qg
{

namespace
{
// Below this the start is the aimed point: no arc to divide.
constexpr float MIN_DISTANCE = 1e-4f;
} // namespace

void ArcProjectile::init()
{
    Projectile::init();
    totalDistance = glm::length(targetPos - start);
    process = 0.0f;
}

void ArcProjectile::updatePosition()
{
    if (process >= 1.0f)
    {
        // Runs while isActivated is still true; FireProjectile's landing step tests that.
        endOfFlight();
        SetIsActivated(false);
        return;
    }
    Transform* t = GetTransform();
    Vec3 previous = t->Position();
    beforeStep();
    if (totalDistance < MIN_DISTANCE)
    {
        process = 1.0f;
        t->SetPosition(targetPos);
        return;
    }
    process = std::clamp(process + speed / totalDistance * Time::DeltaTime(), 0.0f, 1.0f);
    Vec2 b = GeneralHelper::QuadricBezier(Vec2(0.0f), Vec2(totalDistance / 2.0f, height),
                                          Vec2(totalDistance, 0.0f), process);
    // At process 0.5, distance 10 and height 4, b is (5, 2): halfway along the line, raised by 2.
    Vec3 onLine = start + (targetPos - start) * (b.x / totalDistance);
    t->SetPosition(onLine + Vec3(0.0f, b.y, 0.0f));
    orient(previous);
}

void ArcProjectile::orient(const Vec3& previous)
{
    Transform* t = GetTransform();
    if (glm::length(previous - t->Position()) < 1e-6f)
        return;
    t->LookAt(previous);
    if (float p = pitch(); p != 0.0f)
        t->Rotate(Vec3(p, 0.0f, 0.0f));
}

} // namespace qg
