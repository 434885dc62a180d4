#pragma once

#include "engine/physics/physics.h"
#include "engine/scene/world.h"

#include <memory>
#include <set>
#include <utility>
#include <vector>

class btCollisionWorld;
class btCollisionObject;
class btConvexShape;
class btDefaultCollisionConfiguration;
class btCollisionDispatcher;
class btBroadphaseInterface;
class btOverlappingPairCache;
struct btBroadphasePair;
struct btDbvtNode;

namespace qg
{

class Collider;

// One blocking contact found by a sweep.
struct SweepHit
{
    Collider* collider = nullptr;
    float fraction = 1.0f; // of the swept segment
    Vec3 point{0.0f};
    Vec3 normal{0.0f};
};

// The collision world of one World: the colliders that are switched on, the
// trigger pairs between them and the fixed physics step. Each frame's physics
// phase runs as many steps of Time::FixedDeltaTime as the scaled frame time
// holds; every step moves the colliders to their objects and raises trigger
// exits, then enters, then stays (with the step length).
//
// The broadphase keeps the pairs with a trigger whose boxes overlap between
// steps, finding new ones only for the colliders that moved; a pair keeps
// its touch test until either of its colliders moves.
class PhysicsWorld : public WorldService
{
public:
    explicit PhysicsWorld(World& world);
    ~PhysicsWorld() override;

    // The physics world of the object's World; null for objects outside one.
    static PhysicsWorld* Of(const GameObject* object);
    static PhysicsWorld* Current();

    void Add(Collider& collider);
    void Remove(Collider& collider);
    // Drops what the world keeps about a collider that goes away for good.
    void Forget(const Collider& collider);
    size_t ColliderCount() const { return colliders.size(); }

    // Accumulates scaled seconds and runs the fixed steps they hold.
    void Simulate(float seconds);
    // One fixed step of the given length.
    void Step(float stepSeconds);
    // Moves every collider whose object moved (or whose shape changed) to
    // its object's current pose.
    void SyncTransforms();
    void SyncTransform(Collider& collider);

    bool Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, uint32_t layerMask,
                 RaycastHit& hit);
    std::vector<Collider*> OverlapSphere(const Vec3& center, float radius, uint32_t layerMask);
    std::vector<Collider*> OverlapBox(const Vec3& center, const Vec3& halfExtents, const Quat& rotation,
                                      uint32_t layerMask);
    // The first collider that blocks moving's shape along from -> to (centres
    // of its shape), ignoring triggers, surfaces it moves away from and
    // colliders it may not touch.
    bool Sweep(const Collider& moving, const btConvexShape& shape, const Vec3& from, const Vec3& to,
               SweepHit& hit);

    // While one lives, the sweeps of its shape that stay within reach of its
    // start test only the tree leaves found near that start, in the trees'
    // order, instead of walking the trees at each sweep. Nothing may move
    // meanwhile: the slides of one move.
    class SweepArea
    {
    public:
        SweepArea(PhysicsWorld& world, const btConvexShape& shape, const Vec3& from, float reach);
        ~SweepArea();
        SweepArea(const SweepArea&) = delete;
        SweepArea& operator=(const SweepArea&) = delete;
        bool Covers(const btConvexShape& shape, const Vec3& from, const Vec3& to) const;

    private:
        PhysicsWorld& world;
        SweepArea* outer;
        const btConvexShape& shape;
        Vec3 from;
        float reach;
    };

    void IgnoreCollision(const Collider& a, const Collider& b, bool ignore);
    bool IsIgnored(const Collider& a, const Collider& b) const;
    // Layers, ignored pairs and the same object (or a parent and its child) decide.
    bool MayTouch(const Collider& a, const Collider& b) const;

    // A collider a ray or sweep may hit: its place in the broadphase's order
    // and where the cast enters its box.
    struct CastCandidate
    {
        float entry;
        uint32_t order;
        const btCollisionObject* object;
    };

private:
    friend class Collider;
    using PairKey = std::pair<uint64_t, uint64_t>;
    struct TriggerPair
    {
        PairKey key;
        Ref<Collider> a;
        Ref<Collider> b;
    };
    static PairKey keyOf(const Collider& a, const Collider& b);
    void queueSync(Collider& collider);
    bool castRay(const Vec3& origin, const Vec3& dir, float distance, uint32_t layerMask, RaycastHit& hit);
    std::vector<Collider*> overlap(btCollisionObject& probe, uint32_t layerMask);
    void rebuildRestingTree();
    void findTriggerPairs();
    bool touches(btBroadphasePair& pair, Collider& a, Collider& b);
    void dispatch(const std::vector<TriggerPair>& pairs, int kind, float stepSeconds);
    void dropPairs(const Collider& collider);

    World& world;
    World::SystemId system = 0;
    struct TriggerPairFilter;
    std::unique_ptr<TriggerPairFilter> pairFilter;
    std::unique_ptr<btDefaultCollisionConfiguration> configuration;
    std::unique_ptr<btCollisionDispatcher> dispatcher;
    std::unique_ptr<btOverlappingPairCache> pairCache;
    std::unique_ptr<btBroadphaseInterface> broadphase;
    std::unique_ptr<btCollisionWorld> collisionWorld;
    std::vector<Collider*> colliders; // in the order they were switched on
    std::vector<Collider*> toSync;    // moved or reshaped since their last sync
    uint64_t enableCounter = 0;
    uint32_t stepCount = 0;
    int restingLeavesAtRebuild = 0;
    // Trigger pairs touching, by key; the lists below are kept between
    // steps so that a step allocates nothing once they have grown.
    std::vector<TriggerPair> triggerPairs;
    std::vector<TriggerPair> foundPairs;
    std::vector<TriggerPair> exits, enters, stays;
    std::vector<const btCollisionObject*> overlapCandidates;
    std::vector<CastCandidate> castCandidates;
    // The leaves near the live sweep area, and the walk that finds them.
    SweepArea* sweepArea = nullptr;
    std::vector<const btDbvtNode*> areaLeaves;
    std::vector<const btDbvtNode*> walkStack;
    std::set<PairKey> ignoredPairs;
    double accumulated = 0.0;
};

} // namespace qg
