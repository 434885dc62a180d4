#pragma once

#include "engine/core/color.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/scene/component.h"

#include <vector>

namespace qg
{

class MaterialColorData;
class ParticleSystem;
class SkinnedMeshRenderer;

// The visual a running buff shows on its target: the buff makes a copy of
// its template when it starts and ends it when it ends; the copy then fades
// and destroys itself.
class BuffVisualisation : public Component
{
public:
    QG_COMPONENT(BuffVisualisation)

    Ref<GameObject> target;

    virtual void StartVisualisation(GameObject& targetObject) { target = &targetObject; }
    virtual void EndVisualisation() {}

protected:
    // Plays a clip of the copy's animation part; false without one.
    bool playClip(const char* name);
    bool clipPlaying(const char* name) const;
};

// A status sign over the unit: rises, and expires before it goes.
class StatusBuffVisualisation : public BuffVisualisation
{
public:
    QG_COMPONENT(StatusBuffVisualisation)

    bool expireStarted = false;

    void StartVisualisation(GameObject& targetObject) override;
    void EndVisualisation() override;
    void Update() override;
};

// Tints the unit's model towards a colour, with particles, and back.
class EffectDotVisualisation : public BuffVisualisation
{
public:
    QG_COMPONENT(EffectDotVisualisation)

    Color materialColoration = Color::White();
    float colorTweenDuration = 0.5f;
    Color targetColor;
    Color sourceColor;
    Color curColor;
    float timeSoFar = 0.0f;
    bool ended = false;
    SkinnedMeshRenderer* skinnedRenderer = nullptr;
    bool usesParticleSystem = false;
    Ref<ParticleSystem> system;
    Ref<MaterialColorData> data;

    void StartVisualisation(GameObject& targetObject) override;
    void EndVisualisation() override;
    void Update() override;

private:
    bool findRenderer();
    void setColor(const Color& color);
};

// An enchantment on the hero's weapon, with a flash of the level's light.
class WeaponBuffVisualisation : public BuffVisualisation
{
public:
    QG_COMPONENT(WeaponBuffVisualisation)

    bool ended = false;
    std::vector<Ref<ParticleSystem>> particleSystems;
    bool changeLight = false;
    Color lightColor = Color::Black();

    void StartVisualisation(GameObject& targetObject) override;
    void EndVisualisation() override;
    void Update() override;

private:
    Routine AnimateGlobalLight();
    RoutineId flash = 0;
};

} // namespace qg
