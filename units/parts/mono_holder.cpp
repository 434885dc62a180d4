/*
 * Builds the table through which a unit's parts find one another. Of adds the table if it is
 * missing and fills it on first use, so a part can ask for it before the table's own Awake has
 * run. Fill looks some parts up by type and lets the others put themselves in their slots.
 */
#include "units/parts/mono_holder.h"

#include "core/sound/audio_handler.h"
#include "engine/physics/character_controller.h"
#include "engine/scene/game_object.h"
#include "units/parts/enemy_follower.h"
#include "units/parts/interactive_object.h"
#include "units/parts/item_container.h"
#include "units/parts/standing_object.h"
#include "units/parts/unit_buffs.h"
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
    // Set before the lookups, so that a part calling Of while the slots are being filled gets this
    // table back instead of starting another Fill.
    filled = true;
    trans = &object->GetTransform();
    characterController = object->GetComponent<CharacterController>();
    interactiveObject = object->GetComponent<InteractiveObject>();
    standingObject = object->GetComponent<StandingObject>();
    followBehaviour = object->GetComponent<EnemyFollower>();
    enemy = object->GetComponent<EnemyRoot>();
    if (enemy)
        enemy->monoHolder = this;
    audioHandler = object->GetComponent<AudioHandler>();
    buffs = object->GetComponent<UnitBuffs>();
    // Take leaves an occupied slot alone, so these are emptied first; otherwise a repeated Fill
    // would keep the earlier parts.
    animatedObject = nullptr;
    movingObject = nullptr;
    attackable = nullptr;
    player = nullptr;
    attackingObject = nullptr;
    buffableObject = nullptr;
    for (HeldPart* part : object->GetComponents<HeldPart>())
        part->TakeSlot(*this);
    if (ItemContainer* container = object->GetComponent<ItemContainer>())
        itemContainer = container;
    // Before the interactive object has woken there is no model to read; its Awake then supplies
    // one through SetModel.
    if (interactiveObject && interactiveObject->Model())
        SetModel(interactiveObject->Model());
}

} // namespace qg
