/*
 * Frees a captive dwarf: Start looks up the name of its salvation clip, Salvation spawns the
 * effect and plays that clip slowly, and StopFx later stops the effect's particles. Start has to
 * run first, since Salvation plays no clip while the name is empty.
 */
#include "enemies/darkmage/dark_mage_dwarf.h"

#include "core/helpers/asset_library.h"
#include "engine/anim/clip_player.h"
#include "engine/core/log.h"
#include "engine/render/components/particle_system.h"
#include "engine/scene/game_object.h"
#include "engine/scene/object_map.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"

#include <string_view>

namespace qg
{

namespace
{
constexpr std::string_view SALVATION_SUFFIX = "_salvation";
}

void DarkMageDwarf::Start()
{
    if (!ani)
        ani = GetGameObject()->GetComponentInChildren<ClipPlayer>();
    // If several clips end with the suffix, the last one in the list wins.
    if (ClipPlayer* clips = ani.Get())
        for (const ClipState& clip : clips->Clips())
            if (std::string_view(clip.Name()).ends_with(SALVATION_SUFFIX))
                salvationClipName = clip.Name();
    if (salvationClipName.empty())
        LogError("No salvation Clip found on " + GetGameObject()->Name());
}

void DarkMageDwarf::Salvation()
{
    const GameObject* effect = AssetLibrary::TemplateAt(salvationFX);
    if (World* world = GetGameObject()->GetWorld(); world && effect)
        fx.Reset(world->Instantiate(*effect, GetTransform()->Position(), Quat(1.0f, 0.0f, 0.0f, 0.0f)));
    ClipPlayer* clips = ani.Get();
    ClipState* clip = clips && !salvationClipName.empty() ? clips->GetState(salvationClipName) : nullptr;
    // The effect has been spawned by now, so a dwarf without the clip still shows it.
    if (!clip)
        return;
    // At a speed of 0.2 a clip of 2 s takes 10 s.
    clip->SetSpeed(SALVATION_CLIP_SPEED);
    clip->SetWrapMode(WrapMode::Once);
    clips->Play(salvationClipName);
}

void DarkMageDwarf::StopFx()
{
    // Only the particle systems stop; the effect object stays in the world.
    if (GameObject* effect = fx.Get())
        for (ParticleSystem* system : effect->GetComponentsInChildren<ParticleSystem>(true))
            system->Stop();
}

void DarkMageDwarf::RemapReferences(const ObjectMap& map)
{
    map.Remap(ani);
    map.Remap(fx);
}

} // namespace qg
