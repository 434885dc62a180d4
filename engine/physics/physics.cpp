/*
 * Passes static queries on to the PhysicsWorld of the current World and keeps the layer collision
 * matrix. Each query looks that world up anew; without one, casts report false and overlaps give
 * an empty list. The matrix belongs to the process and not to a world, so the layer calls work
 * without one and their settings outlast it.
 */
#include "engine/physics/physics.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"

#include <array>

namespace qg
{

namespace
{
// Bit b of entry a: layers a and b collide.
std::array<uint32_t, 32>& layerMatrix()
{
    static std::array<uint32_t, 32> matrix = []
    {
        std::array<uint32_t, 32> m;
        m.fill(AllLayers);
        return m;
    }();
    return matrix;
}
bool validLayer(int layer)
{
    return layer >= 0 && layer < 32;
}
} // namespace

GameObject* RaycastHit::Object() const
{
    return collider ? collider->GetGameObject() : nullptr;
}

bool Physics::Raycast(const Vec3& origin, const Vec3& direction, RaycastHit& hit, float maxDistance,
                      uint32_t layerMask)
{
    // Cleared before the world is looked up, so no old hit survives a miss.
    hit = RaycastHit{};
    PhysicsWorld* world = PhysicsWorld::Current();
    return world && world->Raycast(origin, direction, maxDistance, layerMask, hit);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, uint32_t layerMask)
{
    return Raycast(ray.origin, ray.direction, hit, maxDistance, layerMask);
}

bool Physics::Linecast(const Vec3& start, const Vec3& end, RaycastHit& hit, uint32_t layerMask)
{
    // The world normalises the direction, so the length goes in separately as the distance. Equal
    // ends give length 0 and no hit.
    return Raycast(start, end - start, hit, glm::length(end - start), layerMask);
}

bool Physics::Linecast(const Vec3& start, const Vec3& end, uint32_t layerMask)
{
    RaycastHit hit;
    return Linecast(start, end, hit, layerMask);
}

void Physics::SyncTransforms()
{
    if (PhysicsWorld* world = PhysicsWorld::Current())
        world->SyncTransforms();
}

std::vector<Collider*> Physics::OverlapSphere(const Vec3& center, float radius, uint32_t layerMask)
{
    PhysicsWorld* world = PhysicsWorld::Current();
    return world ? world->OverlapSphere(center, radius, layerMask) : std::vector<Collider*>{};
}

std::vector<Collider*> Physics::OverlapBox(const Vec3& center, const Vec3& halfExtents, const Quat& rotation,
                                           uint32_t layerMask)
{
    PhysicsWorld* world = PhysicsWorld::Current();
    return world ? world->OverlapBox(center, halfExtents, rotation, layerMask) : std::vector<Collider*>{};
}

void Physics::IgnoreLayerCollision(int a, int b, bool ignore)
{
    if (!validLayer(a) || !validLayer(b))
        return;
    auto& m = layerMatrix();
    if (ignore)
    {
        // Both entries change to keep the matrix symmetric: for layers 2 and 5, bit 5 of entry 2
        // and bit 2 of entry 5.
        m[size_t(a)] &= ~(1u << b);
        m[size_t(b)] &= ~(1u << a);
    }
    else
    {
        m[size_t(a)] |= 1u << b;
        m[size_t(b)] |= 1u << a;
    }
}

bool Physics::GetIgnoreLayerCollision(int a, int b)
{
    // Layers out of range count as colliding.
    if (!validLayer(a) || !validLayer(b))
        return false;
    return ((layerMatrix()[size_t(a)] >> b) & 1u) == 0;
}

void Physics::ResetLayerCollisions()
{
    layerMatrix().fill(AllLayers);
}

void Physics::IgnoreCollision(Collider& a, Collider& b, bool ignore)
{
    // Ignored pairs are kept per world, so colliders of different worlds are left alone.
    PhysicsWorld* world = PhysicsWorld::Of(a.GetGameObject());
    if (world && world == PhysicsWorld::Of(b.GetGameObject()))
        world->IgnoreCollision(a, b, ignore);
}

} // namespace qg
