/*
 * Keeps a unit's resting material colours on the unit itself and finds the renderer that the hit
 * flash and the death fade work on.
 */
#include "units/combat/material_color_data.h"

#include "engine/render/resources/material.h"
#include "engine/render/components/skinned_mesh_renderer.h"
#include "engine/scene/game_object.h"

namespace qg
{

// Reuses existing data, so a second flash does not take colours from a model that is still tinted.
MaterialColorData& MaterialColorData::Of(GameObject& object)
{
    if (auto* data = object.GetComponent<MaterialColorData>())
        return *data;
    return *object.AddComponent<MaterialColorData>();
}

SkinnedMeshRenderer* MaterialColorData::ModelRenderer(const GameObject& object)
{
    return object.GetComponentInChildren<SkinnedMeshRenderer>();
}

void MaterialColorData::Awake()
{
    SkinnedMeshRenderer* renderer = ModelRenderer(*GetGameObject());
    // Without a model or material the colours keep their default values.
    if (!renderer || !renderer->SharedMaterial())
        return;
    const Material& material = *renderer->SharedMaterial();
    mainColor = material.GetColor("_Color");
    specColor = material.GetColor("_SpecColor");
    emissiveColor = material.GetColor("_Emission");
}

} // namespace qg
