#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace qg
{

// Life of a unit. This holds what the level driver and the level endings
// read: alive, normalised life, invincibility and the instant kill.
class Attackable : public Component
{
public:
    QG_COMPONENT(Attackable)

    float life = 100.0f;
    float maxLife = 100.0f;
    bool invincible = false;

    bool IsAlive() const { return life > 0.0f; }
    float NormalizedLife() const { return maxLife > 0.0f ? life / maxLife : 0.0f; }
    void SetInvincible(bool value) { invincible = value; }
    void killInstantly();

    Event<Attackable&> OnDeath;
};

} // namespace qg
