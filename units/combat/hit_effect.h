#pragma once

#include "engine/scene/component.h"

#include <cstddef>

namespace qg
{

class GameObject;
class MaterialColorData;
class SkinnedMeshRenderer;

// Flashes the unit's model white with a red glow after a hit and returns it
// linearly to its own colours; removes itself when done.
class HitEffect : public Component
{
public:
    QG_COMPONENT(HitEffect)

    static constexpr float hitDuration = 0.3f;

    // A flash comes with nearly every hit and goes 0.3 s later: flashes live
    // in blocks set aside once and handed back, so a fight allocates nothing.
    static void* operator new(std::size_t size);
    static void operator delete(void* block, std::size_t size);

    // Restarts the object's flash, or adds one, which starts when created.
    static void Restart(GameObject& object);

    // Restarts the flash at full white.
    void Reset();

    void Start() override;
    void Update() override;

    double hitTime = 0.0;
    float process = 0.0f;
    SkinnedMeshRenderer* meshRenderer = nullptr;
    MaterialColorData* data = nullptr;

private:
    void apply();
};

} // namespace qg
