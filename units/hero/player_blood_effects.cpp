/*
 * Puts blood on struck enemies when a random roll against the hero's combo blood chance allows it.
 * Both entry points first ask rollChance, where a negative result means no blood, then pick a
 * random turn about the vertical axis and place templates found through the current AssetLibrary.
 * A light hit parents its effect to the target, while a splash and its decal stay unparented. A
 * missing library, template or world yields no object, but the sound still plays.
 */
#include "units/hero/player_blood_effects.h"

#include "core/helpers/asset_library.h"
#include "core/sound/audio_handler.h"
#include "engine/core/random.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "units/combat/attackable.h"
#include "units/combat/combo_counter.h"
#include "units/services/enemy_services.h"

namespace qg
{

void PlayerBloodEffects::Awake()
{
    if (!audioHandler)
        audioHandler = GetGameObject()->GetComponent<AudioHandler>();
}

float PlayerBloodEffects::rollChance(const Attackable& target) const
{
    // Targets without an EnemyRoot return before the roll, so they draw nothing from the global
    // generator.
    if (!target.GetGameObject()->GetComponent<EnemyRoot>())
        return -1.0f;
    const ComboCounter* combo = GetGameObject()->GetComponent<ComboCounter>();
    float p = combo ? combo->GetRageBloodChance() : 0.0f;
    // The dice may show 1 itself: a certain chance bleeds every time.
    float roll = Random::Global().Value();
    // With a chance of 0.3, a roll of 0.2 returns 0.3 and a roll of 0.5 returns -1.
    return p >= 1.0f || p > roll ? p : -1.0f;
}

GameObject* PlayerBloodEffects::spawn(const std::string& path, const Vec3& at, const Quat& rotation,
                                      Transform* parent) const
{
    AssetLibrary* library = AssetLibrary::Current();
    World* world = GetGameObject()->GetWorld();
    GameObject* original = library && !path.empty() ? library->Find(path, "") : nullptr;
    return original && world ? world->Instantiate(*original, at, rotation, parent) : nullptr;
}

void PlayerBloodEffects::spawnRandom(const std::vector<std::string>& paths, const Vec3& at,
                                     const Quat& rotation, Transform* parent)
{
    // An empty list is skipped before the draw, since there would be no index to pick.
    if (!paths.empty())
        spawn(paths[size_t(effectDice.Range(0, int(paths.size())))], at, rotation, parent);
}

void PlayerBloodEffects::BasicFX(Attackable& target)
{
    if (rollChance(target) < 0.0f)
        return;
    Quat rotation = EulerRotation(Vec3(0.0f, Random::Global().Value() * 360.0f, 0.0f));
    Transform* on = target.GetTransform();
    Vec3 at = on->Position();
    spawnRandom(basicFX, at, rotation, on);
    spawn(bloodDropFX, at, rotation, nullptr);
    if (audioHandler)
        audioHandler->Play(SoundType::Blood_light, at);
}

void PlayerBloodEffects::SplashFX(Attackable& target)
{
    float p = rollChance(target);
    if (p < 0.0f)
        return;
    Quat rotation = EulerRotation(Vec3(0.0f, Random::Global().Value() * 360.0f, 0.0f));
    Vec3 at = target.GetTransform()->Position();
    // Life must be exactly zero and the chance exactly 1; a kill at 0.8 shows the ordinary splash.
    bool fatal = target.CurLife() == 0.0f && p == 1.0f;
    spawnRandom(fatal ? fatalFX : splashFX, at, rotation, nullptr);
    if (audioHandler)
        audioHandler->Play(fatal ? SoundType::Blood_fatal : SoundType::Blood_heavy, at);
    spawn(decalFX, at, rotation, nullptr);
}

} // namespace qg
