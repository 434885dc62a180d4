#include "units/loot/item_container.h"

#include "engine/scene/transform.h"

namespace qg
{

// A copy carries no loot of its own.
ItemContainer::ItemContainer(const ItemContainer& other) : Component(other), IInventoryOwner(other) {}

void ItemContainer::SetInventory(std::shared_ptr<Inventory> value)
{
    if (!value)
        return;
    if (!inventory)
        inventory = std::move(value);
    else
        // The items move: the given inventory is left empty.
        inventory->AddInventory(*value);
    inventory->Owner = this;
}

Inventory& ItemContainer::GetInventory()
{
    if (!inventory)
    {
        inventory = std::make_shared<Inventory>();
        inventory->Owner = this;
    }
    return *inventory;
}

Vec3 ItemContainer::WorldPosition() const
{
    const Transform* t = GetTransform();
    return t ? t->Position() : Vec3(0.0f);
}

} // namespace qg
