/*
 * Runs three boss greetings on one pattern: Awake hides the intro camera, Play shows it, starts
 * the boss's "hello" and a timed wait, and Stop hides it again. Play calls Cutscene::Play before
 * its own steps, and Stop calls Cutscene::Stop after them. The scenes differ in which clip sets
 * the length of the wait and in when the level music starts. RemapReferences hands the scene's Ref
 * members to the object map.
 */
#include "levels/cutscenes/boss_intros.h"

#include "enemies/bosses/boss_behaviour.h"
#include "enemies/bosses/boss_oger_lord_behaviour.h"
#include "enemies/bosses/boss_satyr_behaviour.h"
#include "engine/anim/clip_player.h"
#include "engine/scene/game_object.h"
#include "engine/scene/object_map.h"
#include "engine/scene/world.h"
#include "levels/cutscenes/cutscene_parts.h"
#include "units/movement/animated_object.h"

namespace qg
{

namespace
{
using namespace cutscene_parts;

// Plays "hello" on the scene's boss of that kind; returns the clip's length
// (0 without boss or clip).
template <class Boss> float playHello(const Cutscene& scene)
{
    World* world = scene.GetGameObject()->GetWorld();
    Boss* boss = world ? world->FindObjectOfType<Boss>() : nullptr;
    AnimatedObject* animation = boss ? boss->template GetComponent<AnimatedObject>() : nullptr;
    // A null at any earlier step is carried down to here, so this one test covers a missing world,
    // a missing boss and a boss without an AnimatedObject.
    if (!animation)
        return 0.0f;
    float length = animation->GetLength("hello");
    animation->Play("hello");
    return length;
}

} // namespace

void CutsceneActI_Intro::Awake()
{
    Show(introCam, false);
}

void CutsceneActI_Intro::Play()
{
    Cutscene::Play();
    Show(introCam, true);
    float length = playHello<BossBehaviour>(*this);
    // The wait is one second shorter than the greeting: a 6 s "hello" gives 5 s.
    StartRoutine(Wait(length - 1.0f));
}

void CutsceneActI_Intro::Stop()
{
    StartLevelMusic(*this);
    Show(introCam, false);
    Cutscene::Stop();
}

void CutsceneActI_Intro::RemapReferences(const ObjectMap& map)
{
    map.Remap(introCam);
}

void CutsceneActII_Intro::Awake()
{
    Show(introCam, false);
}

void CutsceneActII_Intro::Play()
{
    Cutscene::Play();
    float length = ClipLength(introCam.Get(), "FountainIntroCam");
    Show(light, true);
    Show(introCam, true);
    PlayClip(introCam, "FountainIntroCam");
    // The returned length is dropped, because in this scene the camera flight measured above sets
    // the wait.
    playHello<BossSatyrBehaviour>(*this);
    StartLevelMusic(*this);
    StartRoutine(Wait(length - 1.0f));
}

void CutsceneActII_Intro::Stop()
{
    Show(introCam, false);
    Show(light, false);
    Cutscene::Stop();
}

void CutsceneActII_Intro::RemapReferences(const ObjectMap& map)
{
    map.Remap(introCam);
    map.Remap(light);
}

void CutsceneActIII_Intro::Awake()
{
    Show(introCam, false);
}

void CutsceneActIII_Intro::Play()
{
    Cutscene::Play();
    Show(introCam, true);
    float length = playHello<BossOgerLordBehaviour>(*this);
    StartLevelMusic(*this);
    StartRoutine(Wait(length - 1.0f));
}

void CutsceneActIII_Intro::Stop()
{
    Show(introCam, false);
    Cutscene::Stop();
}

void CutsceneActIII_Intro::RemapReferences(const ObjectMap& map)
{
    map.Remap(introCam);
}

} // namespace qg
