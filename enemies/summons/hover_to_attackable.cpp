/*
 * Moves its object toward a target each frame and ends it on arrival or when its time is up.
 * HoverToTarget sets the goal; Update moves, then checks time before distance, so an orb that runs
 * out of time hands over no buffs. EndLife clears isActive, which keeps Update from triggering the
 * effect again while removal is pending.
 */
#include "enemies/summons/hover_to_attackable.h"

#include "core/context/scope.h"
#include "engine/core/time.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "units/buffs/buffable_object.h"
#include "units/camera/camera_shaker.h"

#include <glm/geometric.hpp>

namespace qg
{

namespace
{
constexpr float ARRIVAL_SHAKE = 0.04f;
constexpr float ARRIVAL_SHAKE_DECAY = 0.007f;
constexpr float REMOVE_DELAY = 0.4f;
} // namespace

void HoverToAttackable::Awake()
{
    buffableObj = GetComponent<BuffableObject>();
    trans = GetTransform();
}

void HoverToAttackable::HoverToTarget(BuffableObject& newTarget)
{
    target = &newTarget;
    isActive = true;
}

void HoverToAttackable::HoverToTarget(BuffableObject& newTarget, float delayTime)
{
    StartRoutine(hoverAfter(Ref<BuffableObject>(&newTarget), delayTime));
}

Routine HoverToAttackable::hoverAfter(Ref<BuffableObject> newTarget, float delayTime)
{
    co_await WaitForSeconds{delayTime};
    // The handle is resolved after the wait; if the target is gone by then, the orb's goal stays
    // unchanged.
    if (BuffableObject* reached = newTarget.Get())
        HoverToTarget(*reached);
}

void HoverToAttackable::Update()
{
    BuffableObject* goal = target.Get();
    if (!isActive || !goal)
        return;
    float dt = qg::Time::DeltaTime();
    // Only frames with a goal add up, so waiting for a delayed first target does not use up
    // maxLifeTime.
    time += dt;
    Vec3 toTarget = goal->GetTransform()->Position() - trans->Position();
    if (glm::length(toTarget) > 1e-6f)
        trans->SetPosition(trans->Position() + glm::normalize(toTarget) * dt * speed);
    if (time >= maxLifeTime)
        EndLife();
    else if (targetIsReached())
        TriggerEffect();
}

bool HoverToAttackable::targetIsReached() const
{
    BuffableObject* goal = target.Get();
    if (!goal)
        return false;
    Vec3 d = goal->GetTransform()->Position() - trans->Position();
    // Compares squared lengths to spare the root: the default 0.25 means arrival within 0.5 units.
    return glm::dot(d, d) < targetSqrDistance;
}

void HoverToAttackable::TriggerEffect()
{
    if (BuffableObject* goal = target.Get())
    {
        if (buffableObj)
            buffableObj->CheckSourceBuffsByCollider(*goal);
        if (CameraShaker* shaker = ScopeOf(*this).Find<CameraShaker>().Get())
            shaker->Shake(ARRIVAL_SHAKE, ARRIVAL_SHAKE_DECAY);
    }
    EndLife();
}

void HoverToAttackable::EndLife()
{
    isActive = false;
    Destroy(GetGameObject(), REMOVE_DELAY);
}

} // namespace qg
