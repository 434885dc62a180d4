/*
 * Turns a cutscene kind into the matching component found in the world, returned as its Cutscene
 * base. That conversion needs the full class definitions, hence the cutscene headers above.
 */
#include "levels/cutscenes/scene_cutscenes.h"

#include "engine/scene/world.h"
#include "levels/cutscenes/act_iv_cutscenes.h"
#include "levels/cutscenes/boss_intros.h"
#include "levels/cutscenes/boss_outros.h"
#include "levels/cutscenes/cutscene_chest.h"

namespace qg
{

Cutscene* FindSceneCutscene(World& world, LevelServices::SceneCutscene kind)
{
    using K = LevelServices::SceneCutscene;
    // There is no default label: a kind without a case drops out of the switch to the null below,
    // the same answer as for a scene that lacks the component.
    switch (kind)
    {
    case K::ActIVIntro:
        return world.FindObjectOfType<CutsceneActIV_Intro>();
    case K::Chest:
        return world.FindObjectOfType<CutsceneChest>();
    case K::ActIIntro:
        return world.FindObjectOfType<CutsceneActI_Intro>();
    case K::ActIIIntro:
        return world.FindObjectOfType<CutsceneActII_Intro>();
    case K::ActIIIIntro:
        return world.FindObjectOfType<CutsceneActIII_Intro>();
    case K::ActIIOutro:
        return world.FindObjectOfType<CutsceneActII_Outro>();
    case K::ActIIIOutro:
        return world.FindObjectOfType<CutsceneActIII_Outro>();
    case K::ActIVSpawnWyrm:
        return world.FindObjectOfType<CutsceneActIV_SpawnWyrm>();
    case K::ActIVSalvation:
        return world.FindObjectOfType<CutsceneActIV_Salvation>();
    }
    return nullptr;
}

} // namespace qg
