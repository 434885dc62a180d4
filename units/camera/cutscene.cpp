/*
 * Prepares the scene for a cutscene and restores the fog when it stops. Play saves the fog end
 * before raising it, and Stop puts it back and raises OnFinish, which tells the owner that the
 * cutscene is over.
 */
#include "units/camera/cutscene.h"

#include "core/screens/screen_fader.h"

#include "core/context/scope.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/render/components/skinned_mesh_renderer.h"
#include "engine/render/gpu/render_settings.h"
#include "engine/render/resources/material.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

#include <algorithm>

namespace qg
{

namespace
{
constexpr const char* OUTLINED = "Outlined/Silhouetted Diffuse";
constexpr const char* OUTLINE_COLOR = "_OutlineColor";

void clearOutline(Renderer& renderer)
{
    const auto& shared = renderer.SharedMaterial();
    if (!shared || shared->GetShader().Name() != OUTLINED)
        return;
    Color outline = shared->GetColor(OUTLINE_COLOR);
    // A material whose outline is already transparent is left alone, so GetMaterial is called only
    // where there is something to change.
    if (outline.a > 0.0f)
        renderer.GetMaterial()->SetColor(OUTLINE_COLOR, outline.WithAlpha(0.0f));
}
} // namespace

ScreenFader* Cutscene::fade() const
{
    return fader ? fader : ScopeOf(*this).Find<ScreenFader>().Get();
}

void Cutscene::raiseFog()
{
    RenderSettings& settings = RenderSettings::Current();
    fogEndDist = settings.fogEndDistance;
    // The fog end is only ever raised: 60 becomes 120, while 200 stays.
    settings.fogEndDistance = std::max(settings.fogEndDistance, MIN_FOG_END);
}

void Cutscene::Play()
{
    isPlaying = true;
    raiseFog();
    if (World* world = GetGameObject()->GetWorld())
    {
        for (MeshRenderer* r : world->FindObjectsOfType<MeshRenderer>())
            clearOutline(*r);
        for (SkinnedMeshRenderer* r : world->FindObjectsOfType<SkinnedMeshRenderer>())
            clearOutline(*r);
    }
    if (ScreenFader* f = fade())
        f->FadeIn(0.5f);
}

void Cutscene::Stop()
{
    // Without a Play before it, fogEndDist holds no saved value and must not be written back.
    // OnFinish is raised in either case, after isPlaying is cleared.
    if (isPlaying)
    {
        RenderSettings::Current().fogEndDistance = fogEndDist;
        isPlaying = false;
    }
    OnFinish.Raise();
}

Routine Cutscene::Wait(float timeout)
{
    co_await WaitForSeconds{timeout};
    if (ScreenFader* f = fade())
        f->FadeOut(1.0f);
    // This wait matches the fade's length, so the cutscene stops once the screen is dark.
    co_await WaitForSeconds{1.0f};
    Stop();
}

} // namespace qg
