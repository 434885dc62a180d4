#pragma once

#include "engine/scene/component.h"

#include <functional>
#include <string>
#include <string_view>

namespace qg
{

class MonoHolder;
class WeaponTrail;

// Receives the animation events of a unit's model (the object below the
// unit's root) and turns them into the moving part's steps and footsteps.
class AnimationHandler : public Component
{
public:
    QG_COMPONENT(AnimationHandler)

    // Finds the part table of the model's parent and registers the events.
    void Awake() override;

    // Unless blocked, and only when combo is empty or names the running
    // combo state: the unit's attacker strikes.
    void attackAnimationHandler(std::string_view combo);
    void stepForewardHandler();
    void stopMovingHandler();
    void HandleFootstep();

    // While set the handler ignores its events.
    bool blockHandler = false;
    MonoHolder* monoholder = nullptr;
    // The strike of the unit's attacker, set by the attacker.
    std::function<void()> strike;
    // The name of the hero's current combo state; unset reads as none.
    std::function<std::string()> curComboState;

protected:
    virtual void registerEvents();
};

// The hero's kind: footsteps of both feet and the weapon trail.
class PlayerAnimationHandler : public AnimationHandler
{
public:
    QG_COMPONENT(PlayerAnimationHandler)

    void Awake() override;

    // An event naming the running combo state is ignored.
    void startTrailHandler(std::string_view combo);
    void endTrailHandler();
    void HandleStepLeft();
    void HandleStepRight();

    WeaponTrail* trail = nullptr;

protected:
    void registerEvents() override;
};

} // namespace qg
