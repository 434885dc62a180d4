/*
 * Start checks that the model has an outline colour and notes it as the start of the fade; Update
 * then moves its alpha towards 0 and removes the component at the end.
 */
#include "units/combat/die_silhouette_effect.h"

#include "engine/core/time.h"
#include "engine/render/resources/material.h"
#include "engine/render/components/skinned_mesh_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "units/combat/material_color_data.h"

#include <algorithm>

namespace qg
{

namespace
{
constexpr const char* outline = "_OutlineColor";
}

void DieSilhouetteEffect::Start()
{
    meshRenderer = MaterialColorData::ModelRenderer(*GetGameObject());
    if (!meshRenderer || !meshRenderer->SharedMaterial() ||
        !meshRenderer->SharedMaterial()->HasProperty(outline))
    {
        // Update takes the null renderer as the sign to do nothing until the removal takes effect.
        meshRenderer = nullptr;
        Destroy(this);
        return;
    }
    initColor = meshRenderer->SharedMaterial()->GetColor(outline);
    targetColor = initColor.WithAlpha(0.0f);
}

void DieSilhouetteEffect::Update()
{
    if (!meshRenderer)
        return;
    // Adds up frame times; the cap makes the last step land exactly on the transparent colour.
    process = std::min(1.0f, process + Time::DeltaTime() / dieDuration);
    meshRenderer->GetMaterial()->SetColor(outline, Color::Lerp(initColor, targetColor, process));
    if (process >= 1.0f)
        Destroy(this);
}

} // namespace qg
