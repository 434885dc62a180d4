/*
 * Keeps a unit's published action and its model child, and passes loot on to the unit's item
 * container.
 */
#include "units/parts/interactive_object.h"

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "units/parts/item_container.h"
#include "units/parts/mono_holder.h"
#include "world/loot/inventory.h"

namespace qg
{

// A copy finds its own model when it wakes.
InteractiveObject::InteractiveObject(const InteractiveObject& other) : Component(other) {}

void InteractiveObject::Awake()
{
    currentAction = ActionState::Idle;
    GameObject* object = GetGameObject();
    monoHolder = MonoHolder::Of(*object);
    model = nullptr;
    for (Transform* child : object->GetTransform().Children())
        if (child->GetGameObject()->CompareTag("Model"))
        {
            model = child->GetGameObject();
            break;
        }
    // The table may have been filled before the model was found, so the model is handed over here.
    // Without a tagged child this clears the table's model.
    monoHolder->SetModel(Model());
    if (!model)
        LogError("Found no Model in " + object->Name());
}

ItemContainer* InteractiveObject::container()
{
    GameObject* object = GetGameObject();
    MonoHolder* holder = monoHolder ? monoHolder : MonoHolder::Of(*object);
    // The new container is stored in the slot at once, because Of does not search the object again
    // for a table already filled; the next call then reuses it.
    if (!holder->itemContainer)
        holder->itemContainer = object->AddComponent<ItemContainer>();
    return holder->itemContainer.Get();
}

void InteractiveObject::AddInventory(std::shared_ptr<Inventory> inventory)
{
    container()->SetInventory(std::move(inventory));
}

void InteractiveObject::AddItem(std::shared_ptr<InventoryItem> item)
{
    container()->GetInventory().Add(item);
}

} // namespace qg
