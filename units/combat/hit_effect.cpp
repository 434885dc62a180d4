/*
 * Restart either rewinds a flash that is still running or adds a new component. Start fetches the
 * model's resting colours, and Update blends from the flash colours back to them by the game time
 * since the last hit. Memory for the component comes from a locked free list, with the heap as
 * fallback.
 */
#include "units/combat/hit_effect.h"

#include "engine/core/time.h"
#include "engine/render/components/skinned_mesh_renderer.h"
#include "engine/render/resources/material.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "units/combat/material_color_data.h"

#include <algorithm>
#include <cstddef>
#include <mutex>
#include <new>
#include <vector>

namespace qg
{

namespace
{
constexpr Color white(1.0f, 1.0f, 1.0f, 1.0f);
constexpr Color red(1.0f, 0.0f, 0.0f, 1.0f);

// Flashes live in blocks set aside at the first one, enough for every unit of
// a crowded fight to flash at once; past that they come from the heap. Kept
// for the program's life.
constexpr size_t RESERVED_FLASHES = 256;
struct FreeFlashes
{
    std::mutex lock;
    std::vector<void*> blocks;
};
FreeFlashes& freeFlashes()
{
    // Created on first use and never deleted, so a flash destroyed late in program shutdown can
    // still hand its block back.
    static FreeFlashes* free = []
    {
        auto* flashes = new FreeFlashes();
        flashes->blocks.reserve(RESERVED_FLASHES);
        auto* slab = static_cast<std::byte*>(::operator new(RESERVED_FLASHES * sizeof(HitEffect)));
        // Pushed from last to first, so taking from the back hands out the lowest addresses first.
        for (size_t i = RESERVED_FLASHES; i-- > 0;)
            flashes->blocks.push_back(slab + i * sizeof(HitEffect));
        return flashes;
    }();
    return *free;
}
} // namespace

void* HitEffect::operator new(std::size_t size)
{
    // The blocks fit exactly one HitEffect; another size, such as that of a derived class, goes to
    // the heap, and operator delete makes the same test.
    if (size == sizeof(HitEffect))
    {
        FreeFlashes& free = freeFlashes();
        std::lock_guard guard(free.lock);
        if (!free.blocks.empty())
        {
            void* block = free.blocks.back();
            free.blocks.pop_back();
            return block;
        }
    }
    return ::operator new(size);
}

void HitEffect::operator delete(void* block, std::size_t size)
{
    if (!block)
        return;
    if (size == sizeof(HitEffect))
    {
        FreeFlashes& free = freeFlashes();
        std::lock_guard guard(free.lock);
        // Blocks that came from the heap join the list too, so it can grow past the initial
        // reserve.
        free.blocks.push_back(block);
        return;
    }
    ::operator delete(block);
}

void HitEffect::Restart(GameObject& object)
{
    if (auto* effect = object.GetComponent<HitEffect>())
        effect->Reset();
    else
        object.AddComponent<HitEffect>();
}

void HitEffect::Reset()
{
    hitTime = Time::GameTime();
}

void HitEffect::Start()
{
    data = &MaterialColorData::Of(*GetGameObject());
    hitTime = Time::GameTime();
    meshRenderer = MaterialColorData::ModelRenderer(*GetGameObject());
    if (data->BlockColorChange())
    {
        // Gone at the end of the frame: no colour of it is shown.
        data = nullptr;
        Destroy(this);
    }
}

void HitEffect::Update()
{
    if (!data)
        return;
    // 0.15 s after the hit this is 0.5, half way between flash and resting colours.
    process = std::clamp(static_cast<float>((Time::GameTime() - hitTime) / hitDuration), 0.0f, 1.0f);
    apply();
    // Tested after apply, so the last write has a glow of 0 and leaves the model in its own
    // colours.
    if (process >= 1.0f)
        Destroy(this);
}

void HitEffect::apply()
{
    if (!meshRenderer || !meshRenderer->SharedMaterial())
        return;
    Material& material = *meshRenderer->GetMaterial();
    const float glow = 1.0f - process;
    material.SetColor("_Color", Color::Lerp(data->MainColor(), white, glow));
    material.SetColor("_Emission", Color::Lerp(data->EmissiveColor(), red, glow));
}

} // namespace qg
