/*
 * Binds template names to the members of Attackable for any life type T, so that each kind shares
 * one list of names.
 */
#pragma once

#include "core/sound/sound_effect_clip.h"
#include "engine/assets/component_registry.h"
#include "units/combat/attackable.h"
#include "units/parts/sprite_picker.h"

namespace qg
{

// The values every kind of life part reads from its template (sound lists
// as comma-separated clip names).
template <class T> ComponentRegistry::Builder<T>& lifeValues(ComponentRegistry::Builder<T>&& builder)
{
    // The member pointers belong to Attackable, so T must derive from it. curLife is not in the
    // list: a template sets only the maximum. The two sound lists go through Property because
    // their text has to be parsed into a vector. The result refers to the builder passed in, so
    // with a temporary it must be used within the same expression.
    return builder.template Field<float>("maxLife", &Attackable::maxLife)
        .template Field<bool>("lowPriority", &Attackable::lowPriority)
        .template Field<float>("chanceForHitAni", &Attackable::chanceForHitAni)
        .template Field<bool>("invincible", &Attackable::invincible)
        .template Field<float>("damageReflect", &Attackable::damageReflect)
        .template Field<float>("chanceToDodge", &Attackable::chanceToDodge)
        .template Field<float>("damageReduction", &Attackable::damageReduction)
        .template Field<bool>("useInComboCounter", &Attackable::useInComboCounter)
        .template Field<bool>("useHitEffect", &Attackable::useHitEffect)
        .template Field<bool>("canBePushedUp", &Attackable::canBePushedUp)
        .Property("hitSounds",
                  [](T& life, std::string_view text) { return SoundEffect::ParseList(text, life.hitSounds); })
        .Property("deathSounds", [](T& life, std::string_view text)
                  { return SoundEffect::ParseList(text, life.deathSounds); })
        .template Reference<SpritePicker>("icon", &Attackable::icon);
}

} // namespace qg
