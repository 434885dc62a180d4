#pragma once

#include "engine/core/maths.h"

#include <memory>
#include <string>
#include <vector>

namespace qg
{

class GameObject;
class Inventory;

// An object that carries loot.
class IInventoryOwner
{
public:
    IInventoryOwner() = default;
    // A copy is an owner of its own.
    IInventoryOwner(const IInventoryOwner&) {}
    IInventoryOwner& operator=(const IInventoryOwner&) { return *this; }
    virtual ~IInventoryOwner() = default;
    virtual Vec3 WorldPosition() const = 0;
    virtual Inventory& GetInventory() = 0;
    // Only the hero's collecting part answers true.
    virtual bool IsPlayer() const { return false; }

private:
    friend class Inventory;
    // Lives as long as the owner: inventories hold it weakly, so an
    // inventory whose owner is gone answers no owner.
    std::shared_ptr<const int> alive = std::make_shared<const int>(0);
};

// Marks the items the hero keeps when it takes over a pick-up's loot.
class ILootable
{
public:
    virtual ~ILootable() = default;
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
    // The template at the path from the current asset library; null for an
    // empty path or one nothing serves.
    GameObject* Template() const;
    // Where the owner of its inventory stands; the origin when loose.
    Vec3 WorldPosition() const;
    bool IsCarriedByPlayer() const;
    void RemoveFromInventory();
    std::string ToString() const;

private:
    friend class Inventory;
    Inventory* inventory = nullptr;
    std::string path;
};

// Gold paid out at once when dropped.
class Gold : public InventoryItem
{
public:
    static constexpr const char* PATH = "Gameitems/GoldRunes/CoinSpawner";
    explicit Gold(int amount) : InventoryItem(PATH), amount(amount) {}
    int Amount() const { return amount; }

private:
    int amount = 0;
};

using ItemList = std::vector<std::shared_ptr<InventoryItem>>;

// The items of one owner, in order of addition.
class Inventory
{
public:
    Inventory() = default;
    explicit Inventory(const ItemList& startItems);
    Inventory(const Inventory&) = delete;
    Inventory& operator=(const Inventory&) = delete;
    ~Inventory();

    // Links the item here and appends it.
    void Add(const std::shared_ptr<InventoryItem>& item);
    void Add(const ItemList& list);
    // Unlinks the item and removes it.
    void Remove(const std::shared_ptr<InventoryItem>& item);
    // Empties the list; the items still name this inventory.
    void Clear() { items.clear(); }
    // All items in order, unlinked; the inventory is left empty.
    ItemList CollectAll();
    // Moves the other inventory's items here.
    void AddInventory(Inventory& other);

    bool HasItems() const { return !items.empty(); }
    bool HasItem(const std::shared_ptr<InventoryItem>& item) const;
    // Some item's template is that object.
    bool Has(const GameObject* templateObject) const;
    template <class T> bool Has() const { return Get<T>() != nullptr; }
    template <class T> std::shared_ptr<T> Get() const
    {
        for (const auto& item : items)
            if (auto found = std::dynamic_pointer_cast<T>(item))
                return found;
        return nullptr;
    }
    const ItemList& Items() const { return items; }
    ItemList::const_iterator begin() const { return items.begin(); }
    ItemList::const_iterator end() const { return items.end(); }

    // The object holding the inventory; null when none was set or it is gone.
    IInventoryOwner* Owner() const { return ownerAlive.expired() ? nullptr : owner; }
    void SetOwner(IInventoryOwner* value);

private:
    ItemList items;
    IInventoryOwner* owner = nullptr;
    std::weak_ptr<const int> ownerAlive;
};

namespace items
{

// A key: the one kind of item the hero keeps.
class Key : public InventoryItem, public ILootable
{
public:
    using InventoryItem::InventoryItem;
};

} // namespace items

} // namespace qg
