/*
 * Plays the three act IV cutscenes by switching their cameras, clips, fades and effects. Awake
 * hides the cutscene cameras, Play shows them and starts the routines, and Stop hides them again.
 * The intro and the wyrm scene save the fog colour in Play and put it back in Stop, while the
 * salvation scene ends by reporting the quest complete. Longer action runs in sequence routines,
 * whose waits add up to the times measured from Play.
 */
#include "levels/cutscenes/act_iv_cutscenes.h"

#include "core/context/scope.h"
#include "core/screens/screen_fader.h"
#include "core/sound/sound_manager.h"
#include "enemies/darkmage/boss_dark_mage_behaviour.h"
#include "enemies/darkmage/dark_mage_dwarf.h"
#include "enemies/darkmage/dark_mage_quest.h"
#include "engine/core/log.h"
#include "engine/render/components/camera.h"
#include "engine/render/components/particle_system.h"
#include "engine/render/gpu/render_settings.h"
#include "engine/scene/object_map.h"
#include "engine/scene/world.h"
#include "levels/cutscenes/cutscene_parts.h"
#include "units/camera/gameplay_cam.h"
#include "units/services/level_flow.h"

namespace qg
{

using namespace cutscene_parts;

void CutsceneActIV_Intro::Awake()
{
    Show(introCam, false);
}

void CutsceneActIV_Intro::Play()
{
    isPlaying = true;
    if (ScreenFader* f = fade())
        f->FadeIn(3.0f);
    RenderSettings& settings = RenderSettings::Current();
    fogEndDist = settings.fogEndDistance;
    fogColor = settings.fogColor;
    float length = ClipLength(GetComponent<ClipPlayer>(), "CutsceneIV_Intro");
    Show(introCam, true);
    StartLevelMusic(*this);
    // The wait is asked for 3 seconds less than the clip lasts: a 10 second clip gives Wait(7).
    StartRoutine(Wait(length - 3.0f));
}

void CutsceneActIV_Intro::Stop()
{
    LogMessage("called stop");
    Show(introCam, false);
    // Read before the base Stop, so it still tells whether Play ran. Without a Play there is no
    // saved fog colour, and restoring the field would overwrite the level's own.
    bool wasPlaying = isPlaying;
    Cutscene::Stop();
    if (wasPlaying)
        RenderSettings::Current().fogColor = fogColor;
    if (qg::GameplayCam* cam = GameplayCam::Find(GetGameObject()->GetWorld()))
        cam->CutsceneGameControl();
}

void CutsceneActIV_Intro::RemapReferences(const ObjectMap& map)
{
    map.Remap(introCam);
    map.Remap(introStage);
}

void CutsceneActIV_SpawnWyrm::Awake()
{
    Show(cutsceneCam, false);
    Show(summonCircle, false);
    // The flames are stopped and their object switched off, so sequence has to activate the object
    // before it calls Play on them.
    if (ParticleSystem* flames = summonFlameFX.Get())
    {
        flames->Stop();
        flames->GetGameObject()->SetActive(false);
    }
    ani = GetComponent<ClipPlayer>();
}

void CutsceneActIV_SpawnWyrm::Play()
{
    Cutscene::Play();
    fogColor = RenderSettings::Current().fogColor;
    Show(cutsceneCam, true);
    PlayFirstClip(ani);
    // Two routines run side by side: sequence drives the effects, and Wait times the cutscene
    // separately.
    StartRoutine(sequence());
    StartRoutine(Wait(13.0f));
}

// The white fade out starts at 2.4 s and has 0.1 s to cover the picture. The mage is hidden and
// the dragon spawned at 2.5 s, before the fade in, so the swap happens behind the white. Another 4
// s makes 6.5 s, when flames and circle stop emitting. References are looked up again after a wait
// rather than held as raw pointers across it.
Routine CutsceneActIV_SpawnWyrm::sequence()
{
    Show(summonCircle, true);
    co_await WaitForSeconds{2.4f};
    if (ScreenFader* f = fade())
        f->FadeOut(0.1f, Color::White());
    co_await WaitForSeconds{0.1f};
    World* world = GetGameObject()->GetWorld();
    if (BossDarkMageBehaviour* mage = world ? world->FindObjectOfType<BossDarkMageBehaviour>() : nullptr)
        mage->GetGameObject()->SetActive(false);
    if (ParticleSystem* flames = summonFlameFX.Get())
    {
        flames->GetGameObject()->SetActive(true);
        flames->Play();
    }
    if (DarkMageQuest* director = world ? world->FindObjectOfType<DarkMageQuest>() : nullptr)
        director->SpawnDragon();
    if (ScreenFader* f = fade())
        f->FadeIn(0.5f, Color::White());
    co_await WaitForSeconds{4.0f};
    if (ParticleSystem* flames = summonFlameFX.Get())
        flames->Stop();
    if (GameObject* circle = summonCircle.Get())
        for (ParticleSystem* fx : circle->GetComponentsInChildren<ParticleSystem>(true))
            fx->Stop();
}

void CutsceneActIV_SpawnWyrm::Stop()
{
    Show(cutsceneCam, false);
    bool wasPlaying = isPlaying;
    Cutscene::Stop();
    if (wasPlaying)
        RenderSettings::Current().fogColor = fogColor;
}

void CutsceneActIV_SpawnWyrm::RemapReferences(const ObjectMap& map)
{
    map.Remap(cutsceneCam);
    map.Remap(summonCircle);
    map.Remap(summonFlameFX);
}

void CutsceneActIV_Salvation::Awake()
{
    Show(cutsceneCam, false);
    ani = GetComponent<ClipPlayer>();
}

void CutsceneActIV_Salvation::Play()
{
    Cutscene::Play();
    RenderSettings::Current().ambientLight = ambientLightColor;
    Show(cutsceneCam, true);
    PlayFirstClip(ani);
    StartRoutine(sequence());
}

// Frees the dwarfs and starts the music at once. The second wait is the difference of the two
// marks, 35 - 30 = 5 s, so WIN_AT counts from the start of the routine and must not be less than
// STOP_FX_AT. Empty dwarf references are passed over.
Routine CutsceneActIV_Salvation::sequence()
{
    for (const Ref<DarkMageDwarf>& dwarf : dwarfs)
        if (DarkMageDwarf* d = dwarf.Get())
            d->Salvation();
    if (SoundManager* sounds = ScopeOf(*this).Find<SoundManager>().Get())
        sounds->PlayMusic(SoundEffectClip::MUSIC_CUTSCENE_ACTIV, false, 0.0f, true);
    co_await WaitForSeconds{STOP_FX_AT};
    for (const Ref<DarkMageDwarf>& dwarf : dwarfs)
        if (DarkMageDwarf* d = dwarf.Get())
            d->StopFx();
    co_await WaitForSeconds{WIN_AT - STOP_FX_AT};
    // The level is won now: a skip would end the cutscene and win it again
    // through the pick-up's handler.
    isSkippable = false;
    if (LevelEndings* endings = ScopeOf(*this).Get<LevelEndings>())
        endings->QuestComplete();
}

void CutsceneActIV_Salvation::Stop()
{
    // Ends the sequence as well: a Stop before the 35 s mark keeps this routine from reaching
    // QuestComplete.
    StopAllRoutines();
    Show(cutsceneCam, false);
    Cutscene::Stop();
}

void CutsceneActIV_Salvation::RemapReferences(const ObjectMap& map)
{
    map.Remap(cutsceneCam);
    // Loops by reference so that the vector's own entries are remapped, not copies. The ani field
    // isn't listed because Awake fetches it from this object.
    for (Ref<DarkMageDwarf>& dwarf : dwarfs)
        map.Remap(dwarf);
}

} // namespace qg
