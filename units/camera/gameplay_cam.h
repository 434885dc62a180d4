#pragma once

#include "engine/core/event.h"
#include "engine/core/maths.h"
#include "engine/core/routine.h"
#include "engine/scene/component.h"
#include "units/parts/event_subscription.h"

namespace qg
{

class Camera;
class Cutscene;
class ScreenFader;
class GameObject;
class Options;
class Transform;
class World;

// The level's camera rig: the holder follows the hero with damping in real
// time, its first child carries the camera at a distance along its local z
// and moves for zooms. The rig owns the level's cutscene flag and runs the
// scripted sequences (intro, cutscenes, boss defeat, boss story, chest,
// death), each ending with its finished event.
class GameplayCam : public Component
{
public:
    QG_COMPONENT(GameplayCam)

    enum class CameraPreset
    {
        Mobile = 0,
        Tablet = 1,
        Desktop = 2
    };
    enum class ZoomType
    {
        ZoomIn = 0,
        ZoomOut = 1
    };
    using CameraEvent = Event<>;

    CameraEvent FinishedZoomOut;
    CameraEvent FinishedZoomIn;
    CameraEvent FinishedChestSequence;
    CameraEvent FinishedCutscene;

    // Snow under the rig, shown on the ice level only; the child
    // "EffectSnow" when the scene names none.
    Ref<GameObject> EffectSnow;
    Vec3 targetOffset{0.0f};
    float followDamp = 12.0f;

    // The settings and the fader; the game's own when not set.
    Options* options = nullptr;
    ScreenFader* fader = nullptr;
    // The level the sequences are for; the running level when negative.
    int levelId = -1;

    // The level's rig: the level driver's, else the first in that world.
    static GameplayCam* Find(const World* world);

    void StartUnit();
    void CutsceneIntro();
    void ApplyCameraPreset();
    void ApplyVignetteSetting();

    void ZoomIn(float toZ);
    void ZoomOut(float fromZ);
    void ZoomOut(float fromZ, float toZ);
    void ZoomOutFromCurrentToPreset();
    // Zooms the given share of the way from the current distance to the
    // nearest attack zoom.
    void ZoomNearer(float progress);
    void SetTarget(Transform* newTarget, bool instant);

    // The first call during a skippable cutscene arms the skip, the second
    // ends the cutscene.
    void SkipCutscene();
    void ClearCutScene();
    void CutsceneGameControl();
    void PlayCutscene(Cutscene* scene);
    // Ignored while a sequence runs; scene may be null.
    void PlayCutsceneBossDefeat(Cutscene* scene);
    void CutsceneBossStory();
    void PlayChestSequence();
    // Slow motion and a zoom onto the fallen hero; the flag stays set.
    void CutsceneDeath();

    bool IsInCutScene() const { return isInCutscene; }
    // The camera among the rig's children.
    Camera* Cam() const;
    float ZoomDamp() const { return zoomDamp; }
    void SetZoomDamp(float value) { zoomDamp = value; }
    CameraPreset CurrentPreset() const { return currentPreset; }
    const Vec3& PresetPosition() const { return presetPosition; }
    float NearPosition() const { return nearPosition; }
    bool IsZooming() const { return zoom; }
    ZoomType CurrentZoomType() const { return zoomType; }
    Transform* Target() const;
    Transform* DistanceTransform() const;
    Cutscene* CurrentCutscene() const { return cutscene.Get(); }
    bool SkipArmed() const { return cutsceneSkipPressedOnce; }

    void LateUpdate() override;
    void OnDestroy() override;
    void RemapReferences(const ObjectMap& map) override;

private:
    Options* settings() const;
    ScreenFader* fade() const;
    int level() const;
    void startZoom(ZoomType type, const Vec3& to);
    // Fades in or out, then runs end (at once without a fader).
    void fadeThen(EventSubscription& listener, bool fadeIn, float duration, void (GameplayCam::*end)());
    void listenForExit(Cutscene& scene);
    void cutsceneIntroEnd();
    void exitCutscene();
    void cutsceneBossStoryEnd();
    void cutsceneChestEnd();
    void cutSceneDeathEnd();
    Routine enterCutscene(float delay);
    Routine cutsceneBossDefeatEnd(float delay);
    static void setTimeScale(float scale, float duration);

    CameraPreset currentPreset = CameraPreset::Mobile;
    Transform* camHolderTransform = nullptr;
    Ref<GameObject> camDistanceObject;
    Ref<GameObject> target;
    float zoomDamp = 5.0f;
    Vec3 presetPosition{0.0f};
    float nearPosition = 0.0f;
    bool zoom = false;
    ZoomType zoomType = ZoomType::ZoomIn;
    Vec3 zoomTo{0.0f};
    bool isInCutscene = false;
    bool cutsceneSkipPressedOnce = false;
    Ref<Cutscene> cutscene;

    EventSubscription introFade;
    EventSubscription storyFade;
    EventSubscription cutsceneExit;
    EventSubscription chestEnd;
};

} // namespace qg
