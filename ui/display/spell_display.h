#pragma once

#include "engine/core/color.h"
#include "engine/core/handle.h"
#include "engine/scene/component.h"
#include "engine/scene/object_map.h"

namespace qg
{

class PlayerSpells;
class UiSprite;

// Shows the hero's equipped skill as a spell with its cooldown and mana
// state: the skill's icon on four sprites, a glow and a rear radial while a
// buff spell runs, a front radial for the cooldown, greyed by whether the
// spell can be cast. The level display holds no reference to it and nothing
// starts it.
class SpellDisplay : public Component
{
public:
    QG_COMPONENT(SpellDisplay)

    static constexpr Color CASTABLE_TINT{0.8f, 0.8f, 0.8f, 1.0f};
    static constexpr Color NOT_CASTABLE_TINT{0.3f, 0.3f, 0.3f, 1.0f};

    Ref<UiSprite> icon;
    Ref<UiSprite> glowIcon;
    Ref<UiSprite> frontRadial;
    Ref<UiSprite> rearRadial;

    // What the spell part tells of the spell.
    struct SpellState
    {
        bool buffRunning = false;
        float buffProgress = 0.0f;
        bool cooldown = false;
        float cooldownProgress = 0.0f;
        bool enoughMana = false;
        bool canCast = false;
    };
    struct Look
    {
        bool glow = false;
        float rearFill = 0.0f;
        float frontFill = 1.0f;
        Color frontTint = NOT_CASTABLE_TINT;
    };
    static Look LookOf(const SpellState& state);

    void StartUnit(PlayerSpells* spells);
    void UpdateElement();

    void Update() override { UpdateElement(); }
    void RemapReferences(const ObjectMap& map) override;

private:
    Ref<PlayerSpells> playerSpells;
};

} // namespace qg
