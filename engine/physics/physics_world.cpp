/*
 * Keeps colliders as Bullet collision objects in one broadphase and answers raycasts, overlaps and
 * sweeps and raises trigger hooks from it. Added colliders wait in a queue until SyncTransforms
 * files them, which steps, raycasts and overlaps do first. Casts list the boxes along their path,
 * sort them by entry and test the nearest first. Simulate cuts frame time into fixed steps, and
 * each step compares the touching trigger pairs with those of the step before. The candidate lists
 * are members reused by each call, so only one query may run at a time.
 */
#include "engine/physics/physics_world.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics/cast_bounds.h"
#include "engine/physics/collider.h"
#include "engine/physics/component_calls.h"
#include "engine/physics/contact_tests.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cstdlib>
#include <functional>

namespace qg
{

namespace
{
// Largest gap, in world units, at which two bodies still count as touching.
constexpr float TOUCH_TOLERANCE = 1e-3f;
// Longest ray that is cast. An infinite distance is cut down to this, since the ray needs a finite
// end point.
constexpr float MAX_RAY = 1e5f;
// Smaller changes in the number of leaves cause no rebuild, so a small tree is not rebuilt for
// every few colliders.
constexpr int MIN_REBUILD_CHANGE = 32;

btVector3 toBt(const Vec3& v)
{
    return btVector3(v.x, v.y, v.z);
}
Vec3 fromBt(const btVector3& v)
{
    return Vec3(v.x(), v.y(), v.z());
}
btTransform toBt(const Vec3& position, const Quat& rotation)
{
    // Bullet takes w last, while the Quat constructor takes it first.
    return btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w), toBt(position));
}
// Add stores the collider in the user pointer; an object without one, such as an overlap's probe,
// gives null.
Collider* colliderOf(const btCollisionObject* object)
{
    return object ? static_cast<Collider*>(object->getUserPointer()) : nullptr;
}
bool inMask(const Collider& c, uint32_t mask)
{
    // Bit n admits layer n: a mask of 5 lets layers 0 and 2 through.
    return (mask >> c.GetGameObject()->Layer()) & 1u;
}
// Asked both ways, as either object may be the one higher up in the hierarchy.
bool related(const GameObject* a, const GameObject* b)
{
    return a->GetTransform().IsChildOf(&b->GetTransform()) || b->GetTransform().IsChildOf(&a->GetTransform());
}

// Where the segment from -> to first enters the box, as a fraction of it;
// above 1 when it misses.
float entryFraction(const btVector3& from, const btVector3& to, const btVector3& low, const btVector3& high)
{
    // The segment is inside the box while it is inside the interval of every axis, so the latest
    // entry and the earliest exit decide. Moving along x from 0 to 10, a box from 2 to 4 gives
    // enter 0.2 and leave 0.4. A start inside the box gives 0.
    float enter = 0.0f, leave = 1.0f;
    for (int axis = 0; axis < 3; ++axis)
    {
        float start = from[axis], delta = to[axis] - from[axis];
        // Without motion on this axis the division below would give infinities or NaN. The start
        // alone then decides whether the axis rules the box out.
        if (delta == 0.0f)
        {
            if (start < low[axis] || start > high[axis])
                return 2.0f;
            continue;
        }
        float t0 = (low[axis] - start) / delta, t1 = (high[axis] - start) / delta;
        // A negative delta meets the high side first, so the two crossings are put in order here.
        enter = std::max(enter, std::min(t0, t1));
        leave = std::min(leave, std::max(t0, t1));
    }
    return enter <= leave ? enter : 2.0f;
}

// Casts stop within about a millimetre of a surface: a candidate's box grown
// by more than that holds every hit on it, so where a cast enters that box
// bounds the hit from below. Candidates are tested nearest box first, until
// the closest hit is nearer than the next box.
constexpr float PRUNE_REACH = 0.01f;
// A fraction of the cast, not a length. It is added to the best hit before the next entry is
// compared, so rounding does not cut off a candidate that could tie.
constexpr float PRUNE_SLACK = 1e-5f;
// How far beyond a capsule a cast must pass to skip its collision test.
constexpr float MISS_SLACK = 0.05f;

// Lists a cast's candidates in the broadphase's order, with where the cast
// (of a shape whose box about its centre is shapeLow..shapeHigh) enters
// each one's box, and tests none.
template <class Base> struct CandidateList : Base
{
    btVector3 from, to;
    // A ray leaves this box at zero size; a sweep fills in the box of its shape.
    btVector3 shapeLow{0, 0, 0}, shapeHigh{0, 0, 0};
    std::function<bool(const Collider&)> wanted;
    std::vector<PhysicsWorld::CastCandidate>* out;

    // The tree walk asks this for each proxy it reaches. As the answer is always false, Bullet
    // tests no shape and the closest fraction stays at its start value, so no hit shortens the
    // walk. The method is const, which is why the list is written through a pointer.
    bool needsCollision(btBroadphaseProxy* proxy) const override
    {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        Collider* c = colliderOf(object);
        if (c && wanted(*c))
        {
            // Growing the box by the shape's extents turns the sweep into a ray of the shape's
            // origin. The low side moves by the shape's high side: a shape that reaches 0.5
            // forward meets a box starting at x = 10 when its origin is at 9.5.
            const btVector3 reach(PRUNE_REACH, PRUNE_REACH, PRUNE_REACH);
            float entry = entryFraction(from, to, proxy->m_aabbMin - shapeHigh - reach,
                                        proxy->m_aabbMax - shapeLow + reach);
            // The size before the push is the candidate's place in the walk, which later settles
            // ties.
            out->push_back({entry, uint32_t(out->size()), object});
        }
        return false;
    }
};

// Whether two bodies touch, by the collision algorithms.
struct TouchFlag : btCollisionWorld::ContactResultCallback
{
    bool touching = false;
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override
    {
        // One contact near enough is sufficient. The distance is negative where the bodies
        // overlap, so deep contacts pass too.
        touching = touching || cp.getDistance() <= TOUCH_TOLERANCE;
        return 0;
    }
};

// The closest hit of a ray on one candidate.
struct RayCollector : btCollisionWorld::RayResultCallback
{
    Vec3 origin;
    Collider* best = nullptr;
    Vec3 normal{0.0f};

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override
    {
        // A collider that holds the ray's origin is passed over by returning the fraction
        // unchanged, so the ray goes on to what lies behind it.
        Collider* c = colliderOf(r.m_collisionObject);
        if (!c || c->ContainsPoint(origin))
            return m_closestHitFraction;
        if (r.m_hitFraction < m_closestHitFraction)
        {
            m_closestHitFraction = r.m_hitFraction;
            m_collisionObject = r.m_collisionObject;
            best = c;
            // Some shapes report the normal in their own space; the basis turns it into world
            // space.
            normal = fromBt(normalInWorldSpace
                                ? r.m_hitNormalLocal
                                : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal);
        }
        return m_closestHitFraction;
    }
};

// Many entries can be equal, as every box that holds the start has entry 0. std::sort does not
// keep the order of equals, so the walk order is compared as well.
void sortByEntry(std::vector<PhysicsWorld::CastCandidate>& candidates)
{
    std::sort(candidates.begin(), candidates.end(),
              [](const PhysicsWorld::CastCandidate& a, const PhysicsWorld::CastCandidate& b)
              { return a.entry < b.entry || (a.entry == b.entry && a.order < b.order); });
}

struct RayCandidateList : CandidateList<btCollisionWorld::RayResultCallback>
{
    // The base class demands this method, but needsCollision refuses every proxy, so there is no
    // result to take.
    btScalar addSingleResult(btCollisionWorld::LocalRayResult&, bool) override
    {
        return m_closestHitFraction;
    }
};
struct SweepCandidateList : CandidateList<btCollisionWorld::ConvexResultCallback>
{
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult&, bool) override
    {
        return m_closestHitFraction;
    }
};

// The first blocking hit of a sweep on one candidate.
struct SweepCollector : btCollisionWorld::ConvexResultCallback
{
    // Unit vector of the motion, to be set before the test, since it decides which surfaces block.
    Vec3 direction;
    SweepHit hit;

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override
    {
        // The normal of a blocking surface points against the motion: its dot product with the
        // direction is -1 for a head-on hit and 0 for sliding along.
        Vec3 n = fromBt(normalInWorldSpace
                            ? r.m_hitNormalLocal
                            : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal);
        // Surfaces the shape slides along or leaves do not stop it.
        if (glm::dot(n, direction) > -1e-4f || r.m_hitFraction >= m_closestHitFraction)
            return m_closestHitFraction;
        m_closestHitFraction = r.m_hitFraction;
        hit.collider = colliderOf(r.m_hitCollisionObject);
        hit.fraction = r.m_hitFraction;
        hit.normal = glm::normalize(n);
        hit.point = fromBt(r.m_hitPointLocal); // world space for sweeps
        return m_closestHitFraction;
    }
};
} // namespace

// Only pairs with a trigger are kept: queries and sweeps test the tree directly.
struct PhysicsWorld::TriggerPairFilter : btOverlapFilterCallback
{
    // Asked when a pair is about to be added, not again for pairs already kept. A change of the
    // trigger flag therefore takes effect on pairs only when the collider leaves and rejoins the
    // broadphase, as SyncTransform does for a dirty shape.
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override
    {
        Collider* x = colliderOf(static_cast<const btCollisionObject*>(a->m_clientObject));
        Collider* y = colliderOf(static_cast<const btCollisionObject*>(b->m_clientObject));
        return x && y && (x->IsTrigger() || y->IsTrigger());
    }
};

namespace
{
// The world asks for contact points one pair at a time and lets them go at
// once: a few pooled manifolds and algorithms serve it, where the library's
// default readies four thousand of each (3.6 MB). Past the pools it takes
// memory from the heap.
btDefaultCollisionConstructionInfo poolSizes()
{
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 64;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 64;
    return info;
}
} // namespace

// Bullet's parts hold raw pointers to each other: the dispatcher to the configuration, the
// broadphase to the pair cache, and the collision world to dispatcher, broadphase and
// configuration. Their declaration order must keep each part built before its users and destroyed
// after them. The pair cache likewise only borrows the filter.
PhysicsWorld::PhysicsWorld(World& world)
    : world(world), pairFilter(std::make_unique<TriggerPairFilter>()),
      configuration(std::make_unique<btDefaultCollisionConfiguration>(poolSizes())),
      dispatcher(std::make_unique<btCollisionDispatcher>(configuration.get())),
      pairCache(std::make_unique<btHashedOverlappingPairCache>()),
      broadphase(std::make_unique<btDbvtBroadphase>(pairCache.get())),
      collisionWorld(
          std::make_unique<btCollisionWorld>(dispatcher.get(), broadphase.get(), configuration.get()))
{
    pairCache->setOverlapFilterCallback(pairFilter.get());
    // Room for the boxes along a long cast, so a cast in play allocates nothing.
    castCandidates.reserve(256);
    areaLeaves.reserve(256);
    walkStack.reserve(64);
    // Moved proxies find their new pairs once a step, tree against tree.
    static_cast<btDbvtBroadphase&>(*broadphase).m_deferedcollide = true;
    system = world.AddSystem(FramePhase::Physics, [this] { Simulate(Time::DeltaTime()); });
}

PhysicsWorld::~PhysicsWorld()
{
    // The system's function captures this world, so it must go before the members do.
    world.RemoveSystem(system);
    // Remove erases from colliders, so the loop walks a copy.
    for (Collider* c : std::vector<Collider*>(colliders))
        Remove(*c);
}

PhysicsWorld* PhysicsWorld::Of(const GameObject* object)
{
    return object && object->GetWorld() ? &object->GetWorld()->GetService<PhysicsWorld>() : nullptr;
}

PhysicsWorld* PhysicsWorld::Current()
{
    return World::Current() ? &World::Current()->GetService<PhysicsWorld>() : nullptr;
}

void PhysicsWorld::Add(Collider& c)
{
    // Already in a world, this one or another; going on would replace its body and list it twice.
    if (c.physics)
        return;
    c.physics = this;
    c.body = std::make_unique<btCollisionObject>();
    c.body->setUserPointer(&c);
    c.shapeDirty = true;
    c.syncQueued = false;
    // Rises with each call, so a collider switched off and on again moves to the end of overlap
    // results.
    c.enableOrder = ++enableCounter;
    colliders.push_back(&c);
    if (Transform* t = c.GetTransform())
        t->AddListener(&c);
    // Joins the broadphase at the next query or step, once its size is set.
    queueSync(c);
}

void PhysicsWorld::Remove(Collider& c)
{
    if (c.physics != this)
        return;
    // The broadphase points to the body and the body to the shape, so they are let go in that
    // order. A body without a handle was never filed, for want of a sync or a shape.
    if (c.body && c.body->getBroadphaseHandle())
        collisionWorld->removeCollisionObject(c.body.get());
    c.body.reset();
    c.shape.reset();
    c.physics = nullptr;
    if (Transform* t = c.GetTransform())
        t->RemoveListener(&c);
    // The queue holds plain pointers; an entry left behind could be read after the collider is
    // gone.
    if (c.syncQueued)
        toSync.erase(std::remove(toSync.begin(), toSync.end(), &c), toSync.end());
    c.syncQueued = false;
    colliders.erase(std::remove(colliders.begin(), colliders.end(), &c), colliders.end());
    // With the pairs gone from triggerPairs, the next step finds nothing to compare and dispatches
    // no exit hook for them.
    dropPairs(c);
}

// Goes further than Remove, which keeps the ignored pairs so that they still hold when a collider
// is switched off and on again.
void PhysicsWorld::Forget(const Collider& c)
{
    dropPairs(c);
    // erase returns the next element, so the iterator is advanced by hand only when nothing was
    // erased.
    for (auto it = ignoredPairs.begin(); it != ignoredPairs.end();)
        it = it->first == c.serial || it->second == c.serial ? ignoredPairs.erase(it) : std::next(it);
}

void PhysicsWorld::dropPairs(const Collider& c)
{
    auto involves = [&](const TriggerPair& p) { return p.key.first == c.serial || p.key.second == c.serial; };
    triggerPairs.erase(std::remove_if(triggerPairs.begin(), triggerPairs.end(), involves),
                       triggerPairs.end());
}

// Does not look for an entry already in the list. Add can call it outright because Remove takes a
// queued collider out.
void PhysicsWorld::queueSync(Collider& c)
{
    c.syncQueued = true;
    toSync.push_back(&c);
}

// Brings one body up to its object's pose. A dirty shape or a new scale builds the shape again and
// files the body anew; a mere move only updates its box in the tree.
void PhysicsWorld::SyncTransform(Collider& c)
{
    if (c.physics != this || !c.body)
        return;
    const Transform* t = c.GetTransform();
    // With no change since the last sync there is no need to work out the pose, unless the shape
    // is out of date.
    if (!c.shapeDirty && t && !t->ChangedSince(c.syncStamp))
        return;
    c.syncStamp = Transform::LatestChangeStamp();
    Collider::Pose pose = c.currentPose();
    // Compared exactly. A transform that changed but ended at the same pose leaves the body and
    // movedAtStep alone, so earlier touch answers stay valid.
    bool moved = pose.position != c.syncedPose.position || pose.rotation != c.syncedPose.rotation;
    bool rescaled = pose.scale != c.syncedPose.scale;
    if (c.shapeDirty || rescaled)
    {
        // Taken out while the old shape still exists, as the body points to it. Adding it again
        // below also lets the pair filter see the present trigger flag.
        if (c.body->getBroadphaseHandle())
            collisionWorld->removeCollisionObject(c.body.get());
        c.shape = c.makeShape(pose.scale);
        c.shapeDirty = false;
        c.syncedPose = pose;
        // Without a shape the body stays out of the broadphase, so queries and triggers do not
        // find it.
        if (!c.shape)
            return;
        c.body->setCollisionShape(c.shape.get());
        // The body outlives a rebuild of its shape, so the response flag from an earlier sync is
        // cleared before the present trigger state sets it.
        int flags = c.body->getCollisionFlags() & ~btCollisionObject::CF_NO_CONTACT_RESPONSE;
        c.body->setCollisionFlags(flags | (c.trigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0) |
                                  btCollisionObject::CF_KINEMATIC_OBJECT);
        // The pose comes before the adding, because Bullet works out the box for the tree from
        // shape and transform at that moment.
        c.body->setWorldTransform(toBt(pose.position, pose.rotation));
        collisionWorld->addCollisionObject(c.body.get());
        c.movedAtStep = stepCount;
        return;
    }
    if (moved && c.body->getBroadphaseHandle())
    {
        c.syncedPose = pose;
        // Makes touches test this collider's pairs again instead of using the stored answer.
        c.movedAtStep = stepCount;
        c.body->setWorldTransform(toBt(pose.position, pose.rotation));
        collisionWorld->updateSingleAabb(c.body.get());
    }
}

// Goes through the queue only, so the cost follows the number of queued colliders and not the size
// of the world. With an empty queue it does nothing, which is why queries can call it each time.
void PhysicsWorld::SyncTransforms()
{
    for (Collider* c : toSync)
    {
        c->syncQueued = false;
        SyncTransform(*c);
    }
    toSync.clear();
}

// Time left over is carried to the next frame: with a step of 0.02, a frame of 0.05 seconds runs
// two steps and keeps 0.01.
void PhysicsWorld::Simulate(float seconds)
{
    float step = Time::FixedDeltaTime();
    // A step of zero or less would never use up the accumulated time, and the loop below would not
    // end.
    if (step <= 0.0f)
        return;
    accumulated += seconds;
    // A small tolerance keeps a frame of exactly one step from rounding to none.
    while (accumulated >= step - 1e-6)
    {
        accumulated -= step;
        Step(step);
    }
    // The tolerance can leave a tiny negative rest, which is cut to zero so that it does not build
    // up.
    accumulated = std::max(accumulated, 0.0);
}

// The smaller serial goes first, so both orders give one key: serials 7 and 3 make {3, 7} either
// way.
PhysicsWorld::PairKey PhysicsWorld::keyOf(const Collider& a, const Collider& b)
{
    return a.serial < b.serial ? PairKey{a.serial, b.serial} : PairKey{b.serial, a.serial};
}

void PhysicsWorld::IgnoreCollision(const Collider& a, const Collider& b, bool ignore)
{
    if (&a == &b)
        return;
    if (ignore)
    {
        PairKey key = keyOf(a, b);
        ignoredPairs.insert(key);
        // A pair that touches now is dropped without an exit. If it still touches once it is no
        // longer ignored, the next step treats it as new and raises enter.
        triggerPairs.erase(std::remove_if(triggerPairs.begin(), triggerPairs.end(),
                                          [&](const TriggerPair& p) { return p.key == key; }),
                           triggerPairs.end());
    }
    else
        ignoredPairs.erase(keyOf(a, b));
}

bool PhysicsWorld::IsIgnored(const Collider& a, const Collider& b) const
{
    return ignoredPairs.count(keyOf(a, b)) > 0;
}

// Used for trigger pairs and for sweeps alike, so both follow the same rules. Objects in one line
// of the hierarchy never touch: a moving collider is not stopped by one on its own child.
bool PhysicsWorld::MayTouch(const Collider& a, const Collider& b) const
{
    const GameObject* oa = a.GetGameObject();
    const GameObject* ob = b.GetGameObject();
    if (!oa || !ob || related(oa, ob))
        return false;
    return Physics::LayersCollide(oa->Layer(), ob->Layer()) && !IsIgnored(a, b);
}

bool PhysicsWorld::touches(btBroadphasePair& pair, Collider& a, Collider& b)
{
    // The step of the last test and its answer, kept in the pair: 0 when new.
    uint32_t tested = uint32_t(pair.m_internalTmpValue);
    uint32_t testedAt = tested >> 1;
    // The comparison must be strict. A query between steps can move a collider after the test of
    // step 5 and stamp it with 5 as well; that pair has to be tested again in step 6. A pair at
    // rest is answered from the stored bit.
    if (tested != 0 && a.movedAtStep < testedAt && b.movedAtStep < testedAt)
        return (tested & 1u) != 0;
    bool touching;
    // An empty answer means there is no closed form for these shapes; Bullet's contact algorithms
    // then decide with the same tolerance.
    if (std::optional<bool> exact = ClosedFormTouch(*a.body, *b.body, TOUCH_TOLERANCE))
        touching = *exact;
    else
    {
        TouchFlag flag;
        collisionWorld->contactPairTest(a.body.get(), b.body.get(), flag);
        touching = flag.touching;
    }
    // The lowest bit is the answer and the rest the step: a touch found in step 5 is stored as 11,
    // a miss as 10.
    pair.m_internalTmpValue = int((stepCount << 1) | (touching ? 1u : 0u));
    return touching;
}

// Fills foundPairs with the trigger pairs that touch in this step. The pair cache supplies those
// whose boxes overlap, and the filters and exact test thin them out.
void PhysicsWorld::findTriggerPairs()
{
    foundPairs.clear();
    btBroadphasePairArray& pairs = pairCache->getOverlappingPairArray();
    for (int i = 0; i < pairs.size(); ++i)
    {
        // A reference, because touches stores its answer in the cached pair itself.
        btBroadphasePair& pair = pairs[i];
        Collider* x = colliderOf(static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject));
        Collider* y = colliderOf(static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject));
        if (!x || !y || x == y)
            continue;
        // Of two triggers, the one switched on first finds the other.
        bool xFinds = x->trigger && (!y->trigger || x->enableOrder < y->enableOrder);
        // The pair filter lets no pair in without a trigger, so when x does not find y, y finds x.
        Collider* trigger = xFinds ? x : y;
        Collider* other = xFinds ? y : x;
        if (!MayTouch(*trigger, *other) || !touches(pair, *trigger, *other))
            continue;
        // Held by Ref, so dispatch can tell when a hook has destroyed one of the two.
        foundPairs.push_back({keyOf(*trigger, *other), Ref<Collider>(trigger), Ref<Collider>(other)});
    }
    // By key: the broadphase keeps its pairs in no order of ours.
    std::sort(foundPairs.begin(), foundPairs.end(),
              [](const TriggerPair& p, const TriggerPair& q) { return p.key < q.key; });
}

void PhysicsWorld::rebuildRestingTree()
{
    // Colliders filed one by one make a deep tree (a level's walls, all at
    // once): every query then walks far down it. Once the resting set has
    // grown or shrunk by a quarter, it is built again from the top.
    btDbvt& resting = static_cast<btDbvtBroadphase&>(*broadphase).m_sets[1];
    int change = std::abs(resting.m_leaves - restingLeavesAtRebuild);
    // With 200 leaves at the last build, 51 more or fewer cause a rebuild, as 51 * 4 exceeds 200.
    // With 40 leaves a quarter would be 10, but the minimum asks for 33.
    if (change > MIN_REBUILD_CHANGE && change * 4 > restingLeavesAtRebuild)
    {
        resting.optimizeTopDown();
        restingLeavesAtRebuild = resting.m_leaves;
    }
}

// Calls the hooks on the objects of both colliders, each with the other collider as argument. Kind
// 0 is exit, 1 is enter and anything else is stay.
void PhysicsWorld::dispatch(const std::vector<TriggerPair>& pairs, int kind, float stepSeconds)
{
    for (const TriggerPair& pair : pairs)
    {
        for (int side = 0; side < 2; ++side)
        {
            Collider* self = (side == 0 ? pair.a : pair.b).Get();
            Collider* other = (side == 0 ? pair.b : pair.a).Get();
            // An earlier hook may have switched either off.
            if (!self || !other || !self->IsInWorld() || !other->IsInWorld())
                continue;
            // The hooks receive a plain reference to the other collider. Since one of them may
            // destroy it, the last function below reports whether it still exists.
            Ref<Collider> otherRef(other);
            CallEnabledComponents(
                self->GetGameObject(),
                [&](Component& c)
                {
                    if (kind == 0)
                        c.OnTriggerExit(*other);
                    else if (kind == 1)
                        c.OnTriggerEnter(*other);
                    else
                        c.OnTriggerStay(*other, stepSeconds);
                },
                [&] { return bool(otherRef); });
        }
    }
}

void PhysicsWorld::Step(float stepSeconds)
{
    // Raised before the sync, so colliders moved by it carry this step's number and their pairs
    // are tested afresh.
    ++stepCount;
    SyncTransforms();
    // Finds the pairs of the colliders that moved, rebalances the trees,
    // files resting colliders with the static ones and drops pairs whose
    // boxes parted.
    broadphase->calculateOverlappingPairs(dispatcher.get());
    // Follows the pair update, because that is what moves colliders into the resting tree and
    // changes its leaf count.
    rebuildRestingTree();
    findTriggerPairs();
    exits.clear();
    enters.clear();
    stays.clear();
    // Both lists are sorted by key: one walk splits them.
    size_t j = 0;
    // Keys found only now enter, keys in both lists stay and keys only in the old list exit. With
    // old {1,2}, {3,4} and found {1,2}, {2,5}, the pair {1,2} stays, {2,5} enters and {3,4} exits.
    // This needs triggerPairs to remain sorted, which erasing from it does not disturb.
    for (const TriggerPair& old : triggerPairs)
    {
        while (j < foundPairs.size() && foundPairs[j].key < old.key)
            enters.push_back(foundPairs[j++]);
        if (j < foundPairs.size() && foundPairs[j].key == old.key)
        {
            stays.push_back(old);
            ++j;
        }
        else
            exits.push_back(old);
    }
    // What is left has keys above every old one, so it is new.
    for (; j < foundPairs.size(); ++j)
        enters.push_back(foundPairs[j]);
    // Swapped before any hook runs. Hooks may remove or ignore colliders, which edits
    // triggerPairs, while the loops below walk three lists of their own.
    triggerPairs.swap(foundPairs);
    // Exits come first, so an object passing from one trigger into another leaves the old one
    // before it enters the new.
    dispatch(exits, 0, stepSeconds);
    dispatch(enters, 1, stepSeconds);
    dispatch(stays, 2, stepSeconds);
}

bool PhysicsWorld::Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, uint32_t layerMask,
                           RaycastHit& hit)
{
    hit = RaycastHit{};
    float length = glm::length(direction);
    // Written as a negated comparison so that a NaN distance is refused too.
    if (length <= 0.0f || !(maxDistance > 0.0f))
        return false;
    SyncTransforms();
    return castRay(origin, direction / length, std::min(maxDistance, MAX_RAY), layerMask, hit);
}

// Needs a unit direction and a finite distance above zero, as hit fractions are turned back into
// lengths with them. The tree walk only lists candidates; the shapes are tested afterwards,
// nearest box first.
bool PhysicsWorld::castRay(const Vec3& origin, const Vec3& dir, float distance, uint32_t layerMask,
                           RaycastHit& hit)
{
    Vec3 end = origin + dir * distance;
    btVector3 from = toBt(origin), to = toBt(end);
    RayCandidateList list;
    list.from = from;
    list.to = to;
    list.wanted = [layerMask](const Collider& c) { return !c.IsTrigger() && inMask(c, layerMask); };
    list.out = &castCandidates;
    castCandidates.clear();
    collisionWorld->rayTest(from, to, list);
    sortByEntry(castCandidates);
    const btTransform fromPose(btQuaternion::getIdentity(), from), toPose(btQuaternion::getIdentity(), to);
    Collider* best = nullptr;
    float bestFraction = 1.0f;
    uint32_t bestOrder = 0;
    Vec3 normal(0.0f);
    // Of equal hits the one the broadphase gave first wins, as it would in its order.
    for (const CastCandidate& candidate : castCandidates)
    {
        // The list is sorted by entry, so no later box can hold a nearer hit. With a best hit at
        // 0.3 and the next entry at 0.4, the search ends.
        if (candidate.entry > bestFraction + PRUNE_SLACK)
            break;
        if (RayMissesCapsule(from, to, *candidate.object, MISS_SLACK))
            continue;
        // A new collector for each candidate starts at fraction 1, so equal hits reach the
        // comparison of orders below instead of being dropped inside the collector.
        RayCollector ray;
        // Triangles seen from behind are skipped, which makes a mesh collider one-sided.
        ray.m_flags = btTriangleRaycastCallback::kF_FilterBackfaces;
        ray.origin = origin;
        auto* object = const_cast<btCollisionObject*>(candidate.object);
        btCollisionWorld::rayTestSingle(fromPose, toPose, object, object->getCollisionShape(),
                                        object->getWorldTransform(), ray);
        float fraction = ray.m_closestHitFraction;
        if (ray.best &&
            (!best || fraction < bestFraction || (fraction == bestFraction && candidate.order < bestOrder)))
        {
            best = ray.best;
            bestFraction = fraction;
            bestOrder = candidate.order;
            normal = ray.normal;
        }
    }
    if (!best)
        return false;
    hit.collider = best;
    // On a cast of 40 units a fraction of 0.25 gives distance 10. The point is derived from the
    // same number, so the two agree.
    hit.distance = bestFraction * distance;
    hit.point = origin + dir * hit.distance;
    // A zero normal cannot be normalised; the direction back along the ray takes its place.
    hit.normal = glm::length(normal) > 0.0f ? glm::normalize(normal) : -dir;
    return true;
}

// Serves the sphere and box queries. The probe is never added to the world, so it can live on the
// caller's stack and does not turn up in its own result.
std::vector<Collider*> PhysicsWorld::overlap(btCollisionObject& probe, uint32_t layerMask)
{
    SyncTransforms();
    struct Candidates : btBroadphaseAabbCallback
    {
        std::vector<const btCollisionObject*>* out;
        bool process(const btBroadphaseProxy* proxy) override
        {
            out->push_back(static_cast<const btCollisionObject*>(proxy->m_clientObject));
            return true;
        }
    } candidates;
    candidates.out = &overlapCandidates;
    overlapCandidates.clear();
    btVector3 low, high;
    probe.getCollisionShape()->getAabb(probe.getWorldTransform(), low, high);
    // Grown by the tolerance: a body resting just beyond the probe's box touches it.
    const btVector3 reach(TOUCH_TOLERANCE, TOUCH_TOLERANCE, TOUCH_TOLERANCE);
    broadphase->aabbTest(low - reach, high + reach, candidates);
    std::vector<Collider*> found;
    for (const btCollisionObject* object : overlapCandidates)
    {
        Collider* c = colliderOf(object);
        // Triggers and masked layers are dropped before the costlier touch test.
        if (!c || c->IsTrigger() || !inMask(*c, layerMask))
            continue;
        bool touching;
        if (std::optional<bool> exact = ClosedFormTouch(probe, *object, TOUCH_TOLERANCE))
            touching = *exact;
        else
        {
            TouchFlag flag;
            collisionWorld->contactPairTest(&probe, const_cast<btCollisionObject*>(object), flag);
            touching = flag.touching;
        }
        if (touching)
            found.push_back(c);
    }
    // In the order they were switched on.
    std::sort(found.begin(), found.end(),
              [](const Collider* a, const Collider* b) { return a->enableOrder < b->enableOrder; });
    return found;
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(const Vec3& center, float radius, uint32_t layerMask)
{
    // A negative radius counts as zero, which still finds what the centre point touches.
    btSphereShape shape(std::max(radius, 0.0f));
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    probe.setWorldTransform(toBt(center, Quat(1, 0, 0, 0)));
    return overlap(probe, layerMask);
}

std::vector<Collider*> PhysicsWorld::OverlapBox(const Vec3& center, const Vec3& halfExtents,
                                                const Quat& rotation, uint32_t layerMask)
{
    // Half extents count by their size, whatever their sign.
    btBoxShape shape(toBt(glm::abs(halfExtents)));
    shape.setMargin(0.0f);
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    probe.setWorldTransform(toBt(center, rotation));
    return overlap(probe, layerMask);
}

namespace
{
// Room between a sweep area's box and the boxes of the sweeps it covers.
constexpr float AREA_SLACK = 0.01f;

// The tree walk of a sweep from -> to, as the broadphase does it.
struct SweepRay
{
    btVector3 from;
    btVector3 inverse;
    unsigned signs[3];
    btScalar lambdaMax;

    // The arithmetic follows Bullet's own sweep set-up, down to the large number for an axis
    // without motion, because Sweep counts on both ways listing the same candidates.
    SweepRay(const btVector3& from, const btVector3& to) : from(from)
    {
        btVector3 delta = to - from;
        // A path too short to normalise gets a zero direction, which also makes lambdaMax 0.
        btVector3 direction = delta.fuzzyZero() ? btVector3(0, 0, 0) : delta.normalized();
        for (int i = 0; i < 3; ++i)
        {
            inverse[i] =
                direction[i] == btScalar(0.0) ? btScalar(BT_LARGE_FLOAT) : btScalar(1.0) / direction[i];
            // Tells btRayAabb2 which of the two bounds the ray meets first on this axis.
            signs[i] = inverse[i] < 0.0;
        }
        // With a unit direction this is the length of the sweep, the farthest point at which a box
        // still counts.
        lambdaMax = direction.dot(delta);
    }
    // Whether the walk reaches the leaf (or node) for a shape with the given box.
    bool reaches(const btDbvtNode& node, const btVector3& shapeLow, const btVector3& shapeHigh) const
    {
        btVector3 bounds[2] = {node.volume.Mins() - shapeHigh, node.volume.Maxs() - shapeLow};
        btScalar tmin = 1.0f;
        return btRayAabb2(from, inverse, signs, bounds, tmin, 0.0f, lambdaMax);
    }
};
} // namespace

// Gathers the tree leaves around a shape once, so that several sweeps of it near from can go
// through this list instead of walking the trees each time. The list holds pointers to tree nodes,
// so colliders must not be filed, moved or removed while the area is in use.
PhysicsWorld::SweepArea::SweepArea(PhysicsWorld& world, const btConvexShape& shape, const Vec3& from,
                                   float reach)
    : world(world), outer(world.sweepArea), shape(shape), from(from), reach(reach)
{
    btVector3 low, high;
    shape.getAabb(toBt(from, Quat(1, 0, 0, 0)), low, high);
    // Sweeps whose ends lie within reach of from on each axis stay inside this box. A reach of 0.5
    // grows the shape's box by 0.51 on every side.
    const float grow = reach + AREA_SLACK;
    const btDbvtVolume box =
        btDbvtVolume::FromMM(low - btVector3(grow, grow, grow), high + btVector3(grow, grow, grow));
    // Depth first, the second child first, as the broadphase walks its trees.
    world.areaLeaves.clear();
    auto& broadphase = static_cast<btDbvtBroadphase&>(*world.broadphase);
    for (btDbvt& tree : broadphase.m_sets)
    {
        if (!tree.m_root)
            continue;
        world.walkStack.clear();
        world.walkStack.push_back(tree.m_root);
        while (!world.walkStack.empty())
        {
            const btDbvtNode* node = world.walkStack.back();
            world.walkStack.pop_back();
            if (!Intersect(node->volume, box))
                continue;
            if (node->isinternal())
            {
                // The stack hands out the last push first, so childs[1] is visited before
                // childs[0]. Sweep settles ties by this order.
                world.walkStack.push_back(node->childs[0]);
                world.walkStack.push_back(node->childs[1]);
            }
            else
                world.areaLeaves.push_back(node);
        }
    }
    // Areas nest: outer remembers the one before, and the destructor puts it back. They must
    // therefore end in the reverse order of their creation, as objects in nested scopes do.
    world.sweepArea = this;
}

// The outer area becomes current again, but a reach of -1 makes Covers refuse, so its later sweeps
// walk the broadphase.
PhysicsWorld::SweepArea::~SweepArea()
{
    world.sweepArea = outer;
    // An outer area's leaves were replaced by this one's.
    for (SweepArea* a = outer; a; a = a->outer)
        a->reach = -1.0f;
}

// The shape is compared by address, not by form, since the leaves were gathered for the box of
// that one object.
bool PhysicsWorld::SweepArea::Covers(const btConvexShape& sweptShape, const Vec3& start,
                                     const Vec3& end) const
{
    if (&sweptShape != &shape || reach < 0.0f)
        return false;
    // The largest offset of either end on each axis; the straight path between them goes no
    // farther. With reach 0.5, an end 0.5 away on both x and z is still covered, as the area is a
    // box and not a sphere.
    Vec3 farthest = glm::max(glm::abs(start - from), glm::abs(end - from));
    return glm::all(glm::lessThanEqual(farthest, Vec3(reach)));
}

// Does not call SyncTransforms, so other colliders stand where the last sync put them. The shape
// moves without rotation, and hit is written only when the result is true.
bool PhysicsWorld::Sweep(const Collider& moving, const btConvexShape& shape, const Vec3& from, const Vec3& to,
                         SweepHit& hit)
{
    Vec3 delta = to - from;
    // Without length there is no direction to normalise, and nothing counts as hit.
    if (glm::length(delta) <= 0.0f)
        return false;
    Vec3 direction = glm::normalize(delta);
    const btTransform start = toBt(from, Quat(1, 0, 0, 0));
    const btTransform end = toBt(to, Quat(1, 0, 0, 0));
    SweepCandidateList list;
    list.from = start.getOrigin();
    list.to = end.getOrigin();
    // Taken about the shape's own origin, because the candidates' entries are worked out for the
    // path of that origin.
    shape.getAabb(btTransform::getIdentity(), list.shapeLow, list.shapeHigh);
    list.wanted = [this, &moving](const Collider& c)
    { return &c != &moving && !c.IsTrigger() && MayTouch(moving, c); };
    list.out = &castCandidates;
    castCandidates.clear();
    // Both branches fill the same list in the same order, so the choice between them changes the
    // cost and not the result.
    if (sweepArea && sweepArea->Covers(shape, from, to))
    {
        // The leaves the broadphase's walk would reach, in its order.
        SweepRay ray(list.from, list.to);
        for (const btDbvtNode* leaf : areaLeaves)
            if (ray.reaches(*leaf, list.shapeLow, list.shapeHigh))
                list.needsCollision(static_cast<btBroadphaseProxy*>(leaf->data));
    }
    else
        collisionWorld->convexSweepTest(&shape, start, end, list, 0.0f);
    sortByEntry(castCandidates);
    SweepHit best;
    uint32_t bestOrder = 0;
    for (const CastCandidate& candidate : castCandidates)
    {
        // As in castRay, the first box entered beyond the best hit ends the search.
        if (candidate.entry > best.fraction + PRUNE_SLACK)
            break;
        // Either test can rule the candidate out before the full sweep against its shape is run.
        if (SweepMissesCapsule(shape, start.getOrigin(), end.getOrigin(), *candidate.object, MISS_SLACK) ||
            SweepCannotStop(shape, start.getOrigin(), end.getOrigin(), *candidate.object))
            continue;
        SweepCollector sweep;
        sweep.direction = direction;
        auto* object = const_cast<btCollisionObject*>(candidate.object);
        btCollisionWorld::objectQuerySingle(&shape, start, end, object, object->getCollisionShape(),
                                            object->getWorldTransform(), sweep, 0.0f);
        const SweepHit& found = sweep.hit;
        // Candidates come sorted by box entry, so one listed later by the tree may be tested
        // sooner. Equal fractions therefore go to the lower order.
        if (found.collider && (!best.collider || found.fraction < best.fraction ||
                               (found.fraction == best.fraction && candidate.order < bestOrder)))
        {
            best = found;
            bestOrder = candidate.order;
        }
    }
    if (!best.collider)
        return false;
    hit = best;
    return true;
}

} // namespace qg
