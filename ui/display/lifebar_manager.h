#pragma once

#include "engine/core/event.h"
#include "engine/core/maths.h"
#include "engine/scene/component.h"
#include "engine/scene/object_map.h"

#include <vector>

namespace qg
{

class Attackable;
class UiSprite;

// The floating life bar over one struck unit.
class LifebarItem : public Component
{
public:
    QG_COMPONENT(LifebarItem)

    static constexpr float MID_LIFE = 180.0f;  // above: the middle bar
    static constexpr float HIGH_LIFE = 300.0f; // above: the long bar

    int id = 0;
    Ref<UiSprite> lifebarSprite;
    Ref<UiSprite> lifebarBG;
    float length = 16.0f;
    float height = 3.5f;
    float yOffset = 30.0f;
    float expirationTime = 0.0f;
    float stayDuration = 4.0f;
    float aspectRatio = 1.0f;

    void Init(Attackable& target);
    void HandleHit();
    void UpdateLifebar();
    void UpdatePosition(const Vec3& screenCentre);
    bool Expired() const;
    void Remove();

    Attackable* Target() const { return target.Get(); }

    void OnDestroy() override { Remove(); }
    void RemapReferences(const ObjectMap& map) override;

private:
    Ref<Attackable> target;
    Transform* targetTrans = nullptr;
    HandlerId gotDamage = 0;
};

// Floating life bars over the units the hero strikes, one per unit, each
// staying a while after the last damage.
class LifebarManager : public Component
{
public:
    QG_COMPONENT(LifebarManager)

    Ref<GameObject> lifebarPrefab;
    std::vector<Ref<LifebarItem>> lifebars;

    void HitTarget(Attackable* target);

    void LateUpdate() override;
    void RemapReferences(const ObjectMap& map) override;
};

} // namespace qg
