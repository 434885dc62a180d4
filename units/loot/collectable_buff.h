#pragma once

#include "core/sound/sound_effect_clip.h"
#include "units/loot/collectable.h"

namespace qg
{

class EmblemSkill;

// An emblem of fire, ice or vampire: kept in the emblem slot when collected
// and used later, when it starts the buffs it carries on the hero for a
// lifetime its skills' ranks decide.
class CollectableBuff : public Collectable
{
public:
    QG_COMPONENT(CollectableBuff)

    float maxLifeTime = 0.0f;
    SoundEffectClip soundEffect = SoundEffectClip::NONE;
    SoundEffectClip soundEffectUltimate = SoundEffectClip::NONE;
    bool activated = false;
    float activatedTime = 0.0f;
    // The emblem's effect, strike and ultimate skills; they live for the run.
    EmblemSkill* skill = nullptr;
    EmblemSkill* skillStrike = nullptr;
    EmblemSkill* skillUltimate = nullptr;

    EmblemSkill* Effect() const { return skill; }
    EmblemSkill* Strike() const { return skillStrike; }
    EmblemSkill* Ultimate() const { return skillUltimate; }
    bool LearnedUlti() const;
    bool IsActive() const { return activated; }
    float MaxLifeTime() const { return maxLifeTime; }
    // Seconds since it was used, on the clock that stands still in a pause.
    float CurLifeTime() const;

    // Takes the three skills of its kind.
    void Init() override;
    bool ShouldBePickedUp(CollectingObject&) override { return !storeInInventory; }
    // The first emblem of its kind makes its skills known and learns the effect.
    bool Discover() override;
    void ShowDiscoverNotification() override;
    // Starts its buffs on the user for the lifetime of its skills' ranks.
    void activateEffect(CollectingObject& user) override;
    void activateUltimate();
};

} // namespace qg
