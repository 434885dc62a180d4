/*
 * Moves an upright capsule by sweeping it through the physics world and turning what is left of
 * the move along the surface it meets. Waiting collider changes are synced before the first sweep,
 * and the object's transform is written once, after the last. Hits gather in a fixed array
 * meanwhile, and the components' hooks run when the new position is in place.
 */
#include "engine/physics/character_controller.h"

#include "engine/physics/component_calls.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/game_object.h"

#include <btBulletCollisionCommon.h>

#include <array>
#include <optional>

namespace qg
{

namespace
{
constexpr int MAX_SLIDES = 4;
constexpr float MIN_MOVE = 1e-5f;
} // namespace

GameObject* ControllerHit::Object() const
{
    return collider ? collider->GetGameObject() : nullptr;
}

unsigned CharacterController::Move(const Vec3& delta)
{
    // Cleared ahead of the early returns, so a controller that is switched off reports no contact
    // and is not grounded.
    lastFlags = CollisionNone;
    PhysicsWorld* world = PhysicsWorld::Of(GetGameObject());
    if (!world || !IsInWorld() || !IsActiveAndEnabled())
        return lastFlags;
    world->SyncTransforms();
    // The capsule in the world, kept at the object's scale by the sync.
    const btCollisionShape* shape = currentShape();
    if (!shape)
        return lastFlags;
    const auto& convex = static_cast<const btConvexShape&>(*shape);
    Transform* t = GetTransform();

    Vec3 start = t->TransformPoint(Center());
    Vec3 position = start;
    Vec3 remaining = delta;
    std::array<ControllerHit, MAX_SLIDES> hits;
    size_t hitCount = 0;
    // Each slide keeps within the move's length of the start; the area ends
    // before this controller's own box moves.
    std::optional<PhysicsWorld::SweepArea> area;
    if (glm::length(delta) >= MIN_MOVE)
        area.emplace(*world, convex, start, glm::length(delta));
    // What is left of the move after the last slide is dropped, so a corner that keeps turning it
    // cannot hold the loop.
    for (int i = 0; i < MAX_SLIDES; ++i)
    {
        float length = glm::length(remaining);
        if (length < MIN_MOVE)
            break;
        Vec3 direction = remaining / length;
        SweepHit hit;
        if (!world->Sweep(*this, convex, position, position + remaining, hit))
        {
            position += remaining;
            break;
        }
        // Stops skinWidth short of the contact: a length of 2, a fraction of 0.5 and a skin of
        // 0.01 give 0.99. The clamp keeps a contact nearer than the skin from moving the capsule
        // backwards.
        float travelled = glm::max(0.0f, hit.fraction * length - skinWidth);
        position += direction * travelled;
        // 0.7 is close to the cosine of 45 degrees, so slopes up to about that angle count as
        // ground.
        if (hit.normal.y > 0.7f)
            lastFlags |= CollisionBelow;
        else if (hit.normal.y < -0.7f)
            lastFlags |= CollisionAbove;
        else
            lastFlags |= CollisionSides;
        bool known = false;
        for (size_t h = 0; h < hitCount; ++h)
            known = known || hits[h].collider == hit.collider;
        // At most one entry is added per slide, so the array cannot overflow. A collider met again
        // keeps its first point and normal.
        if (!known)
            hits[hitCount++] = {this,       hit.collider,          hit.point,
                                hit.normal, glm::normalize(delta), glm::length(delta)};
        // The rest of the way, without the part that runs into the surface.
        Vec3 left = remaining - direction * travelled;
        // With (1, -1, 0) left on a floor of normal (0, 1, 0) the dot product is -1, which leaves
        // (1, 0, 0).
        remaining = left - hit.normal * glm::dot(left, hit.normal);
    }
    area.reset();
    // position follows the capsule's centre, not the object's origin, so the difference is added.
    t->SetPosition(t->Position() + (position - start));
    world->SyncTransform(*this);

    Ref<GameObject> self(GetGameObject());
    for (size_t h = 0; h < hitCount; ++h)
    {
        ControllerHit& hit = hits[h];
        Ref<Collider> other(hit.collider);
        if (!self)
            break;
        CallEnabledComponents(
            self.Get(), [&](Component& c) { c.OnControllerHit(hit); }, [&] { return bool(other); });
    }
    return lastFlags;
}

} // namespace qg
