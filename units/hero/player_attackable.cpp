/*
 * Keeps the hero's life display in step with what happens to him: the life value moves the bar,
 * and a hit glows the outline, swaps the portrait, breaks the combo and plays a sound. The hit
 * first runs through the base class, and the sound is picked last from the life share. The time of
 * the hit and a flag are the state shared with the frame update, which puts the normal portrait
 * back. The bar is looked up on each use and may be absent.
 */
#include "units/hero/player_attackable.h"

#include "core/context/scope.h"
#include "core/sound/audio_handler.h"
#include "core/sound/sound_manager.h"
#include "engine/core/time.h"
#include "engine/scene/game_object.h"
#include "engine/scene/object_map.h"
#include "engine/scene/transform.h"
#include "units/combat/combo_counter.h"
#include "units/parts/interactive_object.h"
#include "units/parts/mono_holder.h"
#include "units/parts/sprite_picker.h"
#include "units/services/ui_services.h"

#include <algorithm>
#include <cmath>

namespace qg
{

namespace
{
HeroHealthBar* healthBar(const Component& part)
{
    auto gui = ScopeOf(part).Find<LevelDisplay>();
    return gui ? &gui->PlayerHealthBar() : nullptr;
}

// An unset picker passes an empty sprite name; the call is not skipped.
void showPortrait(const Component& part, const Ref<SpritePicker>& picker)
{
    if (HeroHealthBar* bar = healthBar(part))
        bar->changePortrait(picker ? picker->spriteName : std::string());
}
} // namespace

void PlayerAttackable::StartUnit()
{
    Attackable::StartUnit();
    comboCounter = GetGameObject()->GetComponent<ComboCounter>();
}

// The value is stored before the bar is told, because actHealthBar gets no value of its own.
void PlayerAttackable::SetLife(float newValue)
{
    curLife = newValue;
    if (HeroHealthBar* bar = healthBar(*this))
        bar->actHealthBar();
}

bool PlayerAttackable::shouldGoToHit()
{
    if (!Attackable::shouldGoToHit())
        return false;
    // An attacking, dashing or casting hero is never staggered.
    const MonoHolder* holder = parts();
    // Without an interactive object the hero counts as idle, so he can still be staggered.
    ActionState action =
        holder->interactiveObject ? holder->interactiveObject->CurrentAction() : ActionState::Idle;
    return action == ActionState::Run || action == ActionState::Idle;
}

// The base is told to play no sound, since hit() plays one chosen by life.
void PlayerAttackable::playHitAni(bool /*playHitSound*/)
{
    Attackable::playHitAni(false);
}

void PlayerAttackable::hit(Component* source, const DamageReport& report, bool forceHit)
{
    Attackable::hit(source, report, forceHit);
    if (HeroHealthBar* bar = healthBar(*this))
        bar->glowHitOutline();
    showPortrait(*this, hitIcon);
    // A further hit while the icon shows restarts its time.
    hitTimestamp = Time::GameTime();
    showsHitIcon = true;
    if (comboCounter)
        comboCounter->interruptCombo(false);
    playHitSoundByLife();
}

// The bounds belong to the outer bands: 0.66 gives lo, 0.5 gives mid, 0.33 gives hi.
SoundType PlayerAttackable::HitSoundByLife(float normalizedLife)
{
    if (normalizedLife >= 0.66f)
        return SoundType::Player_Hit_lo;
    if (normalizedLife > 0.33f)
        return SoundType::Player_Hit_mid;
    return SoundType::Player_Hit_hi;
}

// With 3 clips, life 1 gives 2 - 2 = 0, life 0.5 gives 1 and life 0 gives 2. The clamp keeps life
// outside 0 to 1 within the list.
size_t PlayerAttackable::HitClipByLife(float normalizedLife, size_t count)
{
    if (count == 0)
        return 0;
    // Halves round to the even index.
    float a = float(count - 1);
    long index = std::lrint(a - normalizedLife * a);
    return size_t(std::clamp(index, 0L, long(count - 1)));
}

void PlayerAttackable::playHitSoundByLife()
{
    float r = NormalizedLife();
    Vec3 position = GetTransform()->Position();
    // The unit's own sound set comes first. The clip list is used only without one, and only when
    // it holds at least two clips.
    if (AudioHandler* sounds = parts()->audioHandler.Get())
        sounds->Play(HitSoundByLife(r), position);
    else if (SoundManager* manager = hitSounds.size() < 2 ? nullptr : SoundManager::Instance())
        manager->PlayClip(hitSounds[HitClipByLife(r, hitSounds.size())], position, 0.8f);
}

void PlayerAttackable::RemapReferences(const ObjectMap& map)
{
    Attackable::RemapReferences(map);
    map.Remap(hitIcon);
    map.Remap(comboCounter);
}

void PlayerAttackable::Update()
{
    Attackable::Update();
    if (showsHitIcon && Time::GameTime() - hitTimestamp > hitIconDuration)
    {
        // Clearing the flag makes this swap happen once per hit, not every frame.
        showPortrait(*this, icon);
        showsHitIcon = false;
    }
}

} // namespace qg
