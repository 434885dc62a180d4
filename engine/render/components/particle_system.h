#pragma once

#include "engine/core/color.h"
#include "engine/core/maths.h"
#include "engine/core/random.h"
#include "engine/render/components/active_list.h"
#include "engine/scene/component.h"

#include <memory>
#include <vector>

namespace qg
{

class Material;

enum class ParticleShape
{
    Point,
    Sphere, // from inside a sphere of shapeRadius, outwards
    Cone    // from a disc of shapeRadius, along forward, spread by coneAngle
};

struct Particle
{
    Vec3 position{0.0f};
    Vec3 velocity{0.0f};
    Color color = Color::White();
    float size = 1.0f;
    float age = 0.0f;
    float lifetime = 1.0f;
};

// Particles simulated on the CPU in world space and drawn as billboards
// facing the camera. A system plays for its duration (again and again when
// looping), emitting rateOverTime particles a second while emission is on;
// Stop ends emitting and lets the live particles run out, Clear removes them.
// Simulation draws from the system's own generator, never the game's.
class ParticleSystem : public Component
{
public:
    QG_COMPONENT(ParticleSystem)
    ParticleSystem();
    ParticleSystem(const ParticleSystem& other);

    // Main settings.
    float duration = 5.0f;
    bool looping = true;
    bool playOnAwake = true; // starts playing before its first update
    float startLifetime = 5.0f;
    float startSpeed = 5.0f;
    float startSize = 1.0f;
    Color startColor = Color::White();
    float gravityModifier = 0.0f;
    int maxParticles = 1000;
    // Emission.
    bool emissionEnabled = true;
    float rateOverTime = 10.0f;
    struct Burst
    {
        float time;
        int count;
    };
    std::vector<Burst> bursts;
    // Shape.
    ParticleShape shape = ParticleShape::Cone;
    float shapeRadius = 1.0f;
    float coneAngle = 25.0f;
    // Constant velocity added over the whole lifetime (world space).
    bool velocityOverLifetimeEnabled = false;
    Vec3 velocityOverLifetime{0.0f};
    // Alpha falls to zero over each particle's life.
    bool fadeOut = false;
    // Drawn with this material ("Particles/Alpha Blended" with a soft dot
    // when none is set).
    std::shared_ptr<Material> material;

    void Start() override;
    void OnEnable() override { active.Join(); }
    void OnDisable() override { active.Leave(); }
    void Update() override;

    // withChildren: also the systems below this object.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true);
    void Clear(bool withChildren = true);
    // Playing or with live particles.
    bool IsAlive(bool withChildren = true) const;
    bool IsPlaying() const { return playing; }
    bool IsEmitting() const { return playing && emissionEnabled; }
    int ParticleCount() const { return int(particles.size()); }
    void Emit(int count);
    void Simulate(float seconds);
    float Time() const { return time; }

    const std::vector<Particle>& Particles() const { return particles; }
    std::shared_ptr<Material> DrawMaterial();

    static const std::vector<ParticleSystem*>& AllSystems() { return ActiveList<ParticleSystem>::Items(); }

private:
    template <class F> void forTree(bool withChildren, F f);
    void emitOne();
    int particleCap() const;

    std::vector<Particle> particles;
    float time = 0.0f;
    float emitCarry = 0.0f;
    size_t nextBurst = 0;
    bool playing = false;
    Random random;
    ActiveList<ParticleSystem> active{this};
};

} // namespace qg
