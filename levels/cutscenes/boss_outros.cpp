/*
 * Plays the two endings as a pair of routines started together: sequence() carries out the timed
 * steps, while a separate Wait is measured from the camera clip. Play resets the time scale before
 * either starts. The steps look up what they need when they are reached and pass over whatever is
 * absent, so a scene lacking a prop still runs on to its quest step. Stop hides the camera before
 * handing over to Cutscene::Stop.
 */
#include "levels/cutscenes/boss_outros.h"

#include "core/context/scope.h"
#include "core/sound/audio_handler.h"
#include "core/sound/sound_manager.h"
#include "enemies/bosses/fountain_quest.h"
#include "enemies/bosses/oger_lord_quest.h"
#include "enemies/props/thorns.h"
#include "engine/physics/collider.h"
#include "engine/scene/object_map.h"
#include "engine/scene/world.h"
#include "levels/cutscenes/cutscene_parts.h"
#include "units/combat/attackable.h"
#include "units/services/level_flow.h"

namespace qg
{

using namespace cutscene_parts;

void CutsceneActII_Outro::Awake()
{
    Show(cam, false);
}

void CutsceneActII_Outro::Play()
{
    Cutscene::Play();
    ResetTimeScale();
    StartRoutine(sequence());
    // The wait is taken from the camera clip less one second, not from the steps in sequence(): a
    // 10 s flight gives 9 s. Changing a delay there does not change this value.
    StartRoutine(Wait(ClipLength(cam.Get(), "FountainOutroCam") - 1.0f));
}

Routine CutsceneActII_Outro::sequence()
{
    Show(cam, true);
    PlayClip(cam, "FountainOutroCam");
    // Plants without fountainPole set are left alone, as are those that have no Attackable.
    if (World* world = GetGameObject()->GetWorld())
        for (Thorns* plant : world->FindObjectsOfType<Thorns>())
            if (Attackable* life = plant->fountainPole ? plant->GetComponent<Attackable>() : nullptr)
                life->killInstantly(true);
    if (SoundManager* sounds = ScopeOf(*this).Find<SoundManager>().Get())
        sounds->PlayMusic(SoundEffectClip::MUSIC_CUTSCENE_ACTII, false, 0.0f, true);
    co_await WaitForSeconds{3.0f};
    if (AudioHandler* audio = GetComponent<AudioHandler>())
        audio->Play(SoundType::Custom, false);
    // The reference is read after the 3 s pause, so it is the fountain's state at that moment that
    // decides whether the quest is completed.
    if (FountainQuest* quest = fountain.Get())
        quest->CompleteQuest();
}

void CutsceneActII_Outro::Stop()
{
    Show(cam, false);
    Cutscene::Stop();
}

void CutsceneActII_Outro::RemapReferences(const ObjectMap& map)
{
    map.Remap(fountain);
    map.Remap(cam);
}

void CutsceneActIII_Outro::Awake()
{
    Show(outroCamAnimation, false);
}

void CutsceneActIII_Outro::Play()
{
    Cutscene::Play();
    ResetTimeScale();
    StartRoutine(sequence());
    StartRoutine(Wait(ClipLength(outroCamAnimation.Get(), "CageOutroCam") - 1.0f));
}

// The pauses add up: the lock opens at 0.5 s, the cage at 2.5 s, and the level is won at 3.5 s.
Routine CutsceneActIII_Outro::sequence()
{
    Show(outroCamAnimation, true);
    PlayClip(outroCamAnimation, "CageOutroCam");
    co_await WaitForSeconds{0.5f};
    PlayClip(lockAnimation, "Lock_open");
    if (World* world = GetGameObject()->GetWorld())
        if (OgerLordQuest* director = world->FindObjectOfType<OgerLordQuest>())
            director->PlayCageUnlockSound();
    co_await WaitForSeconds{2.0f};
    if (ClipPlayer* cage = cageAnimation.Get())
    {
        // The bars stop colliding before the opening clip starts, so the cage's own collider no
        // longer blocks while it swings.
        if (Collider* bars = cage->GetGameObject()->GetComponent<Collider>())
            bars->SetEnabled(false);
        PlayFirstClip(cageAnimation);
    }
    co_await WaitForSeconds{1.0f};
    if (LevelEndings* endings = ScopeOf(*this).Get<LevelEndings>())
        endings->QuestComplete();
}

void CutsceneActIII_Outro::Stop()
{
    Show(outroCamAnimation, false);
    Cutscene::Stop();
}

void CutsceneActIII_Outro::RemapReferences(const ObjectMap& map)
{
    map.Remap(outroCamAnimation);
    map.Remap(cageAnimation);
    map.Remap(lockAnimation);
}

} // namespace qg
