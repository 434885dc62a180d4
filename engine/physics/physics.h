#pragma once

#include "engine/core/maths.h"
#include "engine/core/ray.h"

#include <cstdint>
#include <limits>
#include <vector>

namespace qg
{

class Collider;
class GameObject;

constexpr uint32_t AllLayers = 0xffffffffu;

struct RaycastHit
{
    Collider* collider = nullptr; // valid for the current call only
    Vec3 point{0.0f};
    Vec3 normal{0.0f};
    float distance = 0.0f;

    GameObject* Object() const;
};

// Queries and settings on the physics world of the current World. Casts and
// overlaps skip triggers and colliders whose object's layer is not in the
// mask; casts also skip every collider the ray starts inside.
class Physics
{
public:
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    // The first collider along the ray within maxDistance.
    static bool Raycast(const Vec3& origin, const Vec3& direction, RaycastHit& hit,
                        float maxDistance = Infinity, uint32_t layerMask = AllLayers);
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Infinity,
                        uint32_t layerMask = AllLayers);
    // The first collider on the segment from start to end.
    static bool Linecast(const Vec3& start, const Vec3& end, RaycastHit& hit, uint32_t layerMask = AllLayers);
    static bool Linecast(const Vec3& start, const Vec3& end, uint32_t layerMask = AllLayers);
    // Moves the colliders whose objects moved to their objects, as every cast
    // of some length and every overlap does first.
    static void SyncTransforms();

    // Colliders touching the volume, in the order they were switched on.
    static std::vector<Collider*> OverlapSphere(const Vec3& center, float radius,
                                                uint32_t layerMask = AllLayers);
    static std::vector<Collider*> OverlapBox(const Vec3& center, const Vec3& halfExtents,
                                             const Quat& rotation = Quat(1, 0, 0, 0),
                                             uint32_t layerMask = AllLayers);

    // The layer collision matrix (all pairs collide until told otherwise);
    // it applies to character controllers and triggers.
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);
    static bool LayersCollide(int layerA, int layerB) { return !GetIgnoreLayerCollision(layerA, layerB); }
    // Restores the matrix to all pairs colliding (tests).
    static void ResetLayerCollisions();

    // Two colliders that neither block each other nor raise trigger hooks,
    // until told otherwise or one is destroyed.
    static void IgnoreCollision(Collider& a, Collider& b, bool ignore = true);
};

} // namespace qg
