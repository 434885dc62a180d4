/*
 * Runs the lessons shown on the tutorial panel, either from the tutorial level's queue or one at a
 * time on request. Starting a lesson sets currentTutorial and fills the panel through ShowMessage.
 * Counted lessons then wait for hero events, timed ones for the panel's fade-out, and emblem ones
 * for the slot or a strike. PlayQueue holds the next element back until endQueuedStep clears the
 * active flag of the lesson in tutorial. The joined ids record which handlers are attached, so
 * they must be removed before an id is overwritten and before the panel goes away.
 */
#include "ui/tutorial/tutorial_controller.h"

#include "core/context/scope.h"
#include "core/data/props.h"
#include "core/data/xpath_helper.h"
#include "core/records/options.h"
#include "core/records/player_stats.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/ui/widgets/ui_label.h"
#include "engine/ui/widgets/ui_sprite.h"
#include "ui/button_handler.h"
#include "ui/button_tweener.h"
#include "ui/display/emblem_manager.h"
#include "ui/display/notification_manager.h"
#include "ui/ingame_gui.h"
#include "units/hero/player.h"
#include "units/hero/player_attacking_object.h"
#include "units/parts/unit_manager.h"
#include "units/services/progression_services.h"
#include "units/services/ui_services.h"
#include "world/services/level_driver.h"

namespace qg
{

using Type = TutorialController::TutorialType;

Routine WaitQueueElement::Start()
{
    co_await WaitForSeconds{time};
}

Routine TutorialController::Tutorial::Start()
{
    // Set before the start operation runs, because that operation may end the lesson at once, as
    // TutorialJoystick does when the zone has been left. Set afterwards, it would undo that end
    // and the loop would keep waiting.
    isActive = true;
    if (tutorialStart)
        tutorialStart();
    while (isActive)
        co_await EndOfFrame{};
}

// ---- set-up and visibility ----

TutorialController* TutorialController::OfLevel(const Context& scope)
{
    // Null when the scope has no level display or when the display is of another kind.
    auto* gui = dynamic_cast<IngameGui*>(scope.Find<LevelDisplay>().Get());
    return gui ? gui->tutorialController.Get() : nullptr;
}

// Can run again on the same panel, so it undoes the state of earlier lessons before it collects
// the panel's parts.
void TutorialController::Init()
{
    Maybe<UnitManager> units = ScopeOf(*this).Find<UnitManager>();
    Player* hero = units ? units->Hero() : nullptr;
    // Changing this first does not lose the old subscriptions, since leaveStepEvents works on
    // joinedAttacker. Without a hero the reference is empty, and counted lessons show their text
    // but join no hero event.
    attackingObject.Reset(hero ? hero->GetGameObject()->GetComponentInChildren<PlayerAttackingObject>(true)
                               : nullptr);
    // A level rebuilt in place starts its lessons afresh.
    leaveStepEvents();
    endQueuedStep();
    currentTutorial = Type::NONE;
    tutAttackIntroduced = tutDashIntroduced = false;
    joystickZoneLeft = false;
    // The scene's position is read once. ShowMessage later moves the container by writing pos.x,
    // while the other coordinates keep the values read here.
    if (!containerPlaced)
    {
        if (GameObject* holder = container.Get())
            pos = holder->GetTransform().LocalPosition();
        containerPlaced = true;
    }
    // Emptied first so that a repeated Init does not list the same elements twice.
    alphaGo.clear();
    AddAlphaElements(
        {headline ? headline->GetGameObject() : nullptr, description ? description->GetGameObject() : nullptr,
         counter ? counter->GetGameObject() : nullptr, background ? background->GetGameObject() : nullptr});
    for (Ref<UiSprite>& picture : buttonGraphics)
        if (UiSprite* sprite = picture.Get())
        {
            AddAlphaElements({sprite->GetGameObject()});
            sprite->SetAlpha(0.0f);
        }
}

// Brings back a lesson whose panel was hidden or held off by a notice. ShowMessage has already set
// its texts and pictures, so only the fade-in is left to do.
void TutorialController::Show()
{
    if (!HasTutorialRunning() || tutorialVisible)
        return;
    // A chest or compass lesson asked for its time-out while a notice hid
    // the panel: the wait runs in full from now.
    bool timedStep = currentTutorial == Type::Chest || currentTutorial == Type::Compass;
    bool pendingTimeOut = timedStep && TimeOutRunning();
    FadeIn();
    tutorialVisible = true;
    fadeOutFinished = false;
    if (pendingTimeOut)
        StartTimeOut();
}

// Leaves currentTutorial alone, so the lesson is merely out of sight and Show can bring it back.
// Until then SucceedStep ignores the hero's moves.
void TutorialController::Hide()
{
    tutorialVisible = false;
    fadeOutFinished = true;
    NotificationTweener::Hide();
}

// Handlers of OnComplete run before fadeOutFinished is set, so one that asks for the compass
// lesson during a fade-out that began after Show is still refused.
void TutorialController::FinishedFadeOut()
{
    NotificationTweener::FinishedFadeOut();
    OnComplete.Raise();
    fadeOutFinished = true;
}

// ---- messages ----

std::string TutorialController::text(const std::string& path) const
{
    XpathHelper* xpath = ScopeOf(*this).Get<XpathHelper>();
    return xpath ? xpath->GetLangRoot(path) : std::string();
}

IngameGui* TutorialController::display() const
{
    return GetGameObject()->GetComponentInParent<IngameGui>();
}

EmblemManager* TutorialController::emblemSlot() const
{
    IngameGui* gui = display();
    return gui ? gui->spellDisplay.Get() : nullptr;
}

// A missing display or box counts as no notice, so the panel may then appear.
bool TutorialController::notificationShown() const
{
    IngameGui* gui = display();
    NotificationManager* box = gui ? gui->notificationManager.Get() : nullptr;
    return box && box->MessageVisible();
}

// A lesson with pictures takes the "action" text, one without takes "description": the chest
// lesson reads tutorials/Chest/description, the compass lesson tutorials/CompassGotLost/action.
void TutorialController::ShowTutorialMessage(const std::string& tutorialName,
                                             const std::vector<std::string>& buttonSprites)
{
    const std::string path = "tutorials/" + tutorialName;
    ShowMessage(text(path + "/name"), text(path + (buttonSprites.empty() ? "/description" : "/action")),
                buttonSprites);
}

void TutorialController::ShowMessage(const std::string& headlineStr, const std::string& descrStr,
                                     const std::vector<std::string>& buttonSprites)
{
    // A notice on screen keeps the panel off; it comes back after the notice.
    if (!notificationShown())
    {
        FadeIn();
        tutorialVisible = true;
    }
    if (UiLabel* label = headline.Get())
        label->SetText(headlineStr);
    if (UiLabel* label = description.Get())
        label->SetText(descrStr);
    for (size_t i = 0; i < buttonGraphics.size(); ++i)
        if (UiSprite* picture = buttonGraphics[i].Get())
        {
            // The first names fill the first pictures, so "compass" becomes the sprite
            // "tutorial_compass"; pictures without a name are switched off, which also clears
            // those of the previous lesson.
            bool used = i < buttonSprites.size();
            if (used)
                picture->spriteName = "tutorial_" + buttonSprites[i];
            picture->GetGameObject()->SetActive(used);
        }
    // The explanation ends where the pictures begin: both centred together.
    float width = 0.0f;
    // Measured after the new text has been set, and scaled, since the label may be drawn larger or
    // smaller than its own size.
    if (UiLabel* label = description.Get())
        width = label->RelativeSize().x * label->GetTransform()->LocalScale().x;
    // With a text 200 wide and two pictures, x is 100 - 14 * 2 = 72. Without pictures it is half
    // the text's width.
    pos.x = width / 2.0f - PICTURE_WIDTH / 2.0f * float(buttonSprites.size());
    if (GameObject* holder = container.Get())
        holder->GetTransform().SetLocalPosition(pos);
    // A lesson of one step needs no counter. tutMaxStep must therefore be set before the message
    // is shown.
    if (UiLabel* label = counter.Get())
        label->GetGameObject()->SetActive(tutMaxStep > 1);
    UpdateCounter();
}

void TutorialController::UpdateCounter()
{
    if (UiLabel* label = counter.Get())
        label->SetText(std::to_string(tutCurStep) + "/" + std::to_string(tutMaxStep));
}

// ---- the queue of the tutorial level ----

void TutorialController::enqueueStep(float wait, TutorialType type, std::function<void()> start)
{
    // The pause precedes its lesson, so its time starts to run when the lesson before it has
    // ended.
    tutorials.push_back(std::make_shared<WaitQueueElement>(wait));
    tutorials.push_back(std::make_shared<Tutorial>(type, std::move(start)));
}

// Replaces the whole queue. With touch controls the stick lesson comes first after 1.5 seconds and
// the attack lesson one second after its end; otherwise the attack lesson opens the level after
// one second.
void TutorialController::StartTutorialLevel()
{
    tutorials.clear();
    if (Options::HasTouchControls)
        enqueueStep(JOYSTICK_DELAY, Type::Joystick, [this] { TutorialJoystick(); });
    enqueueStep(ATTACK_DELAY, Type::Attack, [this] { TutorialAttack(); });
    enqueueStep(STEP_DELAY, Type::Dash, [this] { TutorialDash(); });
    enqueueStep(STEP_DELAY, Type::Uppercut, [this] { TutorialUppercut(); });
    enqueueStep(STEP_DELAY, Type::JumpAttack, [this] { TutorialJumpAttack(); });
    enqueueStep(STEP_DELAY, Type::CircularAttack, [this] { TutorialCircularAttack(); });
    enqueueStep(STEP_DELAY, Type::HeavyAttack, [this] { TutorialHeavyAttack(); });
    enqueueStep(STEP_DELAY, Type::Chest, [this] { TutorialChest(); });

    // On the level driver's object the queue keeps running while the panel
    // is switched off; without a level it runs on the display.
    if (Component* host = queueHost.Get())
        host->StopRoutine(queueRoutine);
    Component* host = nullptr;
    // Any component on the driver's root object will do, as it only has to carry the routine.
    if (auto driver = ScopeOf(*this).Find<LevelDriver>())
        host = driver->Root().GetGameObject()->GetComponent<Component>();
    if (!host)
        host = display();
    if (!host)
        host = this;
    // Host and id are kept as a pair: a restart and OnDestroy both need them to stop this routine.
    // Two queues running at once would take elements from the same deque.
    queueHost.Reset(host);
    queueRoutine = host->StartRoutine(PlayQueue());
}

Routine TutorialController::PlayQueue()
{
    while (!tutorials.empty())
    {
        // This local pointer keeps the element alive while its routine runs, because endQueuedStep
        // drops the one in tutorial before the routine has returned.
        std::shared_ptr<QueueElement> element = tutorials.front();
        tutorials.pop_front();
        // Must be in place before Start, so that a lesson ending inside its own start operation
        // can be reached. A wait fails the cast and leaves tutorial as it is.
        if (auto step = std::dynamic_pointer_cast<Tutorial>(element))
            tutorial = step;
        co_await element->Start();
    }
}

void TutorialController::Next()
{
    if (tutorials.empty())
        return;
    std::shared_ptr<QueueElement> element = tutorials.front();
    tutorials.pop_front();
    if (auto step = std::dynamic_pointer_cast<Tutorial>(element))
        tutorial = step;
    StartRoutine(element->Start());
}

// Only lets the queue go on; the panel, currentTutorial and the joined handlers stay as they are.
void TutorialController::EndCurrentTutorial()
{
    endQueuedStep();
}

// Clears the flag that Tutorial::Start polls, so the queue moves on when that loop next looks, not
// within this call. Without a queued lesson it does nothing, which lets lessons started on request
// share the same end handlers.
void TutorialController::endQueuedStep()
{
    if (tutorial)
        tutorial->End();
    tutorial.reset();
}

// ---- counted lessons ----

void TutorialController::startCounted(const CountedStep& step, std::function<void()> onEnd)
{
    // The lesson takes the panel over from whatever counted or timed one ran.
    leaveStepEvents();
    currentTutorial = step.type;
    tutMaxStep = step.needs;
    tutCurStep = 0;
    if (PlayerAttackingObject* attacker = attackingObject.Get())
    {
        // Attacker and event are remembered together, so the handler is later removed from the
        // very event it was added to, even if attackingObject has changed since.
        joinedAttacker.Reset(attacker);
        joinedEvent = step.event;
        joinedCount = (attacker->*step.event).Add([this] { SucceedStep(); });
    }
    joinedSucceed = OnSucceed.Add(std::move(onEnd));
    ShowTutorialMessage(step.name, step.pictures);
}

// Can be called at any time and repeatedly: an id of zero means not joined, and each id is zeroed
// once its handler is gone. The strike and slot handlers of emblem lessons are not touched here.
void TutorialController::leaveStepEvents()
{
    if (PlayerAttackingObject* attacker = joinedAttacker.Get(); attacker && joinedEvent && joinedCount)
        (attacker->*joinedEvent).Remove(joinedCount);
    joinedCount = 0;
    joinedEvent = nullptr;
    if (joinedSucceed)
        OnSucceed.Remove(joinedSucceed);
    joinedSucceed = 0;
    if (joinedFadeOut)
        OnFadeOut.Remove(joinedFadeOut);
    joinedFadeOut = 0;
}

void TutorialController::finishCounted()
{
    leaveStepEvents();
    FadeOut();
    endQueuedStep();
}

// The flag is passed as a pointer to member, so one function serves all four combos. The lesson
// ends even when there are no player stats to write to.
void TutorialController::setLearned(bool PlayerStats::*flag)
{
    finishCounted();
    if (PlayerStats* stats = ScopeOf(*this).Get<PlayerStats>())
        stats->*flag = true;
}

// Counts one performed move, and only while the panel is visible, so that moves made behind a
// notice do not use up the lesson. For the attack lesson the third hit brings the count to 3 of 3
// and raises OnSucceed.
void TutorialController::SucceedStep()
{
    if (!tutorialVisible)
        return;
    ++tutCurStep;
    UpdateCounter();
    if (tutCurStep == tutMaxStep && !OnSucceed.Empty())
    {
        // Cleared before the event is raised, so the end handler already finds no lesson running.
        // The label is not refreshed and still reads "3/3" while the panel fades.
        tutCurStep = 0;
        currentTutorial = Type::NONE;
        OnSucceed.Raise();
    }
}

// 0 picks actionButton1, any other number actionButton2. A missing display, button or tweener
// leaves the lesson without the slide.
void TutorialController::slideInButton(int button)
{
    IngameGui* gui = display();
    ButtonHandler* handler = !gui          ? nullptr
                             : button == 0 ? gui->actionButton1.Get()
                                           : gui->actionButton2.Get();
    if (ButtonTweener* slide = handler ? handler->GetGameObject()->GetComponent<ButtonTweener>() : nullptr)
    {
        slide->StartUnit(BUTTON_SLIDE_DELAY);
        slide->Show();
    }
}

void TutorialController::TutorialAttack()
{
    tutAttackIntroduced = true;
    slideInButton(0);
    startCounted({Type::Attack, &PlayerAttackingObject::OnAttack, 3, Props::COMBO_ATTACK(), "Attack"},
                 [this] { TutorialAttackEnd(); });
}

void TutorialController::TutorialDash()
{
    tutDashIntroduced = true;
    slideInButton(1);
    // One dash is enough, so the counter stays hidden.
    startCounted({Type::Dash, &PlayerAttackingObject::OnDash, 1, Props::COMBO_DASH(), "Dash"},
                 [this] { TutorialDashEnd(); });
}

void TutorialController::TutorialHeavyAttack()
{
    startCounted({Type::HeavyAttack, &PlayerAttackingObject::OnHeavyAttack, 1, Props::COMBO_HEAVYATTACK(),
                  "HeavyAttack"},
                 [this] { TutoralHeavyAttackSucceed(); });
}

void TutorialController::TutorialJumpAttack()
{
    startCounted(
        {Type::JumpAttack, &PlayerAttackingObject::OnJumpAttack, 1, Props::COMBO_JUMPATTACK(), "JumpAttack"},
        [this] { TutorialJumpAttackEnd(); });
}

void TutorialController::TutorialUppercut()
{
    startCounted({Type::Uppercut, &PlayerAttackingObject::OnUppercut, 1, Props::COMBO_UPPERCUT(), "Uppercut"},
                 [this] { TutorialUppercutSucceed(); });
}

void TutorialController::TutorialCircularAttack()
{
    startCounted({Type::CircularAttack, &PlayerAttackingObject::OnCircleAttack, 1,
                  Props::COMBO_CIRCLEATTACK(), "CircularAttack"},
                 [this] { TutorialCircularAttackSucceed(); });
}

// Attack and dash lessons end without a mark in PlayerStats, unlike the four combo lessons below.
void TutorialController::TutorialAttackEnd()
{
    finishCounted();
}

void TutorialController::TutorialDashEnd()
{
    finishCounted();
}

void TutorialController::TutoralHeavyAttackSucceed()
{
    setLearned(&PlayerStats::comboHeavyAttackLearned);
}

void TutorialController::TutorialJumpAttackEnd()
{
    setLearned(&PlayerStats::comboJumpAttackLearned);
}

void TutorialController::TutorialUppercutSucceed()
{
    setLearned(&PlayerStats::comboUppercutLearned);
}

void TutorialController::TutorialCircularAttackSucceed()
{
    setLearned(&PlayerStats::comboCircleAttackLearned);
}

// ---- the stick lesson ----

void TutorialController::TutorialJoystick()
{
    currentTutorial = Type::Joystick;
    // Walked out of the start already: nothing is left to teach, and the
    // queue would otherwise wait for a zone that is gone.
    if (joystickZoneLeft)
    {
        currentTutorial = Type::NONE;
        // This runs inside Tutorial::Start before its loop, so the loop is skipped and the queue
        // goes straight on.
        endQueuedStep();
        return;
    }
    // No event is joined here: the lesson lasts until TutorialJoystickEnd is called.
    ShowTutorialMessage("Joystick", {});
}

void TutorialController::TutorialJoystickEnd()
{
    // Remembered even if the lesson has not started yet; TutorialJoystick then ends it as soon as
    // its turn comes.
    joystickZoneLeft = true;
    currentTutorial = Type::NONE;
    FadeOut();
    endQueuedStep();
}

// ---- lessons that time out ----

void TutorialController::startTimedStep(TutorialType type, void (TutorialController::*end)())
{
    // Prepares a lesson that ends with the panel's fade-out, when the given end handler runs.
    // Callers do this before ShowTutorialMessage, which reads tutMaxStep to decide on the counter.
    leaveStepEvents();
    currentTutorial = type;
    tutMaxStep = 1;
    joinedFadeOut = OnFadeOut.Add([this, end] { (this->*end)(); });
}

void TutorialController::TutorialChest()
{
    startTimedStep(Type::Chest, &TutorialController::TutorialChestEnd);
    ShowTutorialMessage("Chest", {});
    StartTimeOut();
}

// Runs from the fade-out event, so unlike the counted lessons it starts no fade-out itself.
void TutorialController::TutorialChestEnd()
{
    leaveStepEvents();
    currentTutorial = Type::NONE;
    endQueuedStep();
}

// False means the lesson was not started, because another one runs or the panel is still fading.
// True means it was taken on, even if a notice keeps the panel off for now.
bool TutorialController::TutorialCompass()
{
    if (HasTutorialRunning() || !fadeOutFinished)
        return false;
    startTimedStep(Type::Compass, &TutorialController::TutorialCompassEnd);
    ShowTutorialMessage("CompassGotLost", {"compass"});
    StartTimeOut();
    return true;
}

void TutorialController::TutorialCompassEnd()
{
    leaveStepEvents();
    currentTutorial = Type::NONE;
    endQueuedStep();
}

// ---- emblem lessons ----

void TutorialController::TutorialEmblem(EmblemSkill* skill, const std::string& tutType)
{
    if (HasTutorialRunning() || !skill)
        return;
    currentTutorial = Type::Emblem;
    tutorialSkill = skill;
    if (EmblemManager* slot = emblemSlot())
    {
        // A lesson that took the panel over may have left the previous handler attached.
        // Overwriting its id would make it impossible to remove, and one activation would then end
        // the lesson twice.
        if (EmblemManager* old = joinedSlot.Get(); old && joinedActivate)
            old->OnActivate.Remove(joinedActivate);
        joinedSlot.Reset(slot);
        joinedActivate = slot->OnActivate.Add([this] { TutorialEmblemEnd(); });
    }
    // On touch the picture is the skill's own, named by its id; otherwise it shows the keys of the
    // skill combo.
    std::vector<std::string> pictures =
        Options::HasTouchControls ? std::vector<std::string>{skill->Id()} : Props::COMBO_SKILL();
    ShowMessage(skill->Name(), text("tutorials/" + tutType + "/action"), pictures);
}

void TutorialController::TutorialEmblemStrike(EmblemSkill* skill)
{
    if (HasTutorialRunning() || !skill)
        return;
    tutorialSkill = skill;
    tutMaxStep = 1;
    if (PlayerAttackingObject* attacker = attackingObject.Get())
    {
        // As with the slot, a strike handler left from an earlier lesson is removed before its id
        // is replaced.
        if (PlayerAttackingObject* old = joinedAttacker.Get(); old && joinedStrike)
            old->OnStrike.Remove(joinedStrike);
        joinedAttacker.Reset(attacker);
        joinedStrike = attacker->OnStrike.Add([this] { TutorialEmblemStrikeEnd(); });
    }
    // Shares the type of the slot lesson, so StopEmblemTutorials ends either of them.
    currentTutorial = Type::Emblem;
    std::vector<std::string> pictures = Options::HasTouchControls
                                            ? std::vector<std::string>{skill->Category() + "_strike"}
                                            : Props::COMBO_HEAVYATTACK();
    ShowMessage(skill->Name(), text("tutorials/HeavyAttack/action"), pictures);
}

void TutorialController::markSkillExecuted()
{
    if (tutorialSkill)
        tutorialSkill->Execute();
    else
        LogError("TutorialController: no emblem skill to mark as executed");
    // Cleared so that one lesson marks its skill once; a further call finds nothing and logs.
    tutorialSkill = nullptr;
}

void TutorialController::TutorialEmblemEnd()
{
    // Taken over by a queued lesson, the emblem lesson ends without
    // fading that lesson out.
    bool shown = currentTutorial == Type::Emblem;
    if (shown)
        currentTutorial = Type::NONE;
    // The skill was used, so it is marked even when another lesson now owns the panel.
    markSkillExecuted();
    if (EmblemManager* slot = joinedSlot.Get(); slot && joinedActivate)
        slot->OnActivate.Remove(joinedActivate);
    joinedActivate = 0;
    if (shown && tutorialVisible)
        FadeOut();
}

void TutorialController::TutorialEmblemStrikeEnd()
{
    markSkillExecuted();
    if (PlayerAttackingObject* attacker = joinedAttacker.Get(); attacker && joinedStrike)
        attacker->OnStrike.Remove(joinedStrike);
    joinedStrike = 0;
    // The skill is marked and the handler removed by now; a lesson that has taken over keeps its
    // panel and its type.
    if (currentTutorial != Type::Emblem)
        return;
    currentTutorial = Type::NONE;
    FadeOut();
}

// Breaks an emblem lesson off without marking the skill as executed. Either kind may be running,
// so both handlers are tried, and a zero id skips the one not joined.
void TutorialController::StopEmblemTutorials()
{
    if (currentTutorial != Type::Emblem)
        return;
    currentTutorial = Type::NONE;
    if (EmblemManager* slot = joinedSlot.Get(); slot && joinedActivate)
        slot->OnActivate.Remove(joinedActivate);
    joinedActivate = 0;
    if (PlayerAttackingObject* attacker = joinedAttacker.Get(); attacker && joinedStrike)
        attacker->OnStrike.Remove(joinedStrike);
    joinedStrike = 0;
    FadeOut();
}

// ---- lifetime ----

void TutorialController::OnDestroy()
{
    // The queue's routine on the driver refers to this panel.
    if (Component* host = queueHost.Get())
        host->StopRoutine(queueRoutine);
    // The joined handlers capture this panel, so they must leave the events of the hero and the
    // slot before it is gone.
    leaveStepEvents();
    if (EmblemManager* slot = joinedSlot.Get(); slot && joinedActivate)
        slot->OnActivate.Remove(joinedActivate);
    if (PlayerAttackingObject* attacker = joinedAttacker.Get(); attacker && joinedStrike)
        attacker->OnStrike.Remove(joinedStrike);
}

// Covers the references that are registered for scene files; the hero, slot and queue host are
// found at run time instead.
void TutorialController::RemapReferences(const ObjectMap& map)
{
    NotificationTweener::RemapReferences(map);
    map.Remap(headline);
    map.Remap(description);
    map.Remap(counter);
    map.Remap(background);
    map.Remap(container);
    for (Ref<UiSprite>& picture : buttonGraphics)
        map.Remap(picture);
}

} // namespace qg
