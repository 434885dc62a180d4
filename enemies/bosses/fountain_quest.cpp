/*
 * Brings the fountain back when CompleteQuest is called: the thorns are killed, the quest object
 * is shown and a fade begins. Update then drives the material's blend and the lamp from the same
 * progress t, and stops itself at 1.
 */
#include "enemies/bosses/fountain_quest.h"

#include "core/helpers/custom_time.h"
#include "engine/render/components/light.h"
#include "engine/render/resources/material.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/object_map.h"
#include "units/combat/attackable.h"

#include <algorithm>

namespace qg
{

namespace
{
constexpr float LAMP_FULL = 0.5f;
}

void FountainQuest::Start()
{
    // The search includes inactive objects, since the quest object may stay hidden until
    // CompleteQuest shows it.
    if (GameObject* quest = questCollider.Get())
        lamp = quest->GetComponentInChildren<Light>(true);
    if (Light* light = lamp.Get())
        light->intensity = 0.0f;
}

void FountainQuest::CompleteQuest()
{
    for (const Ref<Attackable>& thorn : fountainThorns)
        if (Attackable* plant = thorn.Get())
            plant->killInstantly(true);
    animateMaterial = true;
    if (GameObject* quest = questCollider.Get())
        quest->SetActive(true);
}

// The step is the frame time over duration, so 0.1 s of 4 s adds 0.025. The small lower bound
// keeps a zero duration from dividing by zero and ends the fade almost at once.
void FountainQuest::Update()
{
    if (!animateMaterial)
        return;
    // Real time, so the fade keeps its pace in the slow motion of the boss's fall.
    t = std::min(1.0f, t + CustomTime::DeltaTime() / std::max(duration, 1e-4f));
    if (MeshRenderer* model = fountainModel.Get())
        if (const std::shared_ptr<Material>& look = model->GetMaterial())
            look->SetFloat("_Blend", t);
    // Halfway through the fade, t = 0.5 gives an intensity of 0.25.
    if (Light* light = lamp.Get())
        light->intensity = t * LAMP_FULL;
    // Cleared after the material and lamp are set, so both get their final values.
    if (t >= 1.0f)
        animateMaterial = false;
}

void FountainQuest::RemapReferences(const ObjectMap& map)
{
    map.Remap(fountainModel);
    for (Ref<Attackable>& thorn : fountainThorns)
        map.Remap(thorn);
    map.Remap(questCollider);
}

} // namespace qg
