/*
 * Zooms the camera nearer on each reported strike and lets a cooldown, counted down in LateUpdate,
 * send it back to the preset. Strikes during a cutscene are ignored.
 */
#include "units/camera/camera_action_effects.h"

#include "core/context/scope.h"
#include "engine/core/time.h"
#include "engine/scene/game_object.h"
#include "units/camera/gameplay_cam.h"

#include <algorithm>

namespace qg
{

GameplayCam* CameraActionEffects::cam() const
{
    return rig ? rig.Get() : ScopeOf(*this).Find<GameplayCam>().Get();
}

void CameraActionEffects::Watch(Component& attacker, Event<>& madeSomeAttack)
{
    strikes.Listen(attacker, madeSomeAttack, [this] { SomeActionHappened(); });
}

void CameraActionEffects::SomeActionHappened()
{
    GameplayCam* camera = cam();
    if (!camera || camera->IsInCutScene())
        return;
    actionCooldown = ACTION_COOLDOWN;
    cameraOnAction = true;
    camera->SetZoomDamp(0.5f);
    camera->ZoomNearer(0.3f);
}

void CameraActionEffects::LateUpdate()
{
    actionCooldown = std::max(0.0f, actionCooldown - Time::DeltaTime());
    GameplayCam* camera = cam();
    if (!camera || camera->IsInCutScene())
        return;
    // cameraOnAction still holds the last processed frame's state, so the zoom out starts once.
    // The cooldown also runs during a cutscene, and the return zoom then waits until it ends.
    if (actionCooldown <= 0.0f && cameraOnAction)
    {
        camera->SetZoomDamp(0.25f);
        camera->ZoomOutFromCurrentToPreset();
    }
    cameraOnAction = actionCooldown > 0.0f;
}

} // namespace qg
