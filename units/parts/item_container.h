#pragma once

#include "engine/scene/component.h"
#include "world/loot/inventory.h"

#include <memory>
#include <string>
#include <vector>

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
    // Made on first use, holding the template's loot.
    Inventory& GetInventory() override;
    Vec3 WorldPosition() const override;

    // Loot a template gives every copy: items by resource path, and gold.
    std::vector<std::string> itemPaths;
    int gold = 0;

private:
    std::shared_ptr<Inventory> inventory;
};

} // namespace qg
