#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace qg
{

// Life of a unit. This holds what the level driver, the level endings and
// the unit registry read: alive, normalised life, invincibility, the instant
// kill and the registry's priority mark. It is in the registry's attackables
// from its first frame until it goes.
class Attackable : public Component
{
public:
    QG_COMPONENT(Attackable)

    float life = 100.0f;
    float maxLife = 100.0f;
    bool invincible = false;
    // Target searches prefer any other attackable to a low-priority one.
    bool lowPriority = false;

    bool IsAlive() const { return life > 0.0f; }
    bool HasHealth() const { return life > 0.0f; }
    float NormalizedLife() const { return maxLife > 0.0f ? life / maxLife : 0.0f; }
    void SetInvincible(bool value) { invincible = value; }
    void killInstantly();
    // The unit's hit reaction; raised for its animation and behaviour.
    void playHitAni(bool force);

    void Start() override;
    void OnDestroy() override;

    Event<Attackable&> OnDeath;
    Event<bool> OnHitAni;

private:
    bool registered = false;
};

} // namespace qg
