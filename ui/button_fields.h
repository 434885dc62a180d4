/*
 * Binds field names to ButtonHandler members through a component builder, so that derived button
 * kinds share one list.
 */
#pragma once

#include "core/sound/sound_effect_clip.h"
#include "engine/assets/component_registry.h"
#include "ui/button_alt_control.h"
#include "ui/button_handler.h"

#include <optional>
#include <string>
#include <string_view>

namespace qg
{

// Registers the fields every button kind shares, for a kind derived from
// ButtonHandler.
template <class T> void RegisterButtonFields(ComponentRegistry::Builder<T> b)
{
    auto clip = [&b](const std::string& name, SoundEffectClip ButtonHandler::*member)
    {
        // The setter captures the member pointer by value because it may run after this function
        // has returned. An unknown clip name leaves the member as it was and returns false.
        b.Property(name,
                   [member](T& c, std::string_view text)
                   {
                       std::optional<SoundEffectClip> found = SoundEffect::FromName(text);
                       if (found)
                           c.*member = *found;
                       return found.has_value();
                   });
    };
    clip("clickSound", &ButtonHandler::clickSound);
    clip("disabledSound", &ButtonHandler::disabledSound);
    clip("focusSound", &ButtonHandler::focusSound);
    // A pointer to a ButtonHandler member has the base class in its type; the casts turn it into a
    // pointer to a member of T, which works because T derives from ButtonHandler.
    b.Field("hasButtonHiLite", static_cast<bool T::*>(&ButtonHandler::hasButtonHiLite))
        .Field("hasFrameHiLite", static_cast<bool T::*>(&ButtonHandler::hasFrameHiLite))
        .Field("alwaysSelectable", static_cast<bool T::*>(&ButtonHandler::alwaysSelectable))
        .Field("useHotfixEventSystem", static_cast<bool T::*>(&ButtonHandler::useHotfixEventSystem))
        .Field("isEnabled", static_cast<bool T::*>(&ButtonHandler::isEnabled))
        .Reference("frameTarget", static_cast<Ref<UiSprite> T::*>(&ButtonHandler::frameTarget))
        .Reference("altControl", static_cast<Ref<ButtonAltControl> T::*>(&ButtonHandler::altControl));
}

} // namespace qg
