#include "world/loot/inventory.h"

#include <algorithm>

namespace qg
{

Inventory::Inventory(const std::vector<std::shared_ptr<InventoryItem>>& startItems)
{
    for (const auto& item : startItems)
        Add(item);
}

void Inventory::Add(const std::shared_ptr<InventoryItem>& item)
{
    if (!item)
        return;
    item->inventory = this;
    items.push_back(item);
}

void Inventory::Remove(const std::shared_ptr<InventoryItem>& item)
{
    auto it = std::find(items.begin(), items.end(), item);
    if (it == items.end())
        return;
    (*it)->inventory = nullptr;
    items.erase(it);
}

} // namespace qg
