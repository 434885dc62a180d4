#pragma once

#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/scene/component.h"

namespace qg
{

class BuffableObject;
class Transform;

// An orb that flies to a buff holder and hands it its collide-triggered
// buffs on arrival; it ends when it arrives or when its lifetime is over.
class HoverToAttackable : public Component
{
public:
    QG_COMPONENT(HoverToAttackable)

    float targetSqrDistance = 0.25f;
    float speed = 5.0f;
    float maxLifeTime = 5.0f;

    void Awake() override;
    void Update() override;

    void HoverToTarget(BuffableObject& newTarget);
    // The same after delayTime game seconds.
    void HoverToTarget(BuffableObject& newTarget, float delayTime);

    virtual void TriggerEffect();
    virtual void EndLife();

    bool IsActive() const { return isActive; }
    float FlownTime() const { return time; }

protected:
    virtual bool targetIsReached() const;

    Ref<BuffableObject> target;
    BuffableObject* buffableObj = nullptr;
    float time = 0.0f;
    bool isActive = true;
    Transform* trans = nullptr;

private:
    Routine hoverAfter(Ref<BuffableObject> newTarget, float delayTime);
};

} // namespace qg
