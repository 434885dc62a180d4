/*
 * Keeps items and their inventory linked both ways: the list shares ownership of the item, while
 * the item holds a plain pointer back. Adding sets that pointer, and removing, collecting or
 * destroying the inventory clears it. Questions about an item's position or carrier go through the
 * inventory to its owner and fall back to a default when either is absent.
 */
#include "world/loot/inventory.h"

#include "core/helpers/asset_library.h"

#include <algorithm>
#include <sstream>

namespace qg
{

GameObject* InventoryItem::Template() const
{
    if (path.empty())
        return nullptr;
    AssetLibrary* library = AssetLibrary::Current();
    return library ? library->Get(path) : nullptr;
}

Vec3 InventoryItem::WorldPosition() const
{
    const IInventoryOwner* owner = inventory ? inventory->Owner() : nullptr;
    return owner ? owner->WorldPosition() : Vec3(0.0f);
}

bool InventoryItem::IsCarriedByPlayer() const
{
    const IInventoryOwner* owner = inventory ? inventory->Owner() : nullptr;
    return owner && owner->IsPlayer();
}

void InventoryItem::RemoveFromInventory()
{
    if (!inventory)
        return;
    for (const auto& item : inventory->Items())
        if (item.get() == this)
        {
            // The copy keeps this item alive and gives Remove a reference that does not point into
            // the list it erases from.
            std::shared_ptr<InventoryItem> keep = item;
            inventory->Remove(keep);
            return;
        }
    // Reached when the list no longer holds the item, as after Clear, which leaves the back
    // pointer set.
    inventory = nullptr;
}

std::string InventoryItem::ToString() const
{
    std::ostringstream text;
    text << "InventoryItem: " << path;
    return text.str();
}

Inventory::Inventory(const ItemList& startItems)
{
    Add(startItems);
}

void Inventory::SetOwner(IInventoryOwner* value)
{
    owner = value;
    // Watches the owner's lifetime without extending it; a null owner leaves the watch empty,
    // which Owner reads as expired.
    ownerAlive = value ? std::weak_ptr<const int>(value->alive) : std::weak_ptr<const int>();
}

Inventory::~Inventory()
{
    // An item that has since been added elsewhere points there, and that link must survive.
    for (const auto& item : items)
        if (item->inventory == this)
            item->inventory = nullptr;
}

void Inventory::Add(const std::shared_ptr<InventoryItem>& item)
{
    if (!item)
        return;
    item->inventory = this;
    items.push_back(item);
}

void Inventory::Add(const ItemList& list)
{
    for (const auto& item : list)
        Add(item);
}

void Inventory::Remove(const std::shared_ptr<InventoryItem>& item)
{
    auto it = std::find(items.begin(), items.end(), item);
    if (it == items.end())
        return;
    (*it)->inventory = nullptr;
    items.erase(it);
}

ItemList Inventory::CollectAll()
{
    ItemList taken;
    taken.swap(items);
    for (const auto& item : taken)
        if (item->inventory == this)
            item->inventory = nullptr;
    return taken;
}

void Inventory::AddInventory(Inventory& other)
{
    if (&other != this)
        Add(other.CollectAll());
}

bool Inventory::HasItem(const std::shared_ptr<InventoryItem>& item) const
{
    return std::find(items.begin(), items.end(), item) != items.end();
}

bool Inventory::Has(const GameObject* templateObject) const
{
    if (!templateObject)
        return false;
    return std::any_of(items.begin(), items.end(),
                       [&](const auto& item) { return item->Template() == templateObject; });
}

} // namespace qg
