#pragma once

#include "engine/scene/component.h"
#include "engine/scene/object_map.h"
#include "units/services/ui_services.h"

#include <memory>
#include <string>
#include <vector>

namespace qg
{

class Attackable;
class HealthBarManager;
class UiAtlas;
class UiSprite;

// One of the two sprites that flash white on a hit and fade out.
class HitOutline : public Component
{
public:
    QG_COMPONENT(HitOutline)

    static constexpr float FADE_TIME = 0.5f;

    Ref<UiSprite> sprite;

    void Awake() override;
    void Start() override;
    void hit();
};

// The hero's health bar: the life fraction, the portrait, the buff icons in
// a row and a white flash on every hit.
class HealthBar : public Component, public HeroHealthBar
{
public:
    QG_COMPONENT(HealthBar)

    Ref<UiSprite> bar;
    Ref<UiSprite> portraitSprite;
    Ref<HitOutline> hitOutline;
    Ref<HitOutline> hitBox;
    Ref<GameObject> buffDisplay; // where the first icon goes; icons go under its parent
    float buffIconDistance = 30.0f;
    std::vector<Ref<UiSprite>> buffIcons;

    Attackable* CurTarget() const { return curTarget.Get(); }
    // The enemy tracker on the same object, if any.
    HealthBarManager* Manager() const;
    void SetCurTarget(Attackable* target);

    void actHealthBar() override;
    void actPortrait();
    void changePortrait(const std::string& name) override;
    void buffChanged(BuffableObject& buffable) override;
    UiSprite* AddBuffIcon(std::shared_ptr<UiAtlas> atlas, const std::string& name);
    void RemoveBuffIcon(UiSprite* icon);
    void KillAllBuffIcons();
    void actBuffs();
    void actBuffIconPositions();
    void glowHitOutline() override;

    void Start() override;
    void Update() override;
    void RemapReferences(const ObjectMap& map) override;

private:
    Ref<Attackable> curTarget;
};

} // namespace qg
