#pragma once

#include "units/attackable.h"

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

    bool ShowsHitIcon() const { return showsHitIcon; }

    SpritePicker* hitIcon = nullptr;
    ComboCounter* comboCounter = nullptr;

private:
    void playHitSoundByLife();

    double hitTimestamp = 0.0;
    bool showsHitIcon = false;
};

} // namespace qg
