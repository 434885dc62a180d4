/*
 * Mirrors the hero's life onto the in-game GUI and into sound. A hit runs the base handling first,
 * then lights the bar's outline, swaps the portrait and stamps the time; Update swaps the portrait
 * back later. The bar is looked up afresh for each use, so the hero also works while there is no
 * GUI.
 */
#include "units/player_attackable.h"

#include "core/audio_handler.h"
#include "core/game.h"
#include "core/sound_manager.h"
#include "engine/core/time.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "ui/ingame_gui.h"
#include "units/combo_counter.h"
#include "units/interactive_object.h"
#include "units/mono_holder.h"
#include "units/sprite_picker.h"

#include <algorithm>
#include <cmath>

namespace qg
{

namespace
{
HealthBar* healthBar()
{
    IngameGui* gui = Game::IngameGui();
    return gui ? &gui->playerHealthBar : nullptr;
}

void showPortrait(const SpritePicker* picker)
{
    if (HealthBar* bar = healthBar())
        bar->changePortrait(picker ? picker->spriteName : std::string());
}
} // namespace

void PlayerAttackable::StartUnit()
{
    Attackable::StartUnit();
    comboCounter = GetGameObject()->GetComponent<ComboCounter>();
}

void PlayerAttackable::SetLife(float newValue)
{
    curLife = newValue;
    if (HealthBar* bar = healthBar())
        bar->actHealthBar();
}

bool PlayerAttackable::shouldGoToHit()
{
    // The base can refuse first; the hero's own rule only narrows its answer.
    if (!Attackable::shouldGoToHit())
        return false;
    // An attacking, dashing or casting hero is never staggered.
    const MonoHolder* holder = parts();
    // A hero without an interactive part counts as idle, so he can be staggered.
    ActionState action =
        holder->interactiveObject ? holder->interactiveObject->CurrentAction() : ActionState::Idle;
    return action == ActionState::Run || action == ActionState::Idle;
}

void PlayerAttackable::playHitAni(bool /*playHitSound*/)
{
    // Whatever the caller asks, the base gets false: hit() picks the sound itself by the life
    // left.
    Attackable::playHitAni(false);
}

void PlayerAttackable::hit(Component* source, const DamageReport& report, bool forceHit)
{
    Attackable::hit(source, report, forceHit);
    if (HealthBar* bar = healthBar())
        bar->glowHitOutline();
    showPortrait(hitIcon);
    // A second hit while the hit portrait shows restarts its time.
    hitTimestamp = Time::GameTime();
    showsHitIcon = true;
    if (comboCounter)
        comboCounter->interruptCombo(false);
    playHitSoundByLife();
}

void PlayerAttackable::playHitSoundByLife()
{
    float r = NormalizedLife();
    Vec3 position = GetTransform()->Position();
    if (AudioHandler* sounds = parts()->audioHandler)
    {
        // A share of 0.5 plays the mid sound; exactly 0.33 already falls to hi.
        SoundType type = SoundType::Player_Hit_hi;
        if (r >= 0.66f)
            type = SoundType::Player_Hit_lo;
        else if (r > 0.33f)
            type = SoundType::Player_Hit_mid;
        sounds->Play(type, position);
        return;
    }
    if (hitSounds.size() < 2)
        return;
    // From the first clip at full life to the last near death; halves round
    // to the even index.
    float a = float(hitSounds.size() - 1);
    // With four clips a is 3: full life gives index 0, half life 1.5 and so 2, no life 3. The
    // clamp catches shares outside 0 to 1.
    long index = std::lrint(a - r * a);
    index = std::clamp(index, 0L, long(hitSounds.size() - 1));
    if (SoundManager* manager = SoundManager::Instance())
        manager->PlayClip(hitSounds[size_t(index)], position, 0.8f);
}

void PlayerAttackable::Update()
{
    Attackable::Update();
    if (showsHitIcon && Time::GameTime() - hitTimestamp > hitIconDuration)
    {
        showPortrait(icon);
        showsHitIcon = false;
    }
}

} // namespace qg
