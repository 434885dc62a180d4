#pragma once

#include "engine/core/maths.h"

#include <memory>
#include <string>
#include <vector>

namespace qg
{

class Inventory;

// An object that carries loot.
class IInventoryOwner
{
public:
    virtual ~IInventoryOwner() = default;
    virtual Vec3 WorldPosition() const = 0;
    virtual Inventory& GetInventory() = 0;
};

// One item, named by the resource path (below "Models/") of the object that
// stands for it when dropped.
class InventoryItem
{
public:
    InventoryItem() = default;
    explicit InventoryItem(std::string path) : path(std::move(path)) {}
    virtual ~InventoryItem() = default;

    Inventory* GetInventory() const { return inventory; }
    const std::string& Path() const { return path; }

private:
    friend class Inventory;
    Inventory* inventory = nullptr;
    std::string path;
};

// The items of one owner, in order of addition.
class Inventory
{
public:
    Inventory() = default;
    explicit Inventory(const std::vector<std::shared_ptr<InventoryItem>>& startItems);

    void Add(const std::shared_ptr<InventoryItem>& item);
    void Remove(const std::shared_ptr<InventoryItem>& item);
    bool HasItems() const { return !items.empty(); }
    template <class T> bool Has() const
    {
        for (const auto& item : items)
            if (dynamic_cast<const T*>(item.get()))
                return true;
        return false;
    }
    const std::vector<std::shared_ptr<InventoryItem>>& Items() const { return items; }

    IInventoryOwner* Owner = nullptr;

private:
    std::vector<std::shared_ptr<InventoryItem>> items;
};

namespace items
{

// A key: the one kind of item the hero keeps.
class Key : public InventoryItem
{
public:
    using InventoryItem::InventoryItem;
};

} // namespace items

} // namespace qg
