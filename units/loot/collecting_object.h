#pragma once

#include "engine/core/handle.h"
#include "engine/scene/component.h"
#include "world/loot/inventory.h"

namespace qg
{

class CollectableWeapon;

// The hero's pick-up part: its trigger volume collects pick-ups.
class CollectingObject : public Component, public IInventoryOwner
{
public:
    CollectingObject() = default;
    CollectingObject(const CollectingObject& other);
    QG_COMPONENT(CollectingObject)

    float goldDropMultiplier = 1.0f;
    float orbHealthFactor = 0.0f;
    Ref<CollectableWeapon> throwWeapon;

    Vec3 WorldPosition() const override;
    Inventory& GetInventory() override;
    bool IsPlayer() const override { return true; }
    bool HasThrowWeapon() const { return throwWeapon.Get() != nullptr; }
    CollectableWeapon* ThrowWeapon() const { return throwWeapon.Get(); }

    // Takes over the lootable items of the other inventory; the rest are
    // discarded and the other is left empty.
    void Collect(Inventory& other);
    // Collects the pick-up on the object, if it carries one.
    void CollectFrom(GameObject& object);

    void OnTriggerEnter(Collider& other) override;

private:
    Inventory inventory;
};

} // namespace qg
