#include "units/parts/mono_holder.h"

#include "core/sound/audio_handler.h"
#include "engine/physics/character_controller.h"
#include "engine/scene/game_object.h"
#include "units/attack/attacking_object.h"
#include "units/buffs/buffable_object.h"
#include "units/combat/attackable.h"
#include "units/hero/player.h"
#include "units/loot/item_container.h"
#include "units/movement/animated_object.h"
#include "units/movement/moving_object.h"
#include "units/parts/interactive_object.h"
#include "units/services/enemy_services.h"

namespace qg
{

// A copy points at nothing until it fills itself from its own object.
MonoHolder::MonoHolder(const MonoHolder& other) : Component(other) {}

MonoHolder* MonoHolder::Of(GameObject& object)
{
    MonoHolder* holder = object.GetComponent<MonoHolder>();
    if (!holder)
        holder = object.AddComponent<MonoHolder>();
    if (!holder->filled)
        holder->Fill();
    return holder;
}

void MonoHolder::Awake()
{
    if (!filled)
        Fill();
}

void MonoHolder::Fill()
{
    GameObject* object = GetGameObject();
    if (!object)
        return;
    filled = true;
    trans = &object->GetTransform();
    characterController = object->GetComponent<CharacterController>();
    interactiveObject = object->GetComponent<InteractiveObject>();
    animatedObject = object->GetComponent<AnimatedObject>();
    standingObject = object->GetComponent<StandingObject>();
    movingObject = object->GetComponent<MovingObject>();
    followBehaviour = object->GetComponent<EnemyFollower>();
    attackable = object->GetComponent<Attackable>();
    enemy = object->GetComponent<EnemyRoot>();
    if (enemy)
        enemy->monoHolder = this;
    player = object->GetComponent<Player>();
    attackingObject = object->GetComponent<AttackingObject>();
    buffableObject = object->GetComponent<BuffableObject>();
    audioHandler = object->GetComponent<AudioHandler>();
    if (ItemContainer* container = object->GetComponent<ItemContainer>())
        itemContainer = container;
    if (interactiveObject && interactiveObject->Model())
        modelTransform = interactiveObject->Model();
}

} // namespace qg
