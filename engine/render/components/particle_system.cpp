#include "engine/render/components/particle_system.h"

#include "engine/core/time.h"
#include "engine/render/resources/material.h"
#include "engine/render/gpu/quality_settings.h"
#include "engine/render/gpu/texture.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

#include <algorithm>
#include <cmath>

namespace qg
{

namespace
{
uint64_t nextSeed = 0x5eed;

std::shared_ptr<Texture> softDot()
{
    static std::shared_ptr<Texture> dot = []
    {
        const int n = 32;
        auto t = std::make_shared<Texture>(n, n, Color::Clear());
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x)
            {
                float dx = (float(x) + 0.5f) / n * 2.0f - 1.0f, dy = (float(y) + 0.5f) / n * 2.0f - 1.0f;
                float a = std::clamp(1.0f - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
                t->SetPixel(x, y, Color(1, 1, 1, a * a * (3.0f - 2.0f * a)));
            }
        t->SetName("Particles/SoftDot");
        t->SetWrap(TextureWrap::Clamp);
        t->Apply();
        return t;
    }();
    return dot;
}
} // namespace

ParticleSystem::ParticleSystem() : random(nextSeed++) {}

ParticleSystem::ParticleSystem(const ParticleSystem& o)
    : Component(o), duration(o.duration), looping(o.looping), playOnAwake(o.playOnAwake),
      startLifetime(o.startLifetime), startSpeed(o.startSpeed), startSize(o.startSize),
      startColor(o.startColor), gravityModifier(o.gravityModifier), maxParticles(o.maxParticles),
      emissionEnabled(o.emissionEnabled), rateOverTime(o.rateOverTime), bursts(o.bursts), shape(o.shape),
      shapeRadius(o.shapeRadius), coneAngle(o.coneAngle),
      velocityOverLifetimeEnabled(o.velocityOverLifetimeEnabled),
      velocityOverLifetime(o.velocityOverLifetime), fadeOut(o.fadeOut), material(o.material),
      random(nextSeed++)
{
}

void ParticleSystem::Start()
{
    if (playOnAwake)
        Play(false);
}

template <class F> void ParticleSystem::forTree(bool withChildren, F f)
{
    if (!withChildren || !GetGameObject())
    {
        f(*this);
        return;
    }
    for (ParticleSystem* p : GetGameObject()->GetComponentsInChildren<ParticleSystem>(true))
        f(*p);
}

void ParticleSystem::Play(bool withChildren)
{
    forTree(withChildren,
            [](ParticleSystem& p)
            {
                if (!p.playing)
                {
                    p.time = 0.0f;
                    p.nextBurst = 0;
                    p.emitCarry = 0.0f;
                }
                p.playing = true;
            });
}

void ParticleSystem::Stop(bool withChildren)
{
    forTree(withChildren, [](ParticleSystem& p) { p.playing = false; });
}

void ParticleSystem::Clear(bool withChildren)
{
    forTree(withChildren, [](ParticleSystem& p) { p.particles.clear(); });
}

bool ParticleSystem::IsAlive(bool withChildren) const
{
    if (playing || !particles.empty())
        return true;
    if (!withChildren || !GetGameObject())
        return false;
    for (ParticleSystem* p : GetGameObject()->GetComponentsInChildren<ParticleSystem>(true))
        if (p->playing || !p->particles.empty())
            return true;
    return false;
}

int ParticleSystem::particleCap() const
{
    return std::max(0, std::min(maxParticles, QualitySettings::Current().maxParticles));
}

void ParticleSystem::emitOne()
{
    if (int(particles.size()) >= particleCap())
        return;
    Particle p;
    Vec3 localPos(0.0f), localDir(0.0f, 0.0f, 1.0f);
    switch (shape)
    {
    case ParticleShape::Point:
        localDir = random.OnUnitSphere();
        break;
    case ParticleShape::Sphere:
        localPos = random.InsideUnitSphere() * shapeRadius;
        localDir = glm::length(localPos) > 1e-6f ? glm::normalize(localPos) : random.OnUnitSphere();
        break;
    case ParticleShape::Cone:
    {
        Vec2 disc = random.InsideUnitCircle();
        localPos = Vec3(disc * shapeRadius, 0.0f);
        // Spread grows towards the rim of the disc, as a cone's side does.
        float spread = std::tan(std::clamp(coneAngle, 0.0f, 89.0f) * Deg2Rad);
        localDir = glm::normalize(Vec3(disc * spread, 1.0f));
        break;
    }
    }
    const Transform* t = GetTransform();
    p.position = t ? t->TransformPoint(localPos) : localPos;
    p.velocity = (t ? t->TransformDirection(localDir) : localDir) * startSpeed;
    p.color = startColor;
    p.size = startSize;
    p.lifetime = std::max(1e-3f, startLifetime);
    particles.push_back(p);
}

void ParticleSystem::Emit(int count)
{
    for (int i = 0; i < count; ++i)
        emitOne();
}

void ParticleSystem::Update()
{
    Simulate(qg::Time::DeltaTime());
}

void ParticleSystem::Simulate(float dt)
{
    if (dt <= 0.0f)
        return;
    // Age and move the live particles first, so that new ones start fresh.
    Vec3 gravity(0.0f, -9.81f * gravityModifier, 0.0f);
    Vec3 extra = velocityOverLifetimeEnabled ? velocityOverLifetime : Vec3(0.0f);
    for (Particle& p : particles)
    {
        p.age += dt;
        p.velocity += gravity * dt;
        p.position += (p.velocity + extra) * dt;
    }
    particles.erase(std::remove_if(particles.begin(), particles.end(),
                                   [](const Particle& p) { return p.age >= p.lifetime; }),
                    particles.end());
    if (!playing)
        return;

    float remaining = dt;
    while (remaining > 0.0f && playing)
    {
        float step = std::min(remaining, std::max(0.0f, duration - time));
        if (duration <= 0.0f)
            step = remaining;
        float from = time;
        time += step;
        remaining -= step;
        if (emissionEnabled)
        {
            emitCarry += rateOverTime * step;
            int n = int(emitCarry);
            emitCarry -= float(n);
            Emit(n);
            while (nextBurst < bursts.size() && bursts[nextBurst].time <= time)
            {
                if (bursts[nextBurst].time >= from)
                    Emit(bursts[nextBurst].count);
                ++nextBurst;
            }
        }
        if (duration > 0.0f && time >= duration)
        {
            if (looping)
            {
                time = 0.0f;
                nextBurst = 0;
            }
            else
                playing = false;
        }
        if (duration <= 0.0f)
            break;
    }
}

std::shared_ptr<Material> ParticleSystem::DrawMaterial()
{
    if (!material)
    {
        static std::shared_ptr<Material> fallback = []
        {
            auto m = Material::Create("Particles/Alpha Blended");
            m->SetMainTexture(softDot());
            return m;
        }();
        return fallback;
    }
    return material;
}

} // namespace qg
