/*
 * Gives two cutscenes a fixed length: Play starts the base cutscene, then a routine that calls
 * Stop after a wait in real seconds.
 */
#include "levels/cutscene.h"

#include "core/helpers/custom_time.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "units/camera/gameplay_cam.h"

namespace qg
{

namespace
{
Routine stopAfter(Cutscene& scene, float seconds)
{
    co_await CustomTime::WaitForRealSeconds(seconds);
    // A virtual call, so a cutscene that overrides Stop, as the intro does, also runs its own
    // ending here.
    scene.Stop();
}
} // namespace

void CutsceneChest::Play()
{
    Cutscene::Play();
    StartRoutine(stopAfter(*this, duration));
}

void CutsceneActIV_Intro::Play()
{
    Cutscene::Play();
    StartRoutine(stopAfter(*this, duration));
}

void CutsceneActIV_Intro::Stop()
{
    Cutscene::Stop();
    World* world = GetGameObject() ? GetGameObject()->GetWorld() : nullptr;
    if (GameplayCam* cam = world ? world->FindObjectOfType<GameplayCam>() : nullptr)
        cam->CutsceneGameControl();
}

} // namespace qg
