#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "units/parts/event_subscription.h"

namespace qg
{

class GameplayCam;

// On the hero: every strike moves the camera nearer; 2.5 seconds after the
// last one it zooms slowly back to its preset distance.
class CameraActionEffects : public Component
{
public:
    QG_COMPONENT(CameraActionEffects)

    static constexpr float ACTION_COOLDOWN = 2.5f;

    float actionCooldown = 0.0f;
    bool cameraOnAction = false;
    // The rig it zooms; the level's when not set.
    Ref<GameplayCam> rig;

    bool HasAction() const { return actionCooldown > 0.0f; }

    // Zooms after every strike the attacker's event reports; the hero hands
    // in its own attacker.
    void Watch(Component& attacker, Event<>& madeSomeAttack);
    void SomeActionHappened();

    void LateUpdate() override;
    void OnDestroy() override { strikes.Stop(); }

private:
    GameplayCam* cam() const;

    EventSubscription strikes;
};

} // namespace qg
