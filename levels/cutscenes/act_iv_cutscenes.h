#pragma once

#include "engine/core/color.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "units/camera/cutscene.h"

namespace qg
{

class Camera;
class ClipPlayer;
class GameObject;
class ParticleSystem;

// The opening of the act IV level, played by the camera rig at the start
// of play: a slow fade in over the intro camera's flight; when it stops it
// hands the game to the rig's zoom-out start. Fog and outlines are left to
// the level.
class CutsceneActIV_Intro : public Cutscene
{
public:
    QG_COMPONENT(CutsceneActIV_Intro)

    Ref<GameObject> introCam;
    Ref<GameObject> introStage;

    void Awake() override;
    void Play() override;
    void Stop() override;
    void RemapReferences(const ObjectMap& map) override;

private:
    Color fogColor;
};

// The dark mage summons the wyrm: its circle shows, a white flash at 2.4 s
// hides the mage and lights the summoning flames, which die down at 6.5 s;
// the cutscene ends 14 s after it began.
class CutsceneActIV_SpawnWyrm : public Cutscene
{
public:
    QG_COMPONENT(CutsceneActIV_SpawnWyrm)

    Ref<Camera> cutsceneCam;
    Ref<GameObject> summonCircle;
    Ref<ParticleSystem> summonFlameFX;

    void Awake() override;
    void Play() override;
    void Stop() override;
    void RemapReferences(const ObjectMap& map) override;

private:
    Routine sequence();
    Ref<ClipPlayer> ani;
    Color fogColor;
};

// The captive dwarfs are saved: the cutscene's music, and 35 s in the level
// is won by its story quest. It has no wait of its own.
class CutsceneActIV_Salvation : public Cutscene
{
public:
    QG_COMPONENT(CutsceneActIV_Salvation)

    Ref<Camera> cutsceneCam;
    Color ambientLightColor = Color::White();

    void Awake() override;
    void Play() override;
    void Stop() override;
    void RemapReferences(const ObjectMap& map) override;

private:
    Routine sequence();
    Ref<ClipPlayer> ani;
};

} // namespace qg
