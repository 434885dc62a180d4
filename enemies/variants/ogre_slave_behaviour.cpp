/*
 * Adds a birth state between sleep and idle to the common enemy behaviour. AwakeUnit poses the
 * ogre and stops it from following; StartUnit reroutes the wake-up through birth, which the hero's
 * distance triggers and the clip's length ends. Entering birth hides the chains, and leaving it
 * shows them again, detaches them and lets the ogre follow.
 */
#include "enemies/variants/ogre_slave_behaviour.h"

#include "core/sound/audio_handler.h"
#include "core/state/state.h"
#include "engine/anim/clip_player.h"
#include "engine/core/random.h"
#include "engine/scene/game_object.h"
#include "engine/scene/object_map.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "units/movement/animated_object.h"
#include "units/parts/mono_holder.h"
#include "units/parts/unit_manager.h"

namespace qg
{

void OgreSlaveBehaviour::RemapReferences(const ObjectMap& map)
{
    EnemyBehaviour::RemapReferences(map);
    map.Remap(slaveBase);
}

void OgreSlaveBehaviour::AwakeUnit()
{
    EnemyBehaviour::AwakeUnit();
    StartRoutine(holdChainedPose());
    if (UnitManager* units = UnitManager::Of(*this))
        playerTransform = units->HeroObject();
    stopFollowing();
    // Faces a random multiple of 90 degrees.
    GetTransform()->SetRotation(YawRotation(90.0f * float(Random::Global().Range(0, 4))));
}

Routine OgreSlaveBehaviour::holdChainedPose()
{
    std::vector<ClipPlayer*> players = GetGameObject()->GetComponentsInChildren<ClipPlayer>(true);
    if (players.empty())
        co_return;
    // The routine outlives this frame, so it keeps a Ref and asks again after the waits whether
    // the player still exists.
    Ref<ClipPlayer> player = players.front();
    player->Play("OgerSlave_birth");
    co_await EndOfFrame{};
    co_await EndOfFrame{};
    if (ClipPlayer* p = player.Get())
        p->Stop("OgerSlave_birth");
}

void OgreSlaveBehaviour::StartUnit()
{
    EnemyBehaviour::StartUnit();
    birth = std::make_shared<State>("birth");
    birth->OnEnter.Add([this] { enterBirth(); });
    birth->OnLeave.Add([this] { leaveBirth(); });
    // Left in place, this bridge would let the ogre go straight to idle without breaking free.
    removeBridge(sleep, idle);
    addBridge(sleep, birth, [this] { return ConditionForBirth(); });
    AnimatedObject* anim = monoHolder->animatedObject.Get();
    // Without an animated object the length is 0, so birth does not wait for a clip that cannot
    // play.
    addTimedBridge(birth, idle, anim ? anim->GetLength("birth") : 0.0f);
}

bool OgreSlaveBehaviour::ConditionForBirth() const
{
    // No hero means no waking. The distance counts height too, and at exactly startDistance the
    // ogre sleeps on.
    GameObject* hero = playerTransform.Get();
    return hero && glm::length(GetTransform()->Position() - hero->GetTransform().Position()) < startDistance;
}

void OgreSlaveBehaviour::enterBirth()
{
    if (GameObject* chains = slaveBase.Get())
        chains->SetActive(false);
    if (AnimatedObject* anim = monoHolder->animatedObject.Get())
        anim->Play("birth");
    if (AudioHandler* audio = monoHolder->audioHandler.Get())
        audio->Play(SoundType::Hello, true);
}

void OgreSlaveBehaviour::leaveBirth()
{
    resumeFollowing();
    if (GameObject* chains = slaveBase.Get())
    {
        chains->SetActive(true);
        World* world = chains->GetWorld();
        GameObject* doodads = world ? world->Find("Doodads") : nullptr;
        // Under the doodads, or under no parent at all, the chains no longer move with the ogre.
        chains->GetTransform().SetParent(doodads ? &doodads->GetTransform() : nullptr);
    }
    isBirthState = false;
}

void OgreSlaveBehaviour::onStateChangeHandler(State& oldState)
{
    // While birth runs, others are still told that the ogre sleeps. birth is null until StartUnit,
    // so earlier changes go to the base class.
    if (birth && CurrentState() == birth.get())
        publish(ActionState::Sleep);
    else
        EnemyBehaviour::onStateChangeHandler(oldState);
}

} // namespace qg
