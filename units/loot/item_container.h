#pragma once

#include "engine/scene/component.h"
#include "world/loot/inventory.h"

#include <memory>

namespace qg
{

// The loot a unit or breakable carries and drops.
class ItemContainer : public Component, public IInventoryOwner
{
public:
    ItemContainer() = default;
    ItemContainer(const ItemContainer& other);
    QG_COMPONENT(ItemContainer)

    // Merged into the inventory the container has, else adopted.
    void SetInventory(std::shared_ptr<Inventory> value);
    bool HasInventory() const { return inventory != nullptr; }
    // Made empty on first use.
    Inventory& GetInventory() override;
    Vec3 WorldPosition() const override;

private:
    std::shared_ptr<Inventory> inventory;
};

} // namespace qg
