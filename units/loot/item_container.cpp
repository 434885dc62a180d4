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
    {
        inventory = std::move(value);
        inventory->Owner = this;
        return;
    }
    if (value == inventory)
        return;
    // The merged items move: the inventory they came from keeps none, so
    // they cannot be collected twice.
    std::vector<std::shared_ptr<InventoryItem>> items = value->Items();
    for (const auto& item : items)
    {
        value->Remove(item);
        inventory->Add(item);
    }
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
