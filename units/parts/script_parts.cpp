/*
 * Tells engine parts from script parts by their runtime type, and switches an object's own parts
 * on or off together.
 */
#include "units/parts/script_parts.h"

#include "engine/anim/clip_player.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/render/components/camera.h"
#include "engine/render/components/light.h"
#include "engine/render/components/particle_system.h"
#include "engine/render/components/renderer.h"
#include "engine/scene/game_object.h"

namespace qg
{

// A class derived from one of these counts as well. Whatever is not listed passes for a script
// part, so a new kind of engine part has to be added here.
bool IsEnginePart(const Component& part)
{
    return dynamic_cast<const Collider*>(&part) || dynamic_cast<const AudioSource*>(&part) ||
           dynamic_cast<const Renderer*>(&part) || dynamic_cast<const ParticleSystem*>(&part) ||
           dynamic_cast<const Light*>(&part) || dynamic_cast<const ClipPlayer*>(&part) ||
           dynamic_cast<const Camera*>(&part);
}

void SetOwnPartsEnabled(GameObject& object, bool enabled, const Component* keep)
{
    // Parts on child objects are not touched. With a null keep, only renderers are spared.
    for (const auto& part : object.Components())
        if (part.get() != keep && !dynamic_cast<const Renderer*>(part.get()))
            part->SetEnabled(enabled);
}

} // namespace qg
