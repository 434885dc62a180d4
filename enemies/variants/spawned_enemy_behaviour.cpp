/*
 * Puts the enemy into a birth state at its start and takes it off the list of attackables until
 * that state is left. From then on the base behaviour drives it, while UpdateUnit watches for its
 * death and removes it through its Spawnable link.
 */
#include "enemies/variants/spawned_enemy_behaviour.h"

#include "core/state/state.h"
#include "core/state/state_machine.h"
#include "engine/scene/game_object.h"
#include "units/combat/attackable.h"
#include "units/movement/animated_object.h"
#include "units/parts/interactive_object.h"
#include "units/parts/mono_holder.h"
#include "units/parts/spawnable.h"
#include "units/parts/unit_manager.h"

namespace qg
{

void SpawnedEnemyBehaviour::AwakeUnit()
{
    EnemyBehaviour::AwakeUnit();
    stopFollowing();
}

void SpawnedEnemyBehaviour::StartUnit()
{
    birth = std::make_shared<State>("birth");
    AnimatedObject* anim = monoHolder->animatedObject.Get();
    // Birth lasts as long as its clip, or 0 seconds without an animated object.
    addTimedBridge(birth, idle, anim ? anim->GetLength("birth") : 0.0f);
    birth->OnEnter.Add(
        [this]
        {
            if (AnimatedObject* a = monoHolder->animatedObject.Get())
                a->Play("birth");
        });
    birth->OnLeave.Add(
        [this]
        {
            resumeFollowing();
            if (UnitManager* units = UnitManager::Of(*this))
                units->addToAttackables(monoHolder->attackable.Get());
        });
    stateMachine->SetState(birth, true);
    // The counterpart is the addToAttackables call in birth's OnLeave; both are needed, or the
    // risen enemy would stay off the list.
    if (UnitManager* units = UnitManager::Of(*this))
        units->removeFromAttackables(monoHolder->attackable.Get());
}

void SpawnedEnemyBehaviour::UpdateUnit()
{
    EnemyBehaviour::UpdateUnit();
    InteractiveObject* io = monoHolder->interactiveObject.Get();
    AnimatedObject* anim = monoHolder->animatedObject.Get();
    // Dead alone is not enough, as the body must stay while a clip still plays. Without an
    // animated object it goes as soon as it is dead.
    if (io && io->CurrentAction() == ActionState::Dead && !(anim && anim->IsPlaying()))
        if (Spawnable* link = GetComponent<Spawnable>())
            link->Remove();
}

void SpawnedEnemyBehaviour::onStateChangeHandler(State& oldState)
{
    if (birth && CurrentState() == birth.get())
        publish(ActionState::Sleep);
    else
        EnemyBehaviour::onStateChangeHandler(oldState);
}

} // namespace qg
