/*
 * Flies a camera in two legs towards the chest while a routine times the lid, sparkle and white
 * fade. Play works out both target poses and puts the camera at its start, LateUpdate then eases
 * it along frame by frame, and openingSequence ends by calling Stop. Play and Stop set isPlaying
 * and raise OnFinish themselves instead of calling the Cutscene versions. The flight needs the
 * camera, but the routine runs without it.
 */
#include "levels/cutscenes/cutscene_chest.h"

#include "core/context/scope.h"
#include "core/helpers/custom_time.h"
#include "core/screens/screen_fader.h"
#include "core/sound/sound_manager.h"
#include "engine/anim/clip_player.h"
#include "engine/render/components/camera.h"
#include "engine/render/components/light.h"
#include "engine/scene/game_object.h"
#include "engine/scene/object_map.h"
#include "engine/scene/transform.h"
#include "levels/cutscenes/cutscene_parts.h"
#include "units/camera/gameplay_cam.h"

#include <algorithm>

namespace qg
{

using namespace cutscene_parts;

void CutsceneChest::Awake()
{
    if (Camera* cam = chestCam.Get())
        cam->SetEnabled(false);
    Show(chestSparkle, false);
}

void CutsceneChest::Play()
{
    isPlaying = true;
    Camera* cam = chestCam.Get();
    if (cam)
    {
        // The placed pose has to be read before the local pose is overwritten below. The camera is
        // then moved briefly to its second pose so that the transform can convert it to world
        // space, and is put at the gameplay camera last. With no gameplay camera it stays at the
        // second pose and starts from there.
        camTrans = cam->GetTransform();
        targetPos = camTrans->Position();
        targetRot = camTrans->Rotation();
        camTrans->SetLocalPosition(Vec3(0.0f, 0.0f, 1.0f));
        camTrans->SetLocalRotation(EulerRotation(Vec3(0.0f, 180.0f, 0.0f)));
        targetPos2 = camTrans->Position();
        targetRot2 = camTrans->Rotation();
        qg::GameplayCam* rig = GameplayCam::Find(GetGameObject()->GetWorld());
        if (Camera* gameplay = rig ? rig->Cam() : nullptr)
        {
            camTrans->SetPosition(gameplay->GetTransform()->Position());
            camTrans->SetRotation(gameplay->GetTransform()->Rotation());
        }
        cam->SetEnabled(true);
        camFly = true;
        onSecondTarget = false;
    }
    StartRoutine(openingSequence());
}

void CutsceneChest::LateUpdate()
{
    if (!camFly || !camTrans)
        return;
    // The step is a share of the distance left, so the flight slows as it nears its target: 0.75
    // at a frame of 0.02 s covers 1.5 % of it. The clamp keeps a long frame from overshooting.
    float step = std::clamp(followDamp * CustomTime::DeltaTime(), 0.0f, 1.0f);
    camTrans->SetPosition(glm::mix(camTrans->Position(), targetPos, step));
    camTrans->SetRotation(glm::slerp(camTrans->Rotation(), targetRot, step));
    // Easing never quite arrives, so coming within 1 unit counts as reached. The flag lets the
    // switch happen once.
    if (!onSecondTarget && glm::length(camTrans->Position() - targetPos) < NEXT_TARGET_DISTANCE)
    {
        onSecondTarget = true;
        targetPos = targetPos2;
        targetRot = targetRot2;
    }
}

Routine CutsceneChest::openingSequence()
{
    PlayFirstClip(chest);
    if (SoundManager* sounds = ScopeOf(*this).Find<SoundManager>().Get())
        sounds->PlayClip(SoundEffectClip::SFX_CHESTOPEN, 0.8f);
    co_await WaitForSeconds{0.5f};
    Show(chestSparkle, true);
    co_await WaitForSeconds{3.0f};
    if (ScreenFader* f = fade())
        f->FadeOut(1.0f, Color::White());
    co_await WaitForSeconds{1.0f};
    Stop();
}

void CutsceneChest::Stop()
{
    isPlaying = false;
    OnFinish.Raise();
}

void CutsceneChest::RemapReferences(const ObjectMap& map)
{
    map.Remap(chest);
    map.Remap(chestCam);
    map.Remap(chestSparkle);
    map.Remap(light);
}

} // namespace qg
