/*
 * Steers a homing orb by one clock, curLifeTime: up to maxLifeTime the orb turns after the hero's
 * chest, beyond it the orb flies on, fades and is at last switched off. init starts the clock and
 * updatePosition moves it on. Running out of time and striking a unit both set the clock to
 * maxLifeTime and call beginFade, so either end gets the same time to die away. The collider
 * serves as the homing switch too: once it is off, the heading stays as it is.
 */
#include "enemies/bosses/shaman_boss_projectile.h"

#include "core/context/scope.h"
#include "core/helpers/asset_library.h"
#include "core/sound/sound_fader.h"
#include "core/sound/sound_manager.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/render/components/particle_system.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

#include <algorithm>
#include <cmath>

namespace qg
{

namespace
{
constexpr float CHEST_HEIGHT = 1.0f;
constexpr float FIRST_TURN = 1.0f; // radians, when fired
constexpr float HIT_PARTICLE_SPEED = 3.0f;

// The vector turned towards the target direction by at most maxRadians,
// its length kept.
Vec3 rotateTowards(const Vec3& current, const Vec3& target, float maxRadians)
{
    float length = glm::length(current);
    // A zero vector has no direction, and dividing by its length would give NaN.
    if (length <= 0.0f || glm::length(target) <= 0.0f)
        return current;
    Vec3 from = current / length;
    Vec3 to = glm::normalize(target);
    // Rounding can push the dot product of two unit vectors just past 1, where acos returns NaN.
    float angle = std::acos(std::clamp(glm::dot(from, to), -1.0f, 1.0f));
    if (angle <= maxRadians || angle <= 1e-6f)
        return to * length;
    Vec3 axis = glm::cross(from, to);
    // Opposite vectors have a zero cross product that cannot be normalized, so the turn goes round
    // the vertical axis.
    if (glm::length(axis) < 1e-6f)
        axis = Vec3(0.0f, 1.0f, 0.0f);
    return glm::angleAxis(maxRadians, glm::normalize(axis)) * from * length;
}
} // namespace

void ShamanBossProjectile::Awake()
{
    float longest = 0.0f;
    for (ParticleSystem* fx : GetGameObject()->GetComponentsInChildren<ParticleSystem>(true))
    {
        particleSystems.emplace_back(fx);
        particleAlphas.push_back(fx->startColor.a);
        longest = std::max(longest, fx->duration);
    }
    // Leaves room for the longest effect and the fade: with a longest duration of 2 s and the
    // default fade of 1 s, the orb is switched off once the clock passes 4 + 3 = 7 s.
    maxFadeTime = longest + fadeDur;
}

Vec3 ShamanBossProjectile::chestPoint() const
{
    return heroPosition() + Vec3(0.0f, CHEST_HEIGHT, 0.0f);
}

bool ShamanBossProjectile::colliderOn() const
{
    Collider* collider = GetGameObject()->GetComponent<Collider>();
    return collider && collider->Enabled();
}

void ShamanBossProjectile::init()
{
    curLifeTime = 0.0f;
    fadeOut = false;
    opacity = 1.0f;
    setColliderEnabled(true);
    if (soundFX != SoundEffectClip::NONE)
    {
        // Made on the first flight; a later one that finds it still referenced just fades it up.
        if (!sound)
            if (SoundManager* sounds = ScopeOf(*this).Find<SoundManager>().Get())
                if (SoundFader* made = sounds->CreateSound(soundFX, GetTransform()))
                {
                    sound = made;
                    made->Play(true);
                }
        if (SoundFader* s = sound.Get())
            s->FadeTo(1.0f, 0.5f);
    }
    direction = rotateTowards(direction, chestPoint() - trans->Position(), FIRST_TURN);
}

void ShamanBossProjectile::updatePosition()
{
    if (curLifeTime >= maxLifeTime && !fadeOut)
        Deactivate();
    if (curLifeTime > maxLifeTime + maxFadeTime)
    {
        SetIsActivated(false);
        return;
    }
    float dt = Time::DeltaTime();
    curLifeTime += dt;
    // followingDamp is a rate: at 1.5 and a 0.02 s frame the heading turns by at most 0.03
    // radians.
    if (colliderOn())
        direction = rotateTowards(direction, chestPoint() - trans->Position(), followingDamp * dt);
    trans->SetPosition(trans->Position() + direction * speed * dt);
    if (glm::length(direction) > 0.0f)
        trans->SetRotation(LookRotation(direction));
    if (fadeOut)
        opacity = std::max(opacity - dt / std::max(fadeDur, 1e-4f), 0.0f);
    // Scaled from the alphas stored in Awake under the same index; scaling the current alpha would
    // compound the fade frame by frame.
    for (size_t i = 0; i < particleSystems.size(); ++i)
        if (ParticleSystem* fx = particleSystems[i].Get())
            fx->startColor.a = particleAlphas[i] * opacity;
}

void ShamanBossProjectile::beginFade()
{
    fadeOut = true;
    if (SoundFader* s = sound.Get())
        s->FadeTo(0.0f, fadeDur);
}

void ShamanBossProjectile::Deactivate()
{
    setColliderEnabled(false);
    beginFade();
    curLifeTime = maxLifeTime;
}

void ShamanBossProjectile::HandleHitUnit()
{
    if (!impactFX.empty())
        if (AssetLibrary* library = AssetLibrary::Current())
            library->GetPrefabFromPool(impactFX, GetTransform()->Position());
    setColliderEnabled(false);
    curLifeTime = maxLifeTime;
    for (const Ref<ParticleSystem>& ref : particleSystems)
        if (ParticleSystem* fx = ref.Get())
            fx->startSpeed = HIT_PARTICLE_SPEED;
    beginFade();
    for (const Ref<ParticleSystem>& ref : particleSystems)
        if (ParticleSystem* fx = ref.Get())
            fx->Stop();
    hideMeshes();
}

void ShamanBossProjectile::hideMeshes()
{
    for (MeshRenderer* mesh : GetGameObject()->GetComponentsInChildren<MeshRenderer>(true))
        mesh->SetEnabled(false);
}

void ShamanBossProjectile::Activate(bool nowActive)
{
    setColliderEnabled(nowActive);
    for (const Ref<ParticleSystem>& ref : particleSystems)
        if (ParticleSystem* fx = ref.Get())
        {
            if (nowActive)
                fx->Play();
            else
                fx->Stop();
        }
    hideMeshes();
}

} // namespace qg
