#pragma once

#include "core/helpers/pooled_object.h"
#include "engine/core/handle.h"

#include <vector>

namespace qg
{

class BuffableObject;
class Collider;
class ParticleSystem;

// A burning or freezing patch with buff definitions: it runs its buffs while
// its lifetime lasts, then stops emitting and goes (back to its pool, or
// destroyed when it has none) once its particles are gone.
class GroundEffect : public PooledObject
{
public:
    QG_COMPONENT(GroundEffect)

    void Awake() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    // Lent again: plays, burns for the template's full lifetime.
    void ToggleOn() override;
    // Back in the pool: emitters stopped, emission left on for the next use.
    void ToggleOff() override;

    float maxLifeTime = 0.0f;
    bool collideWithObjects = false;

    float SavedMaxLifeTime() const { return savedMaxLifeTime; }

private:
    bool anyParticleAlive() const;
    void setEmission(bool on);

    BuffableObject* buffableObj = nullptr;
    std::vector<Ref<ParticleSystem>> emiters;
    float savedMaxLifeTime = 0.0f;
};

} // namespace qg
