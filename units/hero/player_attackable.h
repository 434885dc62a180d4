#pragma once

#include "core/sound/sound_type.h"
#include "units/combat/attackable.h"

#include <cstddef>

namespace qg
{

class ComboCounter;

// The hero's life part: keeps the health bar and portrait up to date, breaks
// the hit combo when hit, and picks its hit sound by the life left.
class PlayerAttackable : public Attackable
{
public:
    QG_COMPONENT(PlayerAttackable)

    static constexpr float hitIconDuration = 0.8f;

    void StartUnit() override;
    void SetLife(float newValue) override;
    bool shouldGoToHit() override;
    void playHitAni(bool playHitSound) override;
    void hit(Component* source, const DamageReport& report, bool forceHit) override;

    void Update() override;
    void RemapReferences(const ObjectMap& map) override;

    bool ShowsHitIcon() const { return showsHitIcon; }

    // The hit sound of a sound set by the share of life left.
    static SoundType HitSoundByLife(float normalizedLife);
    // Of a list of count clips: the first at full life, the last near death.
    static size_t HitClipByLife(float normalizedLife, size_t count);

    Ref<SpritePicker> hitIcon;
    ComboCounter* comboCounter = nullptr;

private:
    void playHitSoundByLife();

    double hitTimestamp = 0.0;
    bool showsHitIcon = false;
};

} // namespace qg
