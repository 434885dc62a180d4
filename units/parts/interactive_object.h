#pragma once

#include "engine/core/handle.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "units/parts/action_state.h"

#include <atomic>
#include <memory>

namespace qg
{

class Inventory;
class InventoryItem;
class MonoHolder;

// The action holder of a unit: the action its behaviour published and the
// model child that other parts scale, mirror and turn.
class InteractiveObject : public Component
{
public:
    InteractiveObject() = default;
    InteractiveObject(const InteractiveObject& other);
    QG_COMPONENT(InteractiveObject)

    // Sets Idle and finds the model: the first direct child tagged "Model".
    void Awake() override;

    ActionState CurrentAction() const { return currentAction; }
    void SetCurrentAction(ActionState value) { currentAction = value; }
    // Null once the model child is gone.
    Transform* Model() const { return model ? &model->GetTransform() : nullptr; }

    // Gives the unit loot; the item container is made on first use.
    void AddInventory(std::shared_ptr<Inventory> inventory);
    void AddItem(std::shared_ptr<InventoryItem> item);

    // Atomic: the path worker reads the action of blocking units.
    std::atomic<ActionState> currentAction{ActionState::Idle};
    Ref<GameObject> model;
    MonoHolder* monoHolder = nullptr;

private:
    class ItemContainer* container();
};

} // namespace qg
