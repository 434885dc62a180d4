/*
 * Keeps collected emblems in a list whose front is the current one, and runs it from pickup to
 * removal. Taps arrive from the slot button or the third action and meet in ClickedSlot, which
 * starts the emblem or fires its ultimate. While updateCooldown is set, Update turns the emblem's
 * age into the radial's fill and removes it at the end. Every removal goes through RemoveFromSlot,
 * which also ends the hero's buffs and the emblem lessons. State changes finish with
 * UpdateElement, which redraws the slot from the list and may start a lesson.
 */
#include "ui/display/emblem_manager.h"

#include "core/context/scope.h"
#include "core/sound/audio_handler.h"
#include "core/sound/sound_manager.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/widgets/ui_sprite.h"
#include "ui/button_handler.h"
#include "ui/button_tweener.h"
#include "ui/ingame_gui.h"
#include "ui/tutorial/tutorial_controller.h"
#include "units/buffs/buffable_object.h"
#include "units/camera/gameplay_cam.h"
#include "units/hero/player.h"
#include "units/hero/player_emblem_effects.h"
#include "units/loot/collectable_buff.h"
#include "units/loot/collecting_object.h"
#include "units/movement/control_manager.h"
#include "units/parts/sprite_picker.h"
#include "units/parts/unit_manager.h"
#include "units/services/progression_services.h"

#include <algorithm>

namespace qg
{

namespace
{
// Looks the hero up anew on each call instead of caching it, and gives null when there is no
// UnitManager or no hero; the helpers below pass that null on or do nothing.
GameObject* heroObject(const Context& scope)
{
    Maybe<UnitManager> units = scope.Find<UnitManager>();
    Player* hero = units ? units->Hero() : nullptr;
    return hero ? hero->GetGameObject() : nullptr;
}

void endHeroBuffs(const Context& scope)
{
    if (GameObject* hero = heroObject(scope))
        if (BuffableObject* buffs = hero->GetComponent<BuffableObject>())
            buffs->RemoveAllOperatingBuffs();
}

CollectingObject* heroCollector(const Context& scope)
{
    GameObject* hero = heroObject(scope);
    return hero ? hero->GetComponentInChildren<CollectingObject>(true) : nullptr;
}

PlayerEmblemEffects* heroPowers(const Context& scope)
{
    GameObject* hero = heroObject(scope);
    return hero ? hero->GetComponent<PlayerEmblemEffects>() : nullptr;
}

// Without a gameplay camera this is false, so taps still count.
bool inCutscene(const Context& scope)
{
    Maybe<GameplayCam> cam = scope.Find<GameplayCam>();
    return cam && cam->IsInCutScene();
}
} // namespace

void EmblemManager::AwakeUnit(ControlManager* control)
{
    if (ButtonHandler* button = slotButton.Get())
        button->OnClickEvent = [this] { ClickedSlot(); };
    // The control keeps this callback, so it captures a Ref instead of this: a press after the
    // slot is gone does nothing.
    if (control)
        control->OnAction3Pressed = [self = Ref<EmblemManager>(this)](bool pressed)
        {
            if (EmblemManager* slot = self.Get())
                slot->TappedSlot(pressed);
        };
    tweener.Reset(GetGameObject()->GetComponent<ButtonTweener>());
    UiSprite* firstIcon = stackItemSprites.empty() ? nullptr : stackItemSprites.front().Get();
    stackTrans = firstIcon ? firstIcon->GetTransform()->Parent() : nullptr;
    if (UiSprite* holder = stackHolder.Get())
    {
        stackInitScale = holder->GetTransform()->LocalScale();
        // The holder's distance left of its parent's origin becomes its base width: at x = -50 the
        // base is 50, and updateStack adds 39 for each further emblem.
        stackInitScale.x = -holder->GetTransform()->LocalPosition().x;
    }
    for (size_t a = 0; a < stackItemSprites.size(); ++a)
    {
        UiSprite* icon = stackItemSprites[a].Get();
        if (!icon)
            continue;
        // The current emblem has its own sprite, so a limit of 3 needs two stack icons, at x 0 and
        // 39. Surplus icons are switched off as whole objects; with the default limit of 1 that is
        // the entire list.
        if (int(a) < maxCollectables - 1)
        {
            icon->GetTransform()->SetLocalPosition({float(a) * stackItemWidth, 0.0f, 0.0f});
            icon->SetEnabled(false);
        }
        else
            icon->GetGameObject()->SetActive(false);
    }
    UpdateElement();
}

// Null has three causes: an empty list, a front entry whose object is gone, or a collectable
// without a CollectableBuff. Callers can't take null to mean that nothing is stored.
CollectableBuff* EmblemManager::CurrentEmblem() const
{
    if (storedCollectables.empty())
        return nullptr;
    Collectable* first = storedCollectables.front().Get();
    return first ? first->GetGameObject()->GetComponent<CollectableBuff>() : nullptr;
}

bool EmblemManager::AddToSlot(Collectable& collectable)
{
    // The old emblem leaves before the new one is stored, so its clean-up (buffs, lessons,
    // countdown) cannot touch the newcomer. A filled slot goes from one entry to none and back to
    // one.
    if (!storedCollectables.empty())
        RemoveFromSlot();
    storedCollectables.emplace_back(&collectable);
    if (storedCollectables.size() == 1)
    {
        if (ButtonTweener* slide = tweener.Get())
            slide->Show();
        UpdateElement();
    }
    else
        RemoveFromSlot();
    return true;
}

void EmblemManager::TappedSlot(bool pressed)
{
    if (pressed)
        ClickedSlot();
}

void EmblemManager::ClickedSlot()
{
    CollectableBuff* emblem = CurrentEmblem();
    const Context& scope = ScopeOf(*this);
    if (!emblem || inCutscene(scope))
        return;
    if (!emblem->activated)
    {
        OnActivate.Raise();
        // Old buffs end before activateEffect runs; the other way round, this call would also
        // strip what the new emblem has just given the hero.
        endHeroBuffs(scope);
        if (CollectingObject* collector = heroCollector(scope))
            emblem->activateEffect(*collector);
        if (PlayerEmblemEffects* powers = heroPowers(scope))
            powers->ShowSpellFX();
        IngameGui* gui = GetGameObject()->GetComponentInParent<IngameGui>();
        if (gui && emblem->skill)
            gui->ActivateEmblem(emblem->skill->Category());
        // From here on Update counts the emblem down.
        updateCooldown = true;
    }
    else if (emblem->LearnedUlti())
    {
        OnActivate.Raise();
        if (PlayerEmblemEffects* powers = heroPowers(scope))
            powers->ProcessUltimate();
        // The emblem has been handed to Pickup or Destroy after this call, so the local pointer
        // must not be used again.
        RemoveFromSlot();
    }
    // An activated emblem without a learned ultimate falls through to here, so tapping it merely
    // redraws the slot.
    UpdateElement();
}

void EmblemManager::Update()
{
    CollectableBuff* emblem = updateCooldown ? CurrentEmblem() : nullptr;
    if (!emblem)
    {
        updateCooldown = false;
        return;
    }
    curEmblem.Reset(emblem);
    // With a maxLifeTime of 20 and a CurLifeTime of 5, the radial shows 0.75. A maxLifeTime of
    // zero or less avoids the division and counts as run out.
    float left = emblem->maxLifeTime > 0.0f ? 1.0f - emblem->CurLifeTime() / emblem->maxLifeTime : 0.0f;
    if (UiSprite* radial = cooldownSprite.Get())
        radial->fillAmount = std::clamp(left, 0.0f, 1.0f);
    // The last hundredth is cut off: a life of 20 ends just after 19.8.
    if (left < 0.01f)
        RemoveFromSlot();
}

void EmblemManager::RemoveFromSlot()
{
    if (storedCollectables.empty())
        return;
    Collectable* first = storedCollectables.front().Get();
    const Context& scope = ScopeOf(*this);
    // Used up or discarded unused, the emblem ends every buff the hero runs.
    endHeroBuffs(scope);
    // The entry goes before Pickup runs, so code called from there already sees the list without
    // it. The pointer was read first because erasing destroys the Ref; an entry whose object is
    // gone is still erased.
    storedCollectables.erase(storedCollectables.begin());
    if (first)
    {
        if (AudioHandler* sound = first->GetGameObject()->GetComponent<AudioHandler>())
            sound->Stop();
        if (CollectingObject* collector = heroCollector(scope))
            first->Pickup(*collector);
        else
            Destroy(first->GetGameObject());
    }
    updateCooldown = false;
    // Cleared before the lessons stop: should that raise OnComplete, UpdateTutorial finds no
    // emblem and asks for nothing.
    curEmblem.Reset(nullptr);
    if (UiSprite* radial = cooldownSprite.Get())
        radial->SetEnabled(false);
    if (storedCollectables.empty())
        if (ButtonTweener* slide = tweener.Get())
            slide->Hide();
    if (TutorialController* tutorial = tutorialPanel())
        tutorial->StopEmblemTutorials();
    leaveTutorial();
    // Must be reset before UpdateElement below, so that an emblem moving up to the front gets its
    // own lessons.
    tutorialStarted = false;
    if (IngameGui* gui = GetGameObject()->GetComponentInParent<IngameGui>())
        gui->DeactivateEmblem();
    UpdateElement();
}

void EmblemManager::UpdateElement()
{
    CollectableBuff* emblem = CurrentEmblem();
    if (emblem)
    {
        // UpdateTutorial reads curEmblem, so it has to be set first.
        curEmblem.Reset(emblem);
        if (!tutorialStarted)
            UpdateTutorial();
        UiSprite* icon = slotSprite.Get();
        if (icon && emblem->skill)
            icon->spriteName = emblem->skill->HUDIcon();
        if (emblem->activated)
        {
            if (UiSprite* bg = slotButtonBG.Get())
                bg->spriteName = "emblemButtonActive";
            if (UiSprite* radial = cooldownSprite.Get())
                radial->SetEnabled(true);
            if (icon)
                icon->color = Color::White();
            if (ButtonHandler* button = slotButton.Get())
            {
                if (emblem->LearnedUlti())
                {
                    button->SetEnable(true, true);
                    if (icon && emblem->skillUltimate)
                        icon->spriteName = emblem->skillUltimate->HUDIcon();
                }
                else
                    button->SetEnable(false, true);
            }
        }
        else
        {
            if (ButtonHandler* button = slotButton.Get())
                button->SetEnable(true, true);
            if (UiSprite* bg = slotButtonBG.Get())
                bg->spriteName = "emblemButton";
            if (icon)
                icon->color = Color{0.8f, 0.8f, 0.8f, 1.0f};
            if (UiSprite* radial = cooldownSprite.Get())
                radial->SetEnabled(false);
        }
    }
    if (UiSprite* icon = slotSprite.Get())
        icon->SetEnabled(emblem != nullptr);
    if (!emblem)
        if (UiSprite* radial = cooldownSprite.Get())
            radial->SetEnabled(false);
    updateStack();
}

// Draws the emblems waiting behind the current one. The row grows to the left: its parent moves by
// -39 for each waiting emblem, and the next in line takes the rightmost used icon.
void EmblemManager::updateStack()
{
    const int n = int(storedCollectables.size());
    if (GameObject* deco = stackDeco.Get())
        deco->SetActive(n > 1);
    if (stackTrans)
    {
        stackTrans->GetGameObject()->SetActive(n > 1);
        stackTrans->SetLocalPosition({float(n - 1) * -stackItemWidth, 0.0f, 0.0f});
    }
    if (UiSprite* holder = stackHolder.Get())
        holder->GetTransform()->SetLocalScale(
            {stackInitScale.x + std::max(float(n - 1) * stackItemWidth, 0.0f), stackInitScale.y, 1.0f});
    for (int j = 0; j + 2 <= maxCollectables; ++j)
    {
        if (j + 1 < n)
        {
            // With three stored, the second emblem gets icon 1 and the third icon 0. The parent is
            // then at -78, so the icons appear at -39 and -78; the next emblem stays at -39
            // whatever the count.
            size_t at = size_t(n - 2 - j);
            Collectable* next = storedCollectables[size_t(j + 1)].Get();
            UiSprite* icon = at < stackItemSprites.size() ? stackItemSprites[at].Get() : nullptr;
            if (icon && next && next->picker)
            {
                icon->spriteName = next->picker->spriteName + "Stack";
                icon->SetEnabled(true);
            }
        }
        else if (size_t(j) < stackItemSprites.size())
            if (UiSprite* icon = stackItemSprites[size_t(j)].Get())
                icon->SetEnabled(false);
    }
}

void EmblemManager::ClickedToggle()
{
    if (storedCollectables.size() > 1)
    {
        CollectableBuff* first = CurrentEmblem();
        // A running emblem cannot go to the back of the queue, so it is removed and the next one
        // moves up. An unused one is rotated instead: A, B, C becomes B, C, A.
        if (first && first->activated)
            RemoveFromSlot();
        else
        {
            if (TutorialController* tutorial = tutorialPanel())
                tutorial->StopEmblemTutorials();
            std::rotate(storedCollectables.begin(), storedCollectables.begin() + 1, storedCollectables.end());
            UpdateElement();
        }
    }
    if (SoundManager* sounds = ScopeOf(*this).Find<SoundManager>().Get())
        sounds->PlayClip(SoundEffectClip::EMBLEM_TOGGLE, 0.8f);
}

void EmblemManager::togglePressedHandler(bool pressed)
{
    if (pressed && !inCutscene(ScopeOf(*this)))
        ClickedToggle();
}

TutorialController* EmblemManager::tutorialPanel() const
{
    IngameGui* gui = GetGameObject()->GetComponentInParent<IngameGui>();
    return gui ? gui->tutorialController.Get() : nullptr;
}

// Safe to call when nothing is joined: 0 marks no handler, and a panel that is already gone is
// skipped.
void EmblemManager::leaveTutorial()
{
    if (TutorialController* tutorial = joinedTutorial.Get(); tutorial && tutorialComplete)
        tutorial->OnComplete.Remove(tutorialComplete);
    tutorialComplete = 0;
    joinedTutorial.Reset(nullptr);
}

// Lessons come in order: the emblem itself, then its strike, then its ultimate, the last two only
// while it is activated and the skill is learned but not yet executed. Leaving first keeps the
// slot to one handler on the panel.
void EmblemManager::UpdateTutorial()
{
    leaveTutorial();
    TutorialController* tutorial = tutorialPanel();
    CollectableBuff* emblem = curEmblem.Get();
    if (!tutorial || !emblem)
        return;
    auto pending = [](const EmblemSkill* skill) { return skill && skill->Learned() && !skill->Executed(); };
    if (emblem->skill && !emblem->skill->Executed())
        tutorial->TutorialEmblem(emblem->skill, "Emblem");
    else if (emblem->activated && pending(emblem->skillStrike))
        tutorial->TutorialEmblemStrike(emblem->skillStrike);
    else
    {
        if (emblem->activated && pending(emblem->skillUltimate))
            tutorial->TutorialEmblem(emblem->skillUltimate, "EmblemUltimate");
        // No lesson can follow this one, so the slot does not join OnComplete; the flag stops
        // UpdateElement from asking again.
        tutorialStarted = true;
        return;
    }
    // When the panel finishes its next fade-out, the slot looks again.
    joinedTutorial.Reset(tutorial);
    // This handler runs inside the panel's own raise, and UpdateTutorial then removes it and may
    // add a new one, so OnComplete has to allow changes while it is being raised.
    tutorialComplete = tutorial->OnComplete.Add(
        [self = Ref<EmblemManager>(this)]
        {
            if (EmblemManager* slot = self.Get())
                slot->UpdateTutorial();
        });
    tutorialStarted = true;
}

void EmblemManager::OnDestroy()
{
    leaveTutorial();
}

void EmblemManager::Show()
{
    if (!storedCollectables.empty())
        if (ButtonTweener* slide = tweener.Get())
            slide->Show();
}

// Moves the slot out of view but leaves the stored emblem and its countdown running.
void EmblemManager::Hide()
{
    if (ButtonTweener* slide = tweener.Get())
        slide->Hide();
}

// Covers the references bound by name; tweener and stackTrans are looked up in AwakeUnit.
void EmblemManager::RemapReferences(const ObjectMap& map)
{
    map.Remap(slotButton);
    map.Remap(slotSprite);
    map.Remap(slotButtonBG);
    map.Remap(cooldownSprite);
    map.Remap(stackHolder);
    for (Ref<UiSprite>& icon : stackItemSprites)
        map.Remap(icon);
    map.Remap(stackDeco);
}

} // namespace qg
