#include "units/parts/item_container.h"

#include "engine/scene/transform.h"

namespace qg
{

// A copy carries none of the original's loot, only the template's.
ItemContainer::ItemContainer(const ItemContainer& other)
    : Component(other), IInventoryOwner(other), itemPaths(other.itemPaths), gold(other.gold)
{
}

void ItemContainer::SetInventory(std::shared_ptr<Inventory> value)
{
    if (!value)
        return;
    if (!inventory && itemPaths.empty() && gold <= 0)
        inventory = std::move(value);
    else
        // The items move: the given inventory is left empty.
        GetInventory().AddInventory(*value);
    inventory->SetOwner(this);
}

Inventory& ItemContainer::GetInventory()
{
    if (!inventory)
    {
        inventory = std::make_shared<Inventory>();
        for (const std::string& path : itemPaths)
            inventory->Add(std::make_shared<InventoryItem>(path));
        if (gold > 0)
            inventory->Add(std::make_shared<Gold>(gold));
    }
    // An inventory without an owner, or whose owner is gone, is claimed.
    if (!inventory->Owner())
        inventory->SetOwner(this);
    return *inventory;
}

Vec3 ItemContainer::WorldPosition() const
{
    const Transform* t = GetTransform();
    return t ? t->Position() : Vec3(0.0f);
}

} // namespace qg
