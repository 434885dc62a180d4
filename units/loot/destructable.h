#pragma once

#include "engine/core/handle.h"
#include "units/parts/breakable.h"
#include "units/parts/standing_object.h"
#include "world/loot/inventory.h"

namespace qg
{

class GameObject;
class ItemContainer;

// A breakable: a static object with life that turns from intact to breaking
// to broken, drops what it carries and counts for the achievements.
class Destructable : public StandingObject, public IInventoryOwner, public Breakable
{
public:
    Destructable() = default;
    Destructable(const Destructable& other);
    QG_COMPONENT(Destructable)

    enum class DestructedState
    {
        normal = 0,
        destroy = 1,
        destructed = 2
    };
    static constexpr float distanceToPlayerForWakeUp = 15.0f;

    // The three models: intact, breaking with its animation, broken.
    Ref<GameObject> normal;
    Ref<GameObject> destroy;
    Ref<GameObject> destructed;
    DestructedState state = DestructedState::normal;
    Ref<GameObject> player; // the hero, which may go first

    // The item container's, which is added on first use.
    Inventory& GetInventory() override;
    Destructable* Part() override { return this; }
    void TakeSecretKey() override;
    Vec3 WorldPosition() const override;
    // Drops the container's loot through the level's drop manager.
    void Drop();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void RemapReferences(const ObjectMap& map) override;

private:
    ItemContainer& container();
    void breakApart();
    bool animationPlaying() const;
};

// Groups breakables in a level template; on its first frame they and their
// shadows move under "Doodads" and the group goes.
class DestructableSet : public Component
{
public:
    QG_COMPONENT(DestructableSet)
    void Start() override;
};

} // namespace qg
