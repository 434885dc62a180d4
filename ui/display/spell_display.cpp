/*
 * Turns the state of the hero's spell into the look of four sprites. UpdateElement reads the state
 * from PlayerSpells each frame, LookOf maps it to glow, fills and tint without touching any
 * sprite, and the result is then copied to the sprites that are set.
 */
#include "ui/display/spell_display.h"

#include "engine/ui/widgets/ui_sprite.h"
#include "units/hero/player_spells.h"
#include "units/services/progression_services.h"

namespace qg
{

SpellDisplay::Look SpellDisplay::LookOf(const SpellState& state)
{
    Look look;
    if (state.buffRunning)
    {
        look.glow = true;
        // The rear radial empties as the buff runs: a progress of 0.25 leaves 0.75 filled.
        look.rearFill = 1.0f - state.buffProgress;
    }
    // The cooldown shows only when the mana would suffice: progress 0.4 then fills 0.4 in the
    // castable tint, whatever canCast says. Otherwise the front stays full and canCast alone picks
    // the tint.
    if (state.cooldown && state.enoughMana)
    {
        look.frontFill = state.cooldownProgress;
        look.frontTint = CASTABLE_TINT;
    }
    else
        look.frontTint = state.canCast ? CASTABLE_TINT : NOT_CASTABLE_TINT;
    return look;
}

void SpellDisplay::StartUnit(PlayerSpells* spells)
{
    playerSpells.Reset(spells);
    UpdateElement();
}

void SpellDisplay::UpdateElement()
{
    PlayerSpells* spells = playerSpells.Get();
    EmblemSkill* skill = spells ? spells->Skill() : nullptr;
    // Without spells or a skill the sprites keep their last look.
    if (!skill)
        return;
    std::string hud = skill->HUDIcon();
    for (const Ref<UiSprite>& sprite : {icon, glowIcon, frontRadial, rearRadial})
        if (sprite)
            sprite->spriteName = hud;
    // Filled by position, so the order has to match the fields of SpellState.
    SpellState state{spells->HasBuffSpellRunning(), spells->BuffSpellProgress(),     spells->HasCooldown(),
                     spells->CooldownProgress(),    spells->HasEnoughManaForSpell(), spells->CanCastSpell()};
    Look look = LookOf(state);
    if (glowIcon)
        glowIcon->SetEnabled(look.glow);
    if (rearRadial)
        rearRadial->fillAmount = look.rearFill;
    if (frontRadial)
    {
        frontRadial->fillAmount = look.frontFill;
        frontRadial->color = look.frontTint;
    }
}

void SpellDisplay::RemapReferences(const ObjectMap& map)
{
    map.Remap(icon);
    map.Remap(glowIcon);
    map.Remap(frontRadial);
    map.Remap(rearRadial);
    map.Remap(playerSpells);
}

} // namespace qg
