#pragma once

#include "core/helpers/pooled_object.h"
#include "engine/core/handle.h"

#include <vector>

namespace qg
{

class ParticleSystem;

// A pooled effect that goes back to its pool once all its particles have
// died out, checked every CHECK_EVERY_NTH_FRAME frames.
class ParticlesPooledObject : public PooledObject
{
public:
    QG_COMPONENT(ParticlesPooledObject)
    static constexpr int CHECK_EVERY_NTH_FRAME = 5;

    void Awake() override { Setup(); }
    void Update() override { CheckParticles(); }

    // Once when the object is made: collects the particle systems of the
    // object and its children, then toggles on.
    virtual void Setup();
    // Every frame: returns the effect when none of its systems is alive.
    virtual void CheckParticles();
    // Also restarts the collected particle systems.
    void ToggleOn() override;

protected:
    std::vector<Ref<ParticleSystem>> particleSystems;
};

} // namespace qg
