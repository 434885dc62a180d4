/*
 * Turns blows, touches and steps into one pressed flag, which quests and fights poll. The hero's
 * contact goes through the shared pressByHero, while the hit variant listens to its life's hit
 * event and counts. A press switches the collider off, so the switch no longer blocks or triggers.
 * Only the hit variant can undo that, in a timed routine that plays its clips backwards before it
 * arms itself again.
 */
#include "levels/quests/button.h"

#include "core/context/scope.h"
#include "core/sound/audio_handler.h"
#include "core/sound/sound_manager.h"
#include "engine/anim/clip_player.h"
#include "engine/physics/collider.h"
#include "engine/scene/game_object.h"
#include "levels/quests/quest_item_parts.h"
#include "units/combat/attackable.h"
#include "units/movement/animated_object.h"
#include "units/parts/mono_holder.h"
#include "units/parts/unit_manager.h"

namespace qg
{

void Button::Awake()
{
    monoHolder = MonoHolder::Of(*GetGameObject());
    if (AnimatedObject* animation = animated())
        animation->AwakeUnit();
}

void Button::startButton()
{
    if (AnimatedObject* animation = animated())
        animation->StartUnit();
}

void Button::Reset()
{
    buttonPressed = false;
    questCompleted = false;
}

AnimatedObject* Button::animated() const
{
    return monoHolder ? monoHolder->animatedObject.Get() : nullptr;
}

Collider* Button::collider() const
{
    return QuestItemParts::ColliderOf(*GetGameObject());
}

void HitButton::startButton()
{
    Button::startButton();
    // The handler id is kept because OnDestroy needs it to take this callback off the event again.
    if (Attackable* life = monoHolder ? monoHolder->attackable.Get() : nullptr)
        hitHandler = life->OnHit.Add([this] { onHit(); });
}

void HitButton::OnDestroy()
{
    if (Attackable* life = monoHolder ? monoHolder->attackable.Get() : nullptr)
        life->OnHit.Remove(hitHandler);
}

void HitButton::onHit()
{
    // Also holds during a rewind of a pressed switch: the flag falls only at the routine's end, so
    // blows in between do not count.
    if (buttonPressed)
        return;
    // The count names the clip: blows 1 and 2 play "hit1" and "hit2" and return below, blow 3
    // plays "hit3" and goes on to press the switch.
    ++hitState;
    if (AnimatedObject* animation = animated())
        animation->Play("hit" + std::to_string(hitState));
    if (hitState < maxHits)
        return;
    if (monoHolder->audioHandler)
        monoHolder->audioHandler->Play(SoundType::Enabled, GetTransform()->Position());
    buttonPressed = true;
    if (Collider* body = collider())
        body->SetEnabled(false);
    // A pressed switch is no longer a target, so the hero's auto-follow must let go of it too;
    // rewind() registers it again.
    if (UnitManager* units = ScopeOf(*this).Get<UnitManager>())
    {
        units->clearAttackableFromAutoFollow(monoHolder->attackable.Get());
        units->removeFromAttackables(monoHolder->attackable.Get());
    }
}

void HitButton::Reset()
{
    // Raised here and lowered as the routine's last step, so IsResetting() covers the opening wait
    // and all the clips.
    isResetting = true;
    StartRoutine(rewind());
}

Routine HitButton::rewind()
{
    co_await WaitForSeconds{2.0f};
    if (Collider* body = collider())
        body->SetEnabled(true);
    if (monoHolder->audioHandler)
        monoHolder->audioHandler->Play(SoundType::Rewind, GetTransform()->Position());
    // The reverse of the order in which the blows played them. Each clip runs to its end before
    // the next starts, and one the model lacks is skipped without a wait.
    for (const char* name : {"hit3", "hit2", "hit1"})
    {
        AnimatedObject* animation = animated();
        ClipState* clip = animation ? animation->GetAni(name) : nullptr;
        if (!clip)
            continue;
        animation->PlayBackwards(name);
        co_await WaitForSeconds{clip->Length()};
        // Back to forward speed, so that the next blow plays the clip the right way round.
        if (ClipState* again = animation->GetAni(name))
            again->SetSpeed(1.0f);
    }
    // The flags clear only after the clips; with the count at 0 the next blow plays "hit1" again.
    Button::Reset();
    hitState = 0;
    if (UnitManager* units = ScopeOf(*this).Get<UnitManager>())
        units->addToAttackables(monoHolder->attackable.Get());
    isResetting = false;
}

// Returns true only for the contact that presses the switch, so callers play their sound or
// movement once per press.
bool Button::pressByHero(const Collider& other)
{
    if (buttonPressed || !QuestItemParts::IsHero(ScopeOf(*this), other))
        return false;
    if (Collider* body = collider())
        body->SetEnabled(false);
    buttonPressed = true;
    return true;
}

void HitLever::OnTriggerEnter(Collider& other)
{
    if (!pressByHero(other))
        return;
    if (AnimatedObject* animation = animated())
        animation->Play("hit1");
    if (SoundManager* sound = SoundManager::Instance())
        sound->PlayClip(SoundEffectClip::BUTTON_SWITCH, 0.8f);
}

void PushButton::startButton()
{
    Button::startButton();
    // As a trigger the plate lets the hero walk onto it and reports him through OnTriggerEnter.
    if (Collider* body = collider())
        body->SetTrigger(true);
}

void PushButton::OnTriggerEnter(Collider& other)
{
    if (!pressByHero(other))
        return;
    GetTransform()->SetRotation(EulerRotation(Vec3(0.0f, 45.0f, 0.0f)));
}

} // namespace qg
