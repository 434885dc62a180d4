/*
 * Registers the cutscene components under string names, together with the members that can be
 * filled in by name. Each registration passes through sceneValues, which adds the shared
 * isSkippable field and returns the builder, so that the type's own references and fields can be
 * chained behind it.
 */
#include "levels/cutscenes/cutscene_components.h"

#include "enemies/bosses/fountain_quest.h"
#include "enemies/darkmage/dark_mage_dwarf.h"
#include "engine/anim/clip_player.h"
#include "engine/assets/component_registry.h"
#include "engine/render/components/camera.h"
#include "engine/render/components/light.h"
#include "engine/render/components/particle_system.h"
#include "levels/cutscenes/act_iv_cutscenes.h"
#include "levels/cutscenes/boss_intros.h"
#include "levels/cutscenes/boss_outros.h"
#include "levels/cutscenes/cutscene_chest.h"

namespace qg
{

namespace
{
// Takes the temporary builder that Register returns and gives back an lvalue reference for
// chaining. That temporary lives until the end of the full statement, so the chain must be
// finished there; a reference kept for a later statement would dangle. The field is reached
// through Cutscene, so T has to derive from it.
template <class T> ComponentRegistry::Builder<T>& sceneValues(ComponentRegistry::Builder<T>&& builder)
{
    return builder.template Field<bool>("isSkippable", &Cutscene::isSkippable);
}
} // namespace

void RegisterCutsceneComponents(ComponentRegistry& registry)
{
    // The strings are separate from the C++ names even though they are spelled alike here.
    // Renaming a member leaves its string as it was, and the two have to be changed knowingly.
    sceneValues(registry.Register<CutsceneActI_Intro>("CutsceneActI_Intro"))
        .Reference("introCam", &CutsceneActI_Intro::introCam);
    sceneValues(registry.Register<CutsceneActII_Intro>("CutsceneActII_Intro"))
        .Reference("introCam", &CutsceneActII_Intro::introCam)
        .Reference("light", &CutsceneActII_Intro::light);
    sceneValues(registry.Register<CutsceneActIII_Intro>("CutsceneActIII_Intro"))
        .Reference("introCam", &CutsceneActIII_Intro::introCam);
    sceneValues(registry.Register<CutsceneActII_Outro>("CutsceneActII_Outro"))
        .Reference("fountain", &CutsceneActII_Outro::fountain)
        .Reference("cam", &CutsceneActII_Outro::cam);
    sceneValues(registry.Register<CutsceneActIII_Outro>("CutsceneActIII_Outro"))
        .Reference("outroCamAnimation", &CutsceneActIII_Outro::outroCamAnimation)
        .Reference("cageAnimation", &CutsceneActIII_Outro::cageAnimation)
        .Reference("lockAnimation", &CutsceneActIII_Outro::lockAnimation);
    sceneValues(registry.Register<CutsceneActIV_Intro>("CutsceneActIV_Intro"))
        .Reference("introCam", &CutsceneActIV_Intro::introCam)
        .Reference("introStage", &CutsceneActIV_Intro::introStage);
    sceneValues(registry.Register<CutsceneActIV_SpawnWyrm>("CutsceneActIV_SpawnWyrm"))
        .Reference("cutsceneCam", &CutsceneActIV_SpawnWyrm::cutsceneCam)
        .Reference("summonCircle", &CutsceneActIV_SpawnWyrm::summonCircle)
        .Reference("summonFlameFX", &CutsceneActIV_SpawnWyrm::summonFlameFX);
    // The dwarfs are several objects under one key and so go through ReferenceList, while the
    // colour is a plain value and goes through Field.
    sceneValues(registry.Register<CutsceneActIV_Salvation>("CutsceneActIV_Salvation"))
        .Reference("cutsceneCam", &CutsceneActIV_Salvation::cutsceneCam)
        .ReferenceList("dwarfs", &CutsceneActIV_Salvation::dwarfs)
        .Field("ambientLightColor", &CutsceneActIV_Salvation::ambientLightColor);
    // followDamp can be set by name, with 0.75 as the member's default; NEXT_TARGET_DISTANCE is a
    // compile-time constant and is not registered.
    sceneValues(registry.Register<CutsceneChest>("CutsceneChest"))
        .Reference("chest", &CutsceneChest::chest)
        .Reference("chestCam", &CutsceneChest::chestCam)
        .Reference("chestSparkle", &CutsceneChest::chestSparkle)
        .Reference("light", &CutsceneChest::light)
        .Field("followDamp", &CutsceneChest::followDamp);
}

} // namespace qg
