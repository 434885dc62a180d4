/*
 * Decides when a tower sleeps, idles, attacks or cools down. AwakeUnit builds the states and
 * bridges, StartUnit enters sleep, and UpdateUnit refreshes the distance before the base update.
 * Two measures are in play: detection uses the distance between centres, attack range the gap left
 * once both grid radii are taken off. Both go through the attacker's target, so without an
 * attacker the tower stays asleep.
 */
#include "enemies/towers/tower_behaviour.h"

#include "core/context/scope.h"
#include "core/state/state.h"
#include "core/state/state_machine.h"
#include "enemies/towers/tower.h"
#include "engine/physics/collider.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "units/attack/attacking_object_range.h"
#include "units/camera/gameplay_cam.h"
#include "units/parts/mono_holder.h"
#include "units/parts/script_parts.h"
#include "units/parts/standing_object.h"

namespace qg
{

namespace
{
bool inCutscene(const Component& part)
{
    GameplayCam* cam = ScopeOf(part).Find<GameplayCam>().Get();
    return cam && cam->IsInCutScene();
}

// A unit without a StandingObject counts as a point.
float gridRadius(const MonoHolder& unit)
{
    return unit.standingObject ? unit.standingObject->GridRadius() : 0.0f;
}
} // namespace

void TowerBehaviour::AwakeUnit()
{
    UnitBehaviour::AwakeUnit();
    tower = GetComponent<Tower>();
    attackingObj = GetComponent<AttackingObjectRange>();
    sleep = std::make_shared<State>("Sleep");
    idle = std::make_shared<State>("Idle");
    dead = std::make_shared<State>("Dead");
    cooldown = std::make_shared<State>("AttackCooldown");
    attack = std::make_shared<State>("Attack");
    sleep->OnEnter.Add([this] { enterSleep(); });
    sleep->OnLeave.Add([this] { leaveSleep(); });
    idle->OnEnter.Add([this] { enterIdle(); });
    attack->OnEnter.Add([this] { enterAttack(); });

    addBridge(sleep, idle,
              [this]
              {
                  // The lower bound matters: without a target the distance is -1, which would
                  // otherwise pass as within range and wake the tower.
                  const float d = centreDistanceToTarget();
                  return d >= 0.0f && d < maxDetectRange;
              });
    // A lost target does not send the tower to sleep, as -1 is not above the range. At exactly 20
    // with the default range neither bridge fires on distance, so a sleeping tower sleeps on and
    // an idle one stays idle.
    addBridge(idle, sleep, [this] { return centreDistanceToTarget() > maxDetectRange || inCutscene(*this); });
    addBridge(idle, attack, [this] { return canAttackNow(); });
    addBridge(cooldown, attack, [this] { return canAttackNow(); });
    addBridge(idle, cooldown, [this] { return coolingDown(); });
    addBridge(attack, cooldown, [this] { return coolingDown(); });
    addBridge(attack, idle, [this] { return attackingObj && !attackingObj->IsAttackOnCooldown(); });
}

void TowerBehaviour::StartUnit()
{
    UnitBehaviour::StartUnit();
    stateMachine->SetState(sleep, true);
}

void TowerBehaviour::UpdateUnit()
{
    const MonoHolder* target = attackingObj ? attackingObj->Target() : nullptr;
    // Centres 10 apart with radii 1 and 0.5 give 8.5, and overlapping units give a negative gap.
    // Without a target the last value stays, and the HasTarget test in canAttackNow keeps it from
    // starting an attack.
    if (target && target->trans && monoHolder)
        distanceToTarget = centreDistanceToTarget() - gridRadius(*target) - gridRadius(*monoHolder);
    // This check sits before the base update, so a flag raised by enterAttack during that update
    // hides the weapon bone one frame later.
    if (removeWeaponBoneInNextUpdate)
    {
        removeWeaponBoneInNextUpdate = false;
        if (GameObject* bone = attackingObj ? attackingObj->weaponBone.Get() : nullptr)
            bone->SetActive(false);
    }
    UnitBehaviour::UpdateUnit();
}

float TowerBehaviour::centreDistanceToTarget() const
{
    const MonoHolder* target = attackingObj ? attackingObj->Target() : nullptr;
    if (!target || !target->trans)
        return -1.0f;
    // The length covers all three axes, so a difference in height counts as well.
    return glm::length(GetTransform()->LocalPosition() - target->trans->LocalPosition());
}

bool TowerBehaviour::canAttackNow() const
{
    return attackingObj && distanceToTarget < attackingObj->maxRange && attackingObj->CanAttack() &&
           attackingObj->HasTarget();
}

bool TowerBehaviour::coolingDown() const
{
    // A cooldown that begins while the attack is still running is not enough; the attack has to be
    // over before the tower moves on to cooldown.
    return attackingObj && !attackingObj->IsAttacking() && attackingObj->IsAttackOnCooldown();
}

void TowerBehaviour::onStateChangeHandler(State&)
{
    publishCurrentState();
}

void TowerBehaviour::enterSleep()
{
    // The Tower part is handed over separately because its Update must go on during sleep: it
    // ticks this behaviour, which could not wake up otherwise.
    SetOwnPartsEnabled(*GetGameObject(), false, tower);
}

void TowerBehaviour::leaveSleep()
{
    SetOwnPartsEnabled(*GetGameObject(), true, tower);
}

void TowerBehaviour::enterAttack()
{
    if (!attackingObj)
        return;
    // Whatever is left of an earlier attack is stopped first, so it cannot run on into the new
    // one.
    attackingObj->stopAttack();
    attackingObj->EnterAttackState();
    removeWeaponBoneInNextUpdate = true;
}

void TowerBehaviour::enterRunFromAttack(StateBridge&)
{
    if (attackingObj)
        attackingObj->cancelAttack();
}

} // namespace qg
