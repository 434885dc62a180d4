/*
 * Turns the hero's trigger contacts into collected pick-ups. OnTriggerEnter hands the touched
 * object to CollectFrom, which finds the Collectable, announces a first discovery and then either
 * stores it for later or applies it at once. A weapon applied this way is remembered in
 * throwWeapon for HasThrowWeapon and ThrowWeapon.
 */
#include "units/loot/collecting_object.h"

#include "core/context/scope.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "units/loot/collectable.h"
#include "units/services/ui_services.h"

namespace qg
{

// Of its own fields only the two factors are carried over, so the copy starts with an empty
// inventory and no throw weapon.
CollectingObject::CollectingObject(const CollectingObject& other)
    : Component(other), IInventoryOwner(other), goldDropMultiplier(other.goldDropMultiplier),
      orbHealthFactor(other.orbHealthFactor)
{
}

Vec3 CollectingObject::WorldPosition() const
{
    return GetTransform()->Position();
}

Inventory& CollectingObject::GetInventory()
{
    if (!inventory.Owner())
        inventory.SetOwner(this);
    return inventory;
}

void CollectingObject::Collect(Inventory& other)
{
    Inventory& own = GetInventory();
    for (const auto& item : other.Items())
        if (std::dynamic_pointer_cast<ILootable>(item))
            own.Add(item);
    other.Clear();
}

void CollectingObject::OnTriggerEnter(Collider& other)
{
    if (GameObject* object = other.GetGameObject())
        CollectFrom(*object);
}

void CollectingObject::CollectFrom(GameObject& object)
{
    Collectable* pickup = object.GetComponentInParent<Collectable>();
    if (!pickup)
        pickup = object.GetComponentInChildren<Collectable>();
    if (!pickup || !pickup->Enabled())
        return;
    if (pickup->Discover())
        pickup->ShowDiscoverNotification();
    // A stored pick-up returns before Pickup and activateEffect, so its effect is still unused
    // when it sits in the slot.
    if (pickup->storeInInventory)
    {
        auto display = ScopeOf(*this).Find<LevelDisplay>();
        if (EmblemSlot* slot = display ? display->SpellDisplay() : nullptr)
            slot->AddToSlot(*pickup);
        pickup->Store();
        object.SetActive(false);
        return;
    }
    pickup->Pickup(*this);
    pickup->activateEffect(*this);
    if (auto* weapon = dynamic_cast<CollectableWeapon*>(pickup))
    {
        LogMessage("Found a weapon");
        throwWeapon = weapon;
    }
}

} // namespace qg
