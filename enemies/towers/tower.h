#pragma once

#include "engine/scene/component.h"

namespace qg
{

class AnimatedObject;
class AttackingObjectRange;
class InteractiveObject;
class StandingObject;
class UnitBehaviour;

// The owner part of a tower: a stationary ranged attacker that wakes when the
// hero comes near and never dies. It ticks its parts only while awake.
class Tower : public Component
{
public:
    QG_COMPONENT(Tower)

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Destroys every script part of the object and moves it under
    // "DeadEnemies".
    void removeAllScripts();

    InteractiveObject* interactiveObj = nullptr;
    AnimatedObject* animatedObj = nullptr;
    StandingObject* standingObj = nullptr;
    AttackingObjectRange* attackingObj = nullptr;
    UnitBehaviour* enemyBehaviour = nullptr;
};

} // namespace qg
