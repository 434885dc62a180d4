/*
 * Fills the flash and lift callbacks with functions that find or add the effect components on the
 * unit's object; holdsHitReaction is left as it was.
 */
#include "units/combat/hit_effect_links.h"

#include "engine/scene/game_object.h"
#include "units/combat/hit_effect.h"
#include "units/combat/push_up_effect.h"

namespace qg
{

void ProvideHitEffectLinks(Attackable::Hooks& links)
{
    links.restartHitEffect = [](Attackable& unit) { HitEffect::Restart(*unit.GetGameObject()); };
    links.addPushUpEffect = [](Attackable& unit)
    {
        GameObject& object = *unit.GetGameObject();
        // Keeps a repeated call from adding a second lift that would move the same model.
        if (!object.GetComponent<PushUpEffect>())
            object.AddComponent<PushUpEffect>();
    };
    links.pushUp = [](Attackable& unit, float seconds)
    {
        // A unit that was never given a lift part is simply not lifted.
        if (auto* lift = unit.GetGameObject()->GetComponent<PushUpEffect>())
            lift->Show(seconds);
    };
}

} // namespace qg
