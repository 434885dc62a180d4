#pragma once

#include "engine/core/color.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "units/camera/cutscene.h"

#include <vector>

namespace qg
{

class Camera;
class ClipPlayer;
class DarkMageDwarf;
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
// hides the mage, lights the summoning flames and brings the wyrm; the
// flames die down at 6.5 s and the cutscene ends 14 s after it began.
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

// The captive dwarfs are saved: they are freed with the cutscene's music,
// their effects stop at 30 s, and 35 s in the level is won by its story
// quest; from then on the cutscene cannot be skipped. It has no wait of its
// own.
class CutsceneActIV_Salvation : public Cutscene
{
public:
    QG_COMPONENT(CutsceneActIV_Salvation)

    static constexpr float STOP_FX_AT = 30.0f;
    static constexpr float WIN_AT = 35.0f;

    Ref<Camera> cutsceneCam;
    std::vector<Ref<DarkMageDwarf>> dwarfs;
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
