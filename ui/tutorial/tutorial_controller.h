#pragma once

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/maths.h"
#include "engine/core/routine.h"
#include "ui/display/notification_tweener.h"
#include "ui/tutorial/queue_element.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace qg
{

class Context;
class EmblemManager;
class EmblemSkill;
class IngameGui;
class PlayerAttackingObject;
class PlayerStats;
class UiLabel;
class UiSprite;

// The tutorial panel of the level display: a headline, one line of
// explanation, up to three button pictures and a step counter. The tutorial
// level runs a queue of lessons; other levels teach the first combo not yet
// learned; the compass and the emblem slot ask for their lessons on demand.
// It gives way to the notification box and comes back after it.
class TutorialController : public NotificationTweener
{
public:
    QG_COMPONENT(TutorialController)

    enum class TutorialType : int32_t
    {
        NONE = 0,
        Joystick = 1,
        Attack = 2,
        Dash = 3,
        Skill = 4,
        HeavyAttack = 5,
        JumpAttack = 6,
        Uppercut = 7,
        CircularAttack = 8,
        Chest = 9,
        Compass = 10,
        Emblem = 11
    };

    using TutorialEvent = Event<>;

    // A queued lesson: runs from its start operation until its end handler
    // clears isActive.
    class Tutorial : public QueueElement
    {
    public:
        Tutorial(TutorialType type, std::function<void()> start) : type(type), tutorialStart(std::move(start))
        {
        }

        TutorialType type;
        std::function<void()> tutorialStart;
        bool isActive = false;

        Routine Start() override;
        void End() { isActive = false; }
    };

    TutorialEvent OnComplete; // after every finished fade-out
    TutorialEvent OnSucceed;  // the end handler of the running counted step

    Ref<UiLabel> headline;
    Ref<UiLabel> description;
    Ref<UiLabel> counter;
    std::vector<Ref<UiSprite>> buttonGraphics; // three in the scene
    Ref<UiSprite> background;
    Ref<GameObject> container;

    bool tutAttackIntroduced = false;
    bool tutDashIntroduced = false;
    bool tutSpellIntroduced = false;
    TutorialType currentTutorial = TutorialType::NONE;
    bool tutorialVisible = false;
    bool fadeOutFinished = true;
    int tutMaxStep = 0;
    int tutCurStep = 0;
    Vec3 pos{0.0f};
    Ref<PlayerAttackingObject> attackingObject;
    EmblemSkill* tutorialSkill = nullptr; // skills live for the run
    std::deque<std::shared_ptr<QueueElement>> tutorials;
    std::shared_ptr<Tutorial> tutorial;

    // Seconds of the waits in the tutorial level's queue.
    static constexpr float JOYSTICK_DELAY = 1.5f;
    static constexpr float ATTACK_DELAY = 1.0f;
    static constexpr float STEP_DELAY = 2.0f;
    static constexpr float BUTTON_SLIDE_DELAY = 0.1f;
    static constexpr float PICTURE_WIDTH = 28.0f;

    // The running level's panel, if any.
    static TutorialController* OfLevel(const Context& scope);

    void Init();
    void StartTutorialLevel();

    void TutorialJoystick();
    void TutorialAttack();
    void TutorialHeavyAttack();
    void TutorialJumpAttack();
    void TutorialUppercut();
    void TutorialCircularAttack();
    void TutorialChest();
    bool TutorialCompass();
    void TutorialEmblem(EmblemSkill* skill, const std::string& tutType);
    void TutorialEmblemStrike(EmblemSkill* skill);
    void StopEmblemTutorials();
    void TutorialJoystickEnd();

    bool HasTutorialRunning() const { return currentTutorial != TutorialType::NONE; }
    bool SkillTutorialActive() const { return currentTutorial == TutorialType::Emblem; }

    void Show() override;
    void Hide() override;

    // Dequeues one element and runs it on the panel; the level flow uses
    // the whole queue instead.
    void Next();
    void EndCurrentTutorial();

    void OnDestroy() override;
    void RemapReferences(const ObjectMap& map) override;

protected:
    void FinishedFadeOut() override;

private:
    using StepEvent = Event<>;

    // What a counted lesson teaches: its type, the hero's event it counts,
    // how often, its pictures and texts.
    struct CountedStep
    {
        TutorialType type;
        StepEvent PlayerAttackingObject::*event;
        int needs;
        std::vector<std::string> pictures;
        const char* name;
    };

    Routine PlayQueue();
    void enqueueStep(float wait, TutorialType type, std::function<void()> start);
    void ShowTutorialMessage(const std::string& tutorialName, const std::vector<std::string>& buttonSprites);
    void ShowMessage(const std::string& headlineStr, const std::string& descrStr,
                     const std::vector<std::string>& buttonSprites);
    void UpdateCounter();
    void SucceedStep();
    void TutorialDash();

    void startCounted(const CountedStep& step, std::function<void()> onEnd);
    void leaveStepEvents();
    void finishCounted();
    // Ends a combo lesson and records the combo as learned.
    void setLearned(bool PlayerStats::*flag);
    void TutorialAttackEnd();
    void TutorialDashEnd();
    void TutoralHeavyAttackSucceed();
    void TutorialJumpAttackEnd();
    void TutorialUppercutSucceed();
    void TutorialCircularAttackSucceed();
    void TutorialChestEnd();
    void TutorialCompassEnd();
    void TutorialEmblemEnd();
    void TutorialEmblemStrikeEnd();
    void startTimedStep(TutorialType type, void (TutorialController::*end)());
    void endQueuedStep();
    void markSkillExecuted();
    void slideInButton(int button);

    IngameGui* display() const;
    EmblemManager* emblemSlot() const;
    bool notificationShown() const;
    std::string text(const std::string& path) const;

    // The hero's event a counted or strike lesson joined, and the handler.
    Ref<PlayerAttackingObject> joinedAttacker;
    StepEvent PlayerAttackingObject::*joinedEvent = nullptr;
    HandlerId joinedCount = 0;
    HandlerId joinedStrike = 0;
    HandlerId joinedSucceed = 0;
    HandlerId joinedFadeOut = 0;
    Ref<EmblemManager> joinedSlot;
    HandlerId joinedActivate = 0;

    // The queue runs on the level driver's object, which outlives the
    // panel's switch-offs.
    Ref<Component> queueHost;
    RoutineId queueRoutine = 0;
    bool containerPlaced = false;
    bool joystickZoneLeft = false;
};

} // namespace qg
