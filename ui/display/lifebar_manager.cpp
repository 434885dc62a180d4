/*
 * Creates a life bar when a unit is hit and keeps it above that unit on the screen until it
 * expires. HitTarget instantiates the prefab and calls Init, which hooks the item to the unit's
 * damage event; from then on the item refreshes its own width and expiry. LateUpdate of the
 * manager first drops expired bars and then places the rest, so the items need no update of their
 * own.
 */
#include "ui/display/lifebar_manager.h"

#include "core/helpers/custom_time.h"
#include "engine/render/components/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/base/ui_root.h"
#include "engine/ui/widgets/ui_sprite.h"
#include "units/combat/attackable.h"
#include "units/parts/mono_holder.h"

#include <algorithm>

namespace qg
{

void LifebarItem::Init(Attackable& unit)
{
    UiRoot* root = UiRoot::Find(GetTransform());
    if (!root)
        return; // shows nothing; the next pass removes it as expired
    aspectRatio = root->PixelAdjustment();
    target.Reset(&unit);
    id = unit.Id();
    MonoHolder* parts = MonoHolder::Of(*unit.GetGameObject());
    targetTrans = parts && parts->ModelTransform() ? parts->ModelTransform() : unit.GetTransform();
    length = 14.0f;
    // Both limits are exclusive and the second test overrides the first: a maximum life of 180
    // gives length 14, 181 gives 22 and 301 gives 30. Taller offsets go with the longer bars.
    if (unit.MaxLife() > MID_LIFE)
    {
        length = 22.0f;
        yOffset = 35.0f;
    }
    if (unit.MaxLife() > HIGH_LIFE)
    {
        length = 30.0f;
        yOffset = 40.0f;
    }
    // The shift uses the full length, and UpdateLifebar changes only the scale, so the position
    // stays put as life falls.
    if (UiSprite* life = lifebarSprite.Get())
        life->GetTransform()->SetLocalPosition({-length / 2.0f, 0.0f, 0.0f});
    if (UiSprite* bg = lifebarBG.Get())
    {
        bg->GetTransform()->SetLocalPosition({-length / 2.0f, 0.0f, 0.5f});
        bg->GetTransform()->SetLocalScale({length, height, 1.0f});
    }
    // The handler captures this item, so it has to be taken off the unit before the item goes;
    // Remove does that.
    gotDamage = unit.OnGotDamage.Add([this] { HandleHit(); });
    expirationTime = CustomTime::RealtimeSinceStartup() + stayDuration;
    UpdateLifebar();
}

void LifebarItem::HandleHit()
{
    expirationTime = CustomTime::RealtimeSinceStartup() + stayDuration;
    UpdateLifebar();
}

void LifebarItem::UpdateLifebar()
{
    Attackable* unit = target.Get();
    // The width is the share of life left: length 22 at half life gives 11.
    if (unit && lifebarSprite)
        lifebarSprite->GetTransform()->SetLocalScale({length * unit->NormalizedLife(), height, 1.0f});
}

void LifebarItem::UpdatePosition(const Vec3& centre)
{
    Camera* camera = Camera::Main();
    if (!camera || !targetTrans || !target)
        return;
    Vec3 screen = camera->WorldToScreenPoint(targetTrans->Position());
    float r = aspectRatio;
    // The pixel distance from the screen centre is scaled by r, and the extra r lifts the bar by
    // one more pixel. With r 0.5, centre (960, 540), a unit at (1160, 740) and yOffset 30, the bar
    // lies at (100, 130.5).
    GetTransform()->SetLocalPosition(
        {(screen.x - centre.x) * r, (screen.y - centre.y) * r + r + yOffset, 0.0f});
}

bool LifebarItem::Expired() const
{
    Attackable* unit = target.Get();
    return !unit || unit->IsDead() || unit->NormalizedLife() <= 0.0f ||
           CustomTime::RealtimeSinceStartup() > expirationTime;
}

// Can run twice for one item, from the manager and again from OnDestroy; the cleared handler id
// and target make the second run do nothing.
void LifebarItem::Remove()
{
    if (Attackable* unit = target.Get(); unit && gotDamage)
        unit->OnGotDamage.Remove(gotDamage);
    gotDamage = 0;
    target.Reset(nullptr);
}

void LifebarItem::RemapReferences(const ObjectMap& map)
{
    map.Remap(lifebarSprite);
    map.Remap(lifebarBG);
}

void LifebarManager::HitTarget(Attackable* target)
{
    if (!target || !lifebarPrefab)
        return;
    int id = target->Id();
    // A unit that already has a bar needs nothing here, as its item hears of the damage through
    // its own handler.
    for (const Ref<LifebarItem>& bar : lifebars)
        if (bar && bar->id == id)
            return;
    GameObject* copy = GetGameObject()->GetWorld()->Instantiate(*lifebarPrefab, GetTransform());
    if (!copy)
        return;
    copy->GetTransform().SetLocalScale(Vec3(1.0f));
    copy->SetActive(true);
    LifebarItem* item = copy->GetComponent<LifebarItem>();
    if (!item)
    {
        Destroy(copy);
        return;
    }
    item->Init(*target);
    lifebars.emplace_back(item);
}

void LifebarManager::LateUpdate()
{
    Camera* camera = Camera::Main();
    Vec3 centre = camera ? camera->ViewportToScreenPoint({0.5f, 0.5f, 0.0f}) : Vec3(0.0f);
    // Going backwards, an erase moves only entries that were already looked at.
    for (size_t i = lifebars.size(); i-- > 0;)
    {
        LifebarItem* bar = lifebars[i].Get();
        if (bar && !bar->Expired())
            continue;
        if (bar)
        {
            bar->Remove();
            Destroy(bar->GetGameObject());
        }
        lifebars.erase(lifebars.begin() + std::ptrdiff_t(i));
    }
    // The loop above has erased the empty references, so these can be used without a check.
    for (const Ref<LifebarItem>& bar : lifebars)
        bar->UpdatePosition(centre);
}

void LifebarManager::RemapReferences(const ObjectMap& map)
{
    map.Remap(lifebarPrefab);
}

} // namespace qg
