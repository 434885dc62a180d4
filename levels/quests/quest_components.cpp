#include "levels/quests/quest_components.h"

#include "core/sound/sound_effect_clip.h"
#include "engine/assets/component_registry.h"
#include "levels/quests/button.h"
#include "levels/quests/gate.h"
#include "levels/quests/spawner_item.h"

namespace qg
{

namespace
{

template <class T> void gateFields(ComponentRegistry::Builder<T>&& builder)
{
    auto clip = [](SoundEffectClip Gate::*member)
    {
        return [member](T& gate, std::string_view text)
        {
            std::optional<SoundEffectClip> value = SoundEffect::FromName(text);
            if (value)
                gate.*member = *value;
            return value.has_value();
        };
    };
    builder.template Field<float>("colliderRemoveDelay", &Gate::colliderRemoveDelay)
        .template Field<bool>("isOpen", &Gate::isOpen)
        .template Field<bool>("autoOpen", &Gate::autoOpen)
        .template Field<bool>("autoClose", &Gate::autoClose)
        .template Field<bool>("staysClosed", &Gate::staysClosed)
        .Property("openSound", clip(&Gate::openSound))
        .Property("closeSound", clip(&Gate::closeSound));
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
}

} // namespace qg
