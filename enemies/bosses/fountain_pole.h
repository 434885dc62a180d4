#pragma once

#include "engine/core/color.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/scene/component.h"

#include <string>

namespace qg
{

class Collectable;
class ParticleSystem;

// A pole by the magic fountain: once its thorn plant dies it offers a life
// pick-up, and a new one respawnTime game seconds after each is taken; its
// lamp brightens from dark to its own colour while it waits.
class FountainPole : public Component
{
public:
    QG_COMPONENT(FountainPole)

    static constexpr float respawnTime = 40.0f;

    std::string lifePrefab;
    Ref<ParticleSystem> lampEffect;
    Ref<ParticleSystem> lifeEffect;

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void RemapReferences(const ObjectMap& map) override;

    void SpawnLife();
    void CollectLife(Collectable& pickUp);

    bool IsWaiting() const { return isWaiting; }
    const Color& StartColor() const { return startColor; }

private:
    Routine respawnLater();
    void leavePickUp();

    float spawnedTime = 0.0f;
    bool isWaiting = false;
    Color startColor;
    Ref<Collectable> offered;
    HandlerId pickUpHandler = 0;
};

} // namespace qg
