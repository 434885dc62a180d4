/*
 * Runs the level camera: the rig object follows a target, its child carries the camera at a local
 * z that zooms, and cutscenes can take over the view. StartUnit must run first, because it finds
 * that child and the preset distance the zooms use. The zoom methods only set a goal; LateUpdate
 * moves towards it and raises an event on arrival. The cutscene methods share isInCutscene, the
 * current cutscene and the event subscriptions, and they finish through fader events, cutscene
 * events or routines.
 */
#include "units/camera/gameplay_cam.h"

#include "core/context/scope.h"
#include "core/helpers/custom_time.h"
#include "core/records/options.h"
#include "core/screens/screen_fader.h"
#include "core/sound/sound_manager.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/components/camera.h"
#include "engine/render/components/vignette_effect.h"
#include "engine/render/gpu/render_settings.h"
#include "engine/scene/game_object.h"
#include "engine/scene/object_map.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "units/camera/cutscene.h"
#include "units/movement/control_manager.h"
#include "units/parts/unit_manager.h"
#include "units/services/level_services.h"
#include "units/services/ui_services.h"
#include "world/services/level_driver.h"

#include <algorithm>
#include <cmath>

namespace qg
{

namespace
{

constexpr int LEVEL_SNOW = 11;
constexpr int LEVEL_ACT4_INTRO = 13;
constexpr float SNOW_FOG_NEARER = 9.0f;
constexpr float ZOOM_ARRIVED = 0.01f;

// Local z of the camera at rest and at its nearest. Both are negative, so nearer means closer to
// 0.
struct PresetValues
{
    float z;
    float nearZ;
};

PresetValues valuesOf(GameplayCam::CameraPreset preset)
{
    switch (preset)
    {
    case GameplayCam::CameraPreset::Desktop:
        return {-28.0f, -20.0f};
    case GameplayCam::CameraPreset::Tablet:
        return {-24.0f, -18.0f};
    case GameplayCam::CameraPreset::Mobile:
        break;
    }
    return {-20.0f, -13.0f};
}

float clamp01(float value)
{
    return std::clamp(value, 0.0f, 1.0f);
}
} // namespace

Options* GameplayCam::settings() const
{
    if (options)
        return options;
    return ScopeOf(*this).Find<Options>().Get();
}

ScreenFader* GameplayCam::fade() const
{
    if (fader)
        return fader;
    return ScopeOf(*this).Find<ScreenFader>().Get();
}

int GameplayCam::level() const
{
    // A levelId of 0 or more overrides the running level. With neither, the result is 0, which
    // matches none of the special levels.
    if (levelId >= 0)
        return levelId;
    auto running = ScopeOf(*this).Find<LevelDriver>();
    return running ? running->LevelId() : 0;
}

void GameplayCam::setTimeScale(float scale, float duration)
{
    CustomTime* clock = CustomTime::Instance();
    // A duration of 0 selects the clock's call without a duration. With no clock, the engine's
    // time scale is set directly and the duration is not used.
    if (clock && duration > 0.0f)
        clock->SetTimeScale(scale, duration);
    else if (clock)
        clock->SetTimeScale(scale);
    else
        Time::SetTimeScale(scale);
}

GameplayCam* GameplayCam::Find(const World* world)
{
    // The scope's rig comes first; searching the world's objects is the fallback.
    if (auto rig = ScopeOf(world).Find<GameplayCam>())
        return rig.Get();
    return world ? world->FindObjectOfType<GameplayCam>() : nullptr;
}

Transform* GameplayCam::Target() const
{
    GameObject* object = target.Get();
    return object ? &object->GetTransform() : nullptr;
}

Transform* GameplayCam::DistanceTransform() const
{
    GameObject* object = camDistanceObject.Get();
    return object ? &object->GetTransform() : nullptr;
}

Camera* GameplayCam::Cam() const
{
    return GetGameObject()->GetComponentInChildren<Camera>(true);
}

void GameplayCam::StartUnit()
{
    // The rig's first child carries the camera at its preset distance.
    camHolderTransform = GetTransform();
    Transform* distance = camHolderTransform->GetChild(0);
    if (!distance)
    {
        LogWarning("The camera rig has no child to carry the camera");
        World* world = GetGameObject()->GetWorld();
        // A replacement child gives the preset and the zooms something to move.
        distance = world ? &world->CreateObject("Distance", camHolderTransform)->GetTransform() : nullptr;
    }
    camDistanceObject.Reset(distance ? distance->GetGameObject() : nullptr);
    // x and y are kept from the scene, while ApplyCameraPreset replaces z.
    if (distance)
        presetPosition = distance->LocalPosition();

    // The view turns the steering by 135 degrees.
    if (auto control = ScopeOf(*this).Find<ControlManager>())
    {
        control->camRotationOffset = glm::normalize(Vec2(1.0f, -1.0f));
        // The callbacks hold a checked reference, so once the rig is gone they report no cutscene
        // and skip nothing. Links that are already set are kept.
        Ref<GameplayCam> self(this);
        if (!control->links.inCutscene)
            control->links.inCutscene = [self] { return self && self->IsInCutScene(); };
        if (!control->links.skipCutscene)
            control->links.skipCutscene = [self]
            {
                if (self)
                    self->SkipCutscene();
            };
    }
    auto units = ScopeOf(*this).Find<qg::UnitManager>();
    GameObject* hero = units ? units->HeroObject() : nullptr;
    // The target must be set before ApplyCameraPreset, which measures the fog distance from it.
    // The instant move puts the rig on the hero, so that distance is not taken from the rig's old
    // place.
    if (hero)
        SetTarget(&hero->GetTransform(), true);
    else
        LogWarning("Found no target for Cam!");
    ApplyCameraPreset();

    // Snow falls only on the snow level; elsewhere its effect goes.
    if (!EffectSnow)
        if (Transform* snow = camHolderTransform->Find("EffectSnow"))
            EffectSnow.Reset(snow->GetGameObject());
    if (GameObject* snow = EffectSnow.Get())
    {
        // This has to follow ApplyCameraPreset, which overwrites the fog start and would undo the
        // shift.
        if (level() == LEVEL_SNOW)
        {
            snow->SetActive(true);
            RenderSettings::Current().fogStartDistance -= SNOW_FOG_NEARER;
        }
        else if (World* world = snow->GetWorld())
            world->DestroyImmediate(snow);
    }

    // The vignette follows the quality setting.
    ApplyVignetteSetting();
}

void GameplayCam::ApplyCameraPreset()
{
    if (!Options::IsMobilePlatform)
        currentPreset = CameraPreset::Desktop;
    else
    {
        Options* s = settings();
        Options::Display display = s ? s->displaySetting : Options::Display::Default;
        currentPreset = display == Options::Display::Tablet || display == Options::Display::Console
                            ? CameraPreset::Tablet
                            : CameraPreset::Mobile;
    }
    PresetValues values = valuesOf(currentPreset);
    presetPosition.z = values.z;
    nearPosition = values.nearZ;
    Transform* distance = DistanceTransform();
    if (!distance)
        return;
    // The child must be in place before its distance to the focus is measured. If that distance is
    // 28, the fog starts at 32 and ends at 41 or farther; a fog end that is already larger stays.
    distance->SetLocalPosition(presetPosition);

    Transform* followed = Target();
    Vec3 focus = (followed ? followed->Position() : GetTransform()->Position()) + targetOffset;
    float d = glm::length(distance->Position() - focus);
    RenderSettings& fog = RenderSettings::Current();
    fog.fogStartDistance = d + 4.0f;
    fog.fogEndDistance = std::max(d + 13.0f, fog.fogEndDistance);
    fog.fog = false;
}

void GameplayCam::ApplyVignetteSetting()
{
    Camera* cam = Cam();
    VignetteEffect* vignette = cam ? cam->GetGameObject()->GetComponent<VignetteEffect>() : nullptr;
    if (!vignette)
        return;
    Options* s = settings();
    // Without settings the vignette is turned off.
    vignette->SetEnabled(s && s->VignetteEnabled);
}

void GameplayCam::LateUpdate()
{
    float frameTime = CustomTime::DeltaTime();
    if (Transform* followed = Target())
    {
        Transform* holder = GetTransform();
        // The clamp keeps a long frame from overshooting: a damp of 2 and a frame of 0.6 seconds
        // give 1.2, which becomes 1 and lands on the target.
        holder->SetPosition(
            glm::mix(holder->Position(), followed->Position(), clamp01(followDamp * frameTime)));
    }
    // The zoom runs without a target too, so that a sequence waiting for it ends.
    Transform* distance = DistanceTransform();
    if (!zoom || !distance)
        return;
    Vec3 position = glm::mix(distance->LocalPosition(), zoomTo, clamp01(zoomDamp * frameTime));
    // Each step covers only a fraction of the remaining way, so arrival needs a tolerance. It is
    // judged by z alone, and the position then snaps to the exact goal.
    if (std::abs(position.z - zoomTo.z) >= ZOOM_ARRIVED)
    {
        distance->SetLocalPosition(position);
        return;
    }
    distance->SetLocalPosition(zoomTo);
    // The flag is cleared before the event is raised, so a listener can start another zoom without
    // having it cancelled here.
    zoom = false;
    if (zoomType == ZoomType::ZoomOut)
        FinishedZoomOut.Raise();
    else
        FinishedZoomIn.Raise();
}

void GameplayCam::startZoom(ZoomType type, const Vec3& to)
{
    // There is one zoom at a time: a new one replaces the goal and type of the old, whose arrival
    // event is then not raised.
    zoomType = type;
    zoomTo = to;
    zoom = true;
}

void GameplayCam::ZoomIn(float toZ)
{
    Transform* distance = DistanceTransform();
    // The zoom keeps the current x and y and changes only z.
    Vec3 to = distance ? distance->LocalPosition() : presetPosition;
    to.z = toZ;
    startZoom(ZoomType::ZoomIn, to);
}

void GameplayCam::ZoomOut(float fromZ)
{
    ZoomOut(fromZ, presetPosition.z);
}

void GameplayCam::ZoomOut(float fromZ, float toZ)
{
    if (Transform* distance = DistanceTransform())
    {
        Vec3 from = distance->LocalPosition();
        from.z = fromZ;
        // The camera jumps to fromZ at once and then glides to toZ.
        distance->SetLocalPosition(from);
    }
    startZoom(ZoomType::ZoomOut, Vec3(presetPosition.x, presetPosition.y, toZ));
}

void GameplayCam::ZoomOutFromCurrentToPreset()
{
    Transform* distance = DistanceTransform();
    // Passing the current z as the start avoids that jump.
    ZoomOut(distance ? distance->LocalPosition().z : presetPosition.z, presetPosition.z);
}

void GameplayCam::ZoomNearer(float progress)
{
    Transform* distance = DistanceTransform();
    float z = distance ? distance->LocalPosition().z : presetPosition.z;
    // progress is the share of the remaining way to nearPosition. From -28 with a near value of
    // -20, 0.3 leads to -25.6; repeated from there it leads to -23.92, so repeated strikes close
    // in without passing the near point.
    ZoomIn(z + (nearPosition - z) * progress);
}

void GameplayCam::SetTarget(Transform* newTarget, bool instant)
{
    // A null target stops the following and leaves the rig where it is.
    target.Reset(newTarget ? newTarget->GetGameObject() : nullptr);
    if (newTarget && instant)
        GetTransform()->SetPosition(newTarget->Position());
}

void GameplayCam::CutsceneIntro()
{
    // If this level's own cutscene is not found, the ordinary zooming intro below takes its place.
    if (level() == LEVEL_ACT4_INTRO)
    {
        World* world = GetGameObject()->GetWorld();
        if (Cutscene* intro = FindLevelCutscene(world, LevelServices::SceneCutscene::ActIVIntro))
        {
            isInCutscene = true;
            cutscene.Reset(intro);
            intro->Play();
            return;
        }
        LogWarning("No act IV intro cutscene found!");
    }
    CutsceneGameControl();
}

void GameplayCam::CutsceneGameControl()
{
    isInCutscene = true;
    zoomDamp = 2.0f;
    // The view starts close to the target and pulls back to the preset. The end of the intro
    // depends on the fade of 1.6 seconds, not on the zoom's arrival.
    ZoomOut(-5.0f, presetPosition.z);
    fadeThen(introFade, true, 1.6f, &GameplayCam::cutsceneIntroEnd);
}

void GameplayCam::fadeThen(EventSubscription& listener, bool fadeIn, float duration,
                           void (GameplayCam::*end)())
{
    ScreenFader* f = fade();
    // Without a fader there is no event to wait for, so the end step runs immediately and the
    // sequence cannot hang.
    if (!f)
    {
        (this->*end)();
        return;
    }
    // Listening starts before the fade, so even a fade that finishes at once is noticed.
    listener.Listen(*f, f->OnFinished, [this, end] { (this->*end)(); });
    if (fadeIn)
        f->FadeIn(duration);
    else
        f->FadeOut(duration);
}

void GameplayCam::cutsceneIntroEnd()
{
    // The fader serves other fades too; a subscription left in place would run this end step again
    // after a later one.
    introFade.Stop();
    // A cutscene entered meanwhile keeps the rig in its cutscene.
    isInCutscene = cutsceneExit.Listening();
    if (auto gui = ScopeOf(*this).Find<LevelDisplay>())
        gui->ShowInterface();
    FinishedCutscene.Raise();
}

void GameplayCam::listenForExit(Cutscene& scene)
{
    cutsceneExit.Listen(scene, scene.OnFinish, [this] { exitCutscene(); });
}

void GameplayCam::PlayCutscene(Cutscene* scene)
{
    if (!scene)
    {
        LogWarning("No cutscene to play");
        return;
    }
    // The flag is set before the fade, so the rig counts as in a cutscene during the delay.
    // SkipCutscene still refuses then, because the scene is not playing yet.
    isInCutscene = true;
    cutscene.Reset(scene);
    listenForExit(*scene);
    StartRoutine(enterCutscene(1.0f));
}

Routine GameplayCam::enterCutscene(float delay)
{
    if (ScreenFader* f = fade())
        f->FadeOut(delay);
    // Waiting in real seconds keeps the delay independent of slow motion. The reference is read
    // again afterwards because the cutscene may have been cleared meanwhile.
    co_await CustomTime::WaitForRealSeconds(delay);
    if (Cutscene* scene = cutscene.Get())
        scene->Play();
}

void GameplayCam::exitCutscene()
{
    cutsceneExit.Stop();
    // The state is cleared before FinishedCutscene is raised, so a listener can start the next
    // cutscene without losing it here.
    ClearCutScene();
    if (ScreenFader* f = fade())
        f->FadeIn(0.5f);
    FinishedCutscene.Raise();
}

void GameplayCam::PlayCutsceneBossDefeat(Cutscene* scene)
{
    // A cutscene already under way takes precedence, and the music and time scale stay untouched.
    if (isInCutscene)
        return;
    if (auto sounds = ScopeOf(*this).Find<SoundManager>())
        sounds->StopMusic(2.0f);
    isInCutscene = true;
    setTimeScale(0.25f, 0.5f);
    // The scene is optional; without one, the sequence is only the slow motion.
    if (scene)
    {
        scene->isSkippable = false;
        cutscene.Reset(scene);
        listenForExit(*scene);
    }
    // These are 3 real seconds, which the quarter speed set above does not stretch to 12.
    StartRoutine(cutsceneBossDefeatEnd(3.0f));
}

Routine GameplayCam::cutsceneBossDefeatEnd(float delay)
{
    co_await CustomTime::WaitForRealSeconds(delay);
    if (cutscene)
    {
        // With a cutscene to follow, normal speed is set without a duration before the fade
        // begins; otherwise the change is given a duration of 1.
        setTimeScale(1.0f, 0.0f);
        StartRoutine(enterCutscene(1.0f));
    }
    else
        setTimeScale(1.0f, 1.0f);
    isInCutscene = false;
}

void GameplayCam::CutsceneBossStory()
{
    isInCutscene = true;
    fadeThen(storyFade, false, 2.0f, &GameplayCam::cutsceneBossStoryEnd);
}

void GameplayCam::cutsceneBossStoryEnd()
{
    storyFade.Stop();
    FinishedCutscene.Raise();
    isInCutscene = false;
}

void GameplayCam::PlayChestSequence()
{
    isInCutscene = true;
    World* world = GetGameObject()->GetWorld();
    Cutscene* chest = FindLevelCutscene(world, LevelServices::SceneCutscene::Chest);
    if (!chest)
    {
        LogWarning("No chest cutscene found!");
        // Ending at once still raises FinishedChestSequence, so whatever waits for the chest
        // sequence can go on.
        cutsceneChestEnd();
        return;
    }
    chestEnd.Listen(*chest, chest->OnFinish, [this] { cutsceneChestEnd(); });
    chest->Play();
}

void GameplayCam::cutsceneChestEnd()
{
    chestEnd.Stop();
    FinishedChestSequence.Raise();
    ClearCutScene();
}

void GameplayCam::CutsceneDeath()
{
    isInCutscene = true;
    setTimeScale(0.25f, 0.5f);
    zoomDamp = 2.0f;
    ZoomIn(-10.0f);
    // All earlier listeners are dropped, including this method's own from a previous death, so one
    // arrival ends the sequence once. The arrival is raised in LateUpdate, so adding the listener
    // after ZoomIn misses nothing.
    FinishedZoomIn.Clear();
    FinishedZoomIn.Add([this] { cutSceneDeathEnd(); });
}

void GameplayCam::cutSceneDeathEnd()
{
    setTimeScale(1.0f, 0.0f);
    FinishedCutscene.Raise();
}

void GameplayCam::SkipCutscene()
{
    Cutscene* scene = cutscene.Get();
    if (!isInCutscene || !scene || !scene->isSkippable || !scene->IsPlaying())
        return;
    // The first press only arms the skip and the second carries it out. ClearCutScene disarms it
    // again.
    if (!cutsceneSkipPressedOnce)
    {
        cutsceneSkipPressedOnce = true;
        return;
    }
    StopAllRoutines();
    // Stop raises OnFinish, which runs exitCutscene when the rig listens for it. The clearing
    // below also covers a cutscene played without that listener, such as the act IV intro.
    scene->Stop();
    if (ScreenFader* f = fade())
        f->FadeIn(0.5f);
    ClearCutScene();
}

void GameplayCam::ClearCutScene()
{
    isInCutscene = false;
    // A Wait still pending in the cutscene would otherwise call its Stop later, after the rig has
    // moved on.
    if (Cutscene* scene = cutscene.Get())
        scene->StopAllRoutines();
    cutscene.Reset();
    // A forgotten cutscene no longer ends a sequence of the rig.
    cutsceneExit.Stop();
    cutsceneSkipPressedOnce = false;
}

void GameplayCam::OnDestroy()
{
    // The subscribed callbacks capture this rig, so none of them may stay registered once it is
    // destroyed.
    introFade.Stop();
    storyFade.Stop();
    cutsceneExit.Stop();
    chestEnd.Stop();
}

void GameplayCam::RemapReferences(const ObjectMap& map)
{
    map.Remap(EffectSnow);
}

} // namespace qg
