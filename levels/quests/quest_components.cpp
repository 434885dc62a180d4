/*
 * Makes the quest components known to the component registry under the names that templates use,
 * together with the fields a template may set. Plain members are bound directly, while sound clips
 * go through a converter that turns a clip's name into its enum value. The three gate types share
 * one field list, so a field added there reaches all of them.
 */
#include "levels/quests/quest_components.h"

#include "core/sound/sound_effect_clip.h"
#include "engine/assets/component_registry.h"

#include "levels/quests/button.h"
#include "levels/quests/gate.h"
#include "levels/quests/shrine.h"
#include "levels/quests/spawner_item.h"
#include <functional>
#include <optional>
#include <string_view>

namespace qg
{

namespace
{

// A clip id by its name ("GATE_DOOR_OPEN").
template <class T, class Owner> std::function<bool(T&, std::string_view)> clip(SoundEffectClip Owner::*member)
{
    // The member pointer is captured by value because the returned function outlives this call.
    // Owner is separate from T so that a member of Gate can also be set on a type derived from it.
    return [member](T& part, std::string_view text)
    {
        std::optional<SoundEffectClip> value = SoundEffect::FromName(text);
        // An unknown name leaves the member at its previous value and returns false.
        if (value)
            part.*member = *value;
        return value.has_value();
    };
}

template <class T> void gateFields(ComponentRegistry::Builder<T>&& builder)
{
    // The builder's type depends on T, so the template keyword is needed before Field with
    // explicit type arguments.
    builder.template Field<float>("colliderRemoveDelay", &Gate::colliderRemoveDelay)
        .template Field<bool>("isOpen", &Gate::isOpen)
        .template Field<bool>("autoOpen", &Gate::autoOpen)
        .template Field<bool>("autoClose", &Gate::autoClose)
        .template Field<bool>("staysClosed", &Gate::staysClosed)
        .Property("openSound", clip<T>(&Gate::openSound))
        .Property("closeSound", clip<T>(&Gate::closeSound));
}

} // namespace

void RegisterQuestComponents(ComponentRegistry& registry)
{
    registry.Register<QuestItem>("QuestItem");
    gateFields(registry.Register<Gate>("Gate"));
    gateFields(registry.Register<AutoGate>("AutoGate"));
    gateFields(registry.Register<CloseGate>("CloseGate"));
    registry.Register<Button>("Button");
    registry.Register<HitButton>("HitButton");
    registry.Register<HitLever>("HitLever");
    registry.Register<PushButton>("PushButton");
    registry.Register<SpawnerItem>("SpawnerItem");
    registry.Register<Shrine>("Shrine")
        .Field("name", &Shrine::name)
        .Field("shrineIsActive", &Shrine::shrineIsActive)
        .Property("sound", clip<Shrine>(&Shrine::sound))
        .Field("shrineFX", &Shrine::shrineFX);
    registry.Register<QuestItemShrine>("QuestItemShrine")
        .Field("shrineEffects", &QuestItemShrine::shrineEffects);
}

} // namespace qg
