/*
 * Runs the lock that covers a section of the level menu. Awake silences the effects, then Start
 * asks PlayerStats which of three states applies: already unlocked hides the lock, reached but not
 * unlocked starts Unlock, and not reached leaves the lock up without key or button. Unlock is one
 * timed routine that turns the menu off, records the act, plays the animations and effects, turns
 * the menu on again and finally hides the lock.
 */
#include "progression/levelmenu/level_menu_locked.h"

#include "core/context/scope.h"
#include "core/records/options.h"
#include "core/records/player_stats.h"
#include "core/sound/sound_manager.h"
#include "engine/anim/clip_player.h"
#include "engine/render/components/particle_system.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/base/ui_box_collider.h"
#include "engine/ui/widgets/ui_sprite.h"
#include "progression/levelmenu/level_menu.h"
#include "ui/button_handler.h"
#include "ui/button_manager.h"
#include "units/camera/camera_shaker.h"

#include <array>

namespace qg
{

namespace
{
// Act 1 gives "levelpreview_forest". An index outside 0 to 3, such as the bonus section's 4, gives
// the bare prefix.
std::string previewName(int actIndex)
{
    static const std::array<const char*, 4> names{"desert", "forest", "stronghold", "Ice"};
    std::string name = "levelpreview_";
    if (actIndex >= 0 && actIndex < int(names.size()))
        name += names[size_t(actIndex)];
    return name;
}

// A missing player or clip counts as length 0, so the sequence goes on without waiting for it.
float clipLength(ClipPlayer* player, std::string_view clip)
{
    const ClipState* state = player ? player->GetState(clip) : nullptr;
    return state ? state->Length() : 0.0f;
}
} // namespace

void LevelMenuLocked::Awake()
{
    for (Ref<ParticleSystem>& p : unlockParticles)
        if (p)
            p->emissionEnabled = false;
    if (lockParticles)
        lockParticles->GetGameObject()->SetActive(false);
    if (lockArmature && Options::DisplayAspect() == Options::Aspect::Narrow)
    {
        Transform& t = lockArmature->GetTransform();
        t.SetLocalScale(t.LocalScale() * NARROW_SCALE);
    }
}

void LevelMenuLocked::Start()
{
    if (unlockButton)
        unlockButton->OnClickEvent = [this] { ClickedUnlock(); };
    PlayerStats* records = ScopeOf(*this).Get<PlayerStats>();
    if (!records)
        return;
    PlayerStats& stats = *records;
    if (stats.ActUnlocked(actIndex))
    {
        GetGameObject()->SetActive(false);
        return;
    }
    for (UiSprite* preview : {previewLeft.Get(), previewRight.Get()})
        if (preview)
            preview->spriteName = previewName(actIndex);
    // The sequence starts by itself here, with no click needed.
    if (stats.ActEnabled(actIndex))
        StartRoutine(Unlock());
    else
    {
        if (key)
            key->SetActive(false);
        if (unlockButton)
            unlockButton->GetGameObject()->SetActive(false);
    }
}

// Refused while a sequence runs, and also once the act is recorded as unlocked, which Unlock does
// near its start.
void LevelMenuLocked::ClickedUnlock()
{
    PlayerStats* records = ScopeOf(*this).Get<PlayerStats>();
    if (!records || unlocking)
        return;
    PlayerStats& stats = *records;
    if (stats.ActEnabled(actIndex) && !stats.ActUnlocked(actIndex))
        StartRoutine(Unlock());
}

// Switches the menu and its focus handling together, so that neither clicks nor button focus work
// while the lock is opening.
void LevelMenuLocked::setMenuEnabled(bool enabled)
{
    if (LevelMenu* menu = levelMenu.Get())
    {
        menu->SetUIEnabled(enabled);
        if (ButtonManager* focus = menu->GetGameObject()->GetComponentInChildren<ButtonManager>(true))
            focus->SetEnabled(enabled);
    }
}

Routine LevelMenuLocked::Unlock()
{
    unlocking = true;
    setMenuEnabled(false);
    const Context& scope = ScopeOf(*this);
    PlayerStats* stats = scope.Get<PlayerStats>();
    SoundManager* sounds = scope.Get<SoundManager>();
    if (stats && sounds)
    {
        // Recorded at once: leaving during the animation keeps the act unlocked.
        stats->UnlockAct(actIndex);
        sounds->PlayClip(SoundEffectClip::GUI_ACTUNLOCK, 0.8f);
    }
    if (unlockButton)
        unlockButton->GetGameObject()->SetActive(false);
    if (unlockAnimation)
        unlockAnimation->Play("KeyAnimation");
    co_await WaitForRealSeconds{clipLength(unlockAnimation.Get(), "KeyAnimation")};

    // Stopped before the key is moved, so that a clip still running can't go on posing it.
    if (unlockAnimation)
        unlockAnimation->Stop();
    if (key && keyTarget)
    {
        // The key becomes a child of keyTarget, so from here on it follows that object's movement.
        // Position and angle are set after the change of parent because they are relative to it.
        key->GetTransform().SetParent(&keyTarget->GetTransform(), false);
        key->GetTransform().SetLocalPosition(Vec3(0.0f));
        key->GetTransform().SetLocalEulerAngles(Vec3(0.0f, 0.0f, 90.0f));
    }
    if (lockAnimation)
        lockAnimation->Play("Lock_open");
    co_await WaitForRealSeconds{1.0f};

    if (unlockAnimation)
        unlockAnimation->Play("LevelUnlocks");
    co_await WaitForRealSeconds{0.1f};

    if (ScopeOf(*this).Get<Options>())
        if (CameraShaker* shaker = GetGameObject()->GetWorld()->FindObjectOfType<CameraShaker>())
            shaker->Shake(3.0f, 0.07f);
    if (lockParticles)
        lockParticles->GetGameObject()->SetActive(true);
    for (Ref<ParticleSystem>& p : unlockParticles)
        if (p)
        {
            p->emissionEnabled = true;
            p->Play();
        }
    // The menu comes back 1.0 + 0.1 + 5.0 = 6.1 seconds after the key clip ends, and the lock is
    // hidden 9 seconds later.
    co_await WaitForRealSeconds{5.0f};

    // The lock stays on screen for another 9 seconds, so its collider must go before the menu is
    // enabled, or it could still catch clicks meant for the buttons beneath.
    if (UiBoxCollider* collider = GetGameObject()->GetComponent<UiBoxCollider>())
        collider->SetEnabled(false);
    setMenuEnabled(true);
    co_await WaitForRealSeconds{9.0f};

    // Cleared before the object is switched off, so IsUnlocking is already false by then.
    unlocking = false;
    GetGameObject()->SetActive(false);
}

void LevelMenuLocked::RemapReferences(const ObjectMap& map)
{
    map.Remap(unlockButton);
    map.Remap(lockAnimation);
    map.Remap(unlockAnimation);
    map.Remap(key);
    map.Remap(keyTarget);
    map.Remap(previewLeft);
    map.Remap(previewRight);
    map.Remap(lockParticles);
    for (Ref<ParticleSystem>& p : unlockParticles)
        map.Remap(p);
    map.Remap(lockArmature);
    map.Remap(levelMenu);
}

} // namespace qg
