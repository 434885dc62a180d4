/*
 * Runs a thorn plant as a three-state machine: Idle and Hit swap as the Attackable reports a hit,
 * and both lead to Dead once its life is gone. AwakeUnit builds the states and bridges, and
 * StartUnit enters Idle. Entering Dead plays the clip, kills the Attackable and tells Thorns; no
 * bridge leads out again.
 */
#include "enemies/props/thorns_behaviour.h"

#include "core/state/state.h"
#include "core/state/state_bridge.h"
#include "core/state/state_machine.h"
#include "enemies/props/thorns.h"
#include "engine/scene/game_object.h"
#include "units/combat/attackable.h"
#include "units/movement/animated_object.h"
#include "units/parts/mono_holder.h"

#include <functional>

namespace qg
{

void ThornsBehaviour::AwakeUnit()
{
    UnitBehaviour::AwakeUnit();
    idle = std::make_shared<State>("Idle");
    dead = std::make_shared<State>("Dead");
    hit = std::make_shared<State>("Hit");
    idle->OnEnter.Add([this] { enterIdle(); });
    dead->OnEnter.Add([this] { enterDeath(); });
    auto add = [this](const std::shared_ptr<State>& from, const std::shared_ptr<State>& to,
                      std::function<bool()> condition)
    {
        auto bridge = std::make_shared<StateBridge>(from, to, false);
        bridge->AddCondition([c = std::move(condition)](StateBridge&) { return c(); });
        stateMachine->AddBridge(bridge);
    };
    auto isHit = [this] { return monoHolder->attackable && monoHolder->attackable->IsHit(); };
    add(idle, dead, [this] { return lifeIsGone(); });
    add(hit, dead, [this] { return lifeIsGone(); });
    add(idle, hit, isHit);
    add(hit, idle, [isHit] { return !isHit(); });
}

bool ThornsBehaviour::lifeIsGone() const
{
    const Attackable* life = monoHolder->attackable.Get();
    // True only while the health is used up and the Attackable is not yet dead, which is the
    // moment for enterDeath to call die. Without an Attackable the plant never dies this way.
    return life && !life->HasHealth() && !life->IsDead();
}

void ThornsBehaviour::StartUnit()
{
    UnitBehaviour::StartUnit();
    stateMachine->SetState(idle, true);
}

void ThornsBehaviour::onStateChangeHandler(State&)
{
    publishCurrentState();
}

void ThornsBehaviour::enterIdle()
{
    if (AnimatedObject* anim = monoHolder->animatedObject.Get())
        anim->CrossFade("stand", 0.15f);
}

void ThornsBehaviour::enterDeath()
{
    AnimatedObject* anim = monoHolder->animatedObject.Get();
    if (anim)
        anim->Play("death");
    if (Attackable* life = monoHolder->attackable.Get())
        life->die(true);
    // StaticUnit::updateParts leaves the animation out once the unit's action is Dead, so the clip
    // just started gets an update here.
    if (anim)
        anim->UpdateUnit();
    if (Thorns* plant = GetComponent<Thorns>())
        plant->HandleDeath();
}

} // namespace qg
