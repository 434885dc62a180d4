/*
 * Runs a breakable from its intact model through a breaking animation to its broken model. Awake
 * registers it with the UnitManager, from whose list DropManager::Init fills its inventory; Update
 * then watches its health and moves the state forward. When health runs out, breakApart hands the
 * container to the DropManager and reports to the achievement counters. DestructableSet only
 * loosens breakables and shadows from their group object before removing it.
 */
#include "units/loot/destructable.h"

#include "core/context/scope.h"
#include "core/devtools/shadow_fx.h"
#include "engine/anim/clip_player.h"
#include "engine/scene/game_object.h"
#include "engine/scene/object_map.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "units/combat/attackable.h"
#include "units/loot/drop_manager.h"
#include "units/parts/item_container.h"
#include "units/parts/mono_holder.h"
#include "units/parts/unit_manager.h"
#include "units/services/progression_services.h"
#include "world/services/level_driver.h"

#include <glm/geometric.hpp>

namespace qg
{

namespace
{

void show(const Ref<GameObject>& model, bool visible)
{
    if (GameObject* object = model.Get())
        object->SetActive(visible);
}

} // namespace

// State and player are not copied, so a copy of a broken one begins in state normal. The model
// references still name the source's objects until RemapReferences replaces them.
Destructable::Destructable(const Destructable& other)
    : StandingObject(other), IInventoryOwner(other), normal(other.normal), destroy(other.destroy),
      destructed(other.destructed)
{
}

void Destructable::Awake()
{
    monoHolder = MonoHolder::Of(*GetGameObject());
    state = DestructedState::normal;
    if (UnitManager* units = UnitManager::Of(*this))
        units->AddToDestructables(this);
    AwakeUnit();
}

void Destructable::Start()
{
    show(destroy, false);
    show(destructed, false);
    StartUnit();
    if (UnitManager* units = UnitManager::Of(*this))
        player.Reset(units->HeroObject());
}

void Destructable::Update()
{
    // When Start found no hero, or the hero has gone since, the empty reference is looked up again
    // here.
    if (!player)
        if (UnitManager* units = UnitManager::Of(*this))
            player.Reset(units->HeroObject());
    // Beyond 15 units nothing advances, and that includes the end of the breaking animation: the
    // broken model waits until the hero is near again.
    if (!player || glm::distance(player->GetTransform().Position(), GetTransform()->Position()) >
                       distanceToPlayerForWakeUp)
        return;
    Attackable* life = monoHolder ? monoHolder->attackable.Get() : nullptr;
    if (state == DestructedState::normal && life && !life->HasHealth())
        breakApart();
    else if (state == DestructedState::destroy && !animationPlaying())
    {
        show(destroy, false);
        show(destructed, true);
        state = DestructedState::destructed;
    }
}

void Destructable::breakApart()
{
    show(normal, false);
    show(destroy, true);
    // Leaving normal is what keeps Update from calling this again, so the loot drops and the
    // achievement counts once.
    state = DestructedState::destroy;
    if (ClipPlayer* clips = GetGameObject()->GetComponentInChildren<ClipPlayer>())
        if (!clips->Clips().empty())
            clips->Play(clips->Clips().front().Name());
    if (monoHolder && monoHolder->attackable)
        monoHolder->attackable->die(true);
    die();
    Drop();
    if (auto counters = ScopeOf(*this).Find<AchievementCounters>())
        counters->Destroyed_Destructable(GetGameObject()->Name());
}

// With no clip player this is false, and Update shows the broken model on its next pass within
// range.
bool Destructable::animationPlaying() const
{
    const ClipPlayer* clips = GetGameObject()->GetComponentInChildren<ClipPlayer>();
    return clips && clips->IsPlaying();
}

void Destructable::OnDestroy()
{
    if (ScopeOf(*this).Find<LevelDriver>())
        if (UnitManager* units = UnitManager::Of(*this))
            units->RemoveFromDestructables(this);
    StandingObject::OnDestroy();
}

ItemContainer& Destructable::container()
{
    ItemContainer* found = GetGameObject()->GetComponent<ItemContainer>();
    if (!found)
        found = GetGameObject()->AddComponent<ItemContainer>();
    if (monoHolder)
        monoHolder->itemContainer = found;
    return *found;
}

Inventory& Destructable::GetInventory()
{
    return container().GetInventory();
}

void Destructable::TakeSecretKey()
{
    GetInventory().Add(DropManager::SecretKey());
}

Vec3 Destructable::WorldPosition() const
{
    return GetTransform()->Position();
}

void Destructable::Drop()
{
    if (auto drops = ScopeOf(*this).Find<DropManager>())
        drops->DropAt(&container());
}

void Destructable::RemapReferences(const ObjectMap& map)
{
    StandingObject::RemapReferences(map);
    map.Remap(normal);
    map.Remap(destroy);
    map.Remap(destructed);
}

void DestructableSet::Start()
{
    World* world = World::Current();
    GameObject* doodads = world ? world->Find("Doodads") : nullptr;
    Transform* parent = doodads ? &doodads->GetTransform() : nullptr;
    // They must leave the group before it is destroyed, or they would go with it. Without a
    // Doodads object the parent is null.
    for (Destructable* breakable : GetGameObject()->GetComponentsInChildren<Destructable>(true))
        breakable->GetTransform()->SetParent(parent, true);
    for (ShadowFX* shadow : GetGameObject()->GetComponentsInChildren<ShadowFX>(true))
        shadow->GetTransform()->SetParent(parent, true);
    Destroy(GetGameObject());
}

} // namespace qg
