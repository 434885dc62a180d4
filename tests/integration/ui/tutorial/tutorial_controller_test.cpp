#include "core/context/scope.h"
#include "core/data/xpath_helper.h"
#include "core/records/player_stats.h"
#include "engine/core/time.h"
#include "engine/scene/game_object.h"
#include "engine/ui/base/ui_atlas.h"
#include "engine/ui/widgets/ui_label.h"
#include "engine/ui/widgets/ui_sprite.h"
#include "game/game.h"
#include "game/main.h"
#include "integration/units/level_scene_fixture.h"
#include "ui/button_handler.h"
#include "ui/button_tweener.h"
#include "ui/display/emblem_manager.h"
#include "ui/display/notification_manager.h"
#include "ui/ingame_gui.h"
#include "ui/tutorial/tutorial_controller.h"
#include "ui/tutorial/tutorial_joystick_zone.h"
#include "ui/tutorial/tutorial_quest.h"
#include "units/hero/player.h"
#include "units/hero/player_attacking_object.h"
#include "units/parts/unit_manager.h"
#include "units/services/progression_services.h"
#include "world/definition/level_abstract.h"

#include <gtest/gtest.h>

#include <functional>

namespace qg::test
{
namespace
{

using Type = TutorialController::TutorialType;
using AttackEvent = PlayerAttackingObject::AttackEvent;

// The running level's tutorial panel, with the hero's attacker whose events
// the lessons count.
class TutorialInLevel : public LevelScene
{
protected:
    void SetUp() override
    {
        LevelScene::SetUp();
        ASSERT_TRUE(Game::IsRunning());
        gui = Game::IngameGui();
        ASSERT_NE(gui, nullptr);
        panel = gui->tutorialController.Get();
        ASSERT_NE(panel, nullptr) << "the level scene carries the panel";
        box = gui->notificationManager.Get();
        ASSERT_NE(box, nullptr);
        hero = Game::UnitManager()->Hero();
        ASSERT_NE(hero, nullptr);
        attacker = hero->GetGameObject()->GetComponent<PlayerAttackingObject>();
        ASSERT_NE(attacker, nullptr);
    }
    // Frames until the condition holds; false after the limit.
    bool until(const std::function<bool()>& condition, float limitSeconds)
    {
        for (int i = 0; i < int(limitSeconds * 30.0f) && !condition(); ++i)
            seconds(1.0f / 30.0f);
        return condition();
    }
    bool untilLesson(Type type, float limitSeconds)
    {
        return until([&] { return panel->currentTutorial == type; }, limitSeconds);
    }
    bool panelOn() const { return panel->GetGameObject()->ActiveSelf(); }
    std::vector<std::string> pictures() const
    {
        std::vector<std::string> names;
        for (const Ref<UiSprite>& picture : panel->buttonGraphics)
            if (picture && picture->GetGameObject()->ActiveSelf())
            {
                names.push_back(picture->spriteName);
                EXPECT_TRUE(picture->atlas && picture->atlas->HasSprite(picture->spriteName))
                    << picture->spriteName << " would show as a placeholder";
            }
        return names;
    }
    void raise(AttackEvent PlayerAttackingObject::*event, int times = 1)
    {
        for (int i = 0; i < times; ++i)
            (attacker->*event).Raise();
    }
    void walkOutOfTheStart()
    {
        Vec3 at = hero->GetTransform()->Position();
        hero->GetTransform()->SetPosition(at + Vec3(12.0f, 0.0f, 0.0f));
        seconds(2.0f / 30.0f);
    }
    void forgetCombos()
    {
        PlayerStats& stats = Main::PlayerStats();
        stats.comboHeavyAttackLearned = stats.comboJumpAttackLearned = stats.comboUppercutLearned =
            stats.comboCircleAttackLearned = false;
    }

    IngameGui* gui = nullptr;
    TutorialController* panel = nullptr;
    NotificationManager* box = nullptr;
    Player* hero = nullptr;
    PlayerAttackingObject* attacker = nullptr;
};

class TutorialLessonsLevel : public TutorialInLevel
{
protected:
    TutorialLessonsLevel() { levelId = 0; }
};

// One lesson of the tutorial level's queue: the wait before it, its
// pictures and headline, and how it is done (the hero's event and how
// often; none: walking out of the start, or the time-out).
struct QueuedLesson
{
    Type type;
    float wait;
    std::vector<std::string> pictures;
    const char* headline;
    AttackEvent PlayerAttackingObject::*event;
    int times;
    bool PlayerStats::*learned;
};

const std::string attack = "tutorial_attack_mobile", dash = "tutorial_dash_mobile";

const QueuedLesson queue[] = {
    {Type::Joystick, 1.5f, {}, "Walk", nullptr, 0, nullptr},
    {Type::Attack, 1.0f, {attack}, "Attack", &PlayerAttackingObject::OnAttack, 3, nullptr},
    {Type::Dash, 2.0f, {dash}, "Dash", &PlayerAttackingObject::OnDash, 1, nullptr},
    {Type::Uppercut,
     2.0f,
     {attack, dash},
     "Uppercut",
     &PlayerAttackingObject::OnUppercut,
     1,
     &PlayerStats::comboUppercutLearned},
    {Type::JumpAttack,
     2.0f,
     {dash, dash},
     "Jump attack",
     &PlayerAttackingObject::OnJumpAttack,
     1,
     &PlayerStats::comboJumpAttackLearned},
    {Type::CircularAttack,
     2.0f,
     {attack, attack, dash},
     "Circular attack",
     &PlayerAttackingObject::OnCircleAttack,
     1,
     &PlayerStats::comboCircleAttackLearned},
    {Type::HeavyAttack,
     2.0f,
     {attack},
     "Heavy attack",
     &PlayerAttackingObject::OnHeavyAttack,
     1,
     &PlayerStats::comboHeavyAttackLearned},
    {Type::Chest, 2.0f, {}, "Chest", nullptr, 0, nullptr},
};

// The queue in its order, each lesson after its wait of game time, with its
// pictures; a counted lesson ends at its last action and records its combo.
TEST_F(TutorialLessonsLevel, TheLessonsFollowInTheirOrderAfterTheirWaits)
{
    forgetCombos();
    EXPECT_FALSE(panel->tutAttackIntroduced);
    float lastEnd = float(Time::GameTime());
    for (const QueuedLesson& lesson : queue)
    {
        SCOPED_TRACE(lesson.headline);
        ASSERT_TRUE(untilLesson(lesson.type, lesson.wait + 1.0f));
        EXPECT_NEAR(float(Time::GameTime()) - lastEnd, lesson.wait, 0.1f);
        EXPECT_TRUE(panelOn());
        EXPECT_EQ(pictures(), lesson.pictures);
        EXPECT_EQ(panel->headline->Text(), lesson.headline);
        EXPECT_FALSE(panel->description->Text().empty());
        if (lesson.type == Type::Joystick)
            walkOutOfTheStart();
        else if (lesson.event)
        {
            raise(lesson.event, lesson.times - 1);
            EXPECT_EQ(panel->currentTutorial, lesson.type) << "one action short";
            raise(lesson.event);
        }
        else
        {
            seconds(3.9f);
            EXPECT_EQ(panel->currentTutorial, lesson.type) << "the chest lesson waits four seconds";
            seconds(0.2f);
        }
        EXPECT_EQ(panel->currentTutorial, Type::NONE);
        if (lesson.learned)
        {
            EXPECT_TRUE(Main::PlayerStats().*lesson.learned);
        }
        lastEnd = float(Time::GameTime());
        seconds(1.0f / 30.0f); // the queued step ends at the end of this frame
    }
    EXPECT_TRUE(panel->tutorials.empty());
    EXPECT_TRUE(panel->tutAttackIntroduced && panel->tutDashIntroduced);
    EXPECT_FALSE(panel->tutSpellIntroduced);
    seconds(1.0f);
    EXPECT_FALSE(panelOn()) << "faded out after the last lesson";
}

// The counter shows each attack; attacks while a notice hides the panel do
// not count, and the panel comes back when the notice has faded out.
TEST_F(TutorialLessonsLevel, TheAttackCounterCountsOnlyWhileThePanelShows)
{
    ASSERT_TRUE(untilLesson(Type::Joystick, 2.0f));
    walkOutOfTheStart();
    ASSERT_TRUE(untilLesson(Type::Attack, 2.0f));
    EXPECT_TRUE(panel->counter->GetGameObject()->ActiveSelf());
    EXPECT_EQ(panel->counter->Text(), "0/3");
    raise(&PlayerAttackingObject::OnAttack);
    EXPECT_EQ(panel->counter->Text(), "1/3");

    box->ShowMessage("Level up!", "");
    EXPECT_FALSE(panelOn()) << "the panel gives way at once";
    raise(&PlayerAttackingObject::OnAttack, 2);
    EXPECT_EQ(panel->tutCurStep, 1) << "hidden, the attacks do not count";
    seconds(4.5f);
    EXPECT_FALSE(panelOn()) << "still fading out";
    seconds(0.5f);
    EXPECT_TRUE(panelOn()) << "back after the notice";
    raise(&PlayerAttackingObject::OnAttack);
    EXPECT_EQ(panel->counter->Text(), "2/3");
    raise(&PlayerAttackingObject::OnAttack);
    EXPECT_EQ(panel->counter->Text(), "3/3");
    EXPECT_EQ(panel->currentTutorial, Type::NONE);
}

// A player who walks out of the start before the stick lesson comes does
// not stop the queue: the lesson is passed over and the attack follows.
TEST_F(TutorialLessonsLevel, LeavingTheStartEarlyPassesTheStickLessonOver)
{
    seconds(0.5f);
    walkOutOfTheStart();
    EXPECT_EQ(world->FindObjectOfType<TutorialJoystickZone>(), nullptr) << "the zone removed itself";
    EXPECT_TRUE(untilLesson(Type::Attack, 2.5f)) << "the queue goes on";
}

// A level rebuilt in place teaches from the start again: the stick lesson
// with the new start's zone, the buttons out until their lessons.
TEST_F(TutorialLessonsLevel, ARebuiltLevelStartsItsLessonsAfresh)
{
    ASSERT_TRUE(untilLesson(Type::Joystick, 2.0f));
    walkOutOfTheStart();
    ASSERT_TRUE(untilLesson(Type::Attack, 2.0f));
    Game::Instance()->Restart();
    seconds(1.0f / 30.0f);
    ASSERT_TRUE(until([] { return Game::IsRunning(); }, 20.0f));
    hero = Game::UnitManager()->Hero();
    EXPECT_EQ(panel->currentTutorial, Type::NONE);
    EXPECT_FALSE(panel->tutAttackIntroduced);
    ASSERT_TRUE(untilLesson(Type::Joystick, 2.0f)) << "the stick lesson again";
    walkOutOfTheStart();
    EXPECT_TRUE(untilLesson(Type::Attack, 2.0f));
}

// In the tutorial level the attack and dash buttons come in with their
// lessons, and a pause brings back only those already introduced.
TEST_F(TutorialLessonsLevel, TheButtonsComeInWithTheirLessonsAndStayOutAfterAPauseUntilThen)
{
    auto slidIn = [](const Ref<ButtonHandler>& button)
    {
        ButtonTweener* slide = button->GetGameObject()->GetComponent<ButtonTweener>();
        return button->GetTransform()->LocalPosition().x == slide->startPos.x;
    };
    auto pause = [&]
    {
        gui->HideInterface();
        seconds(0.5f);
        EXPECT_FALSE(panelOn()) << "the display's pause hides the panel";
        gui->ShowInterface();
        seconds(0.5f);
    };
    ASSERT_TRUE(untilLesson(Type::Joystick, 3.0f));
    seconds(1.0f); // the intro is over
    EXPECT_FALSE(gui->interfaceIsHidden);
    EXPECT_FALSE(slidIn(gui->actionButton1));
    pause();
    EXPECT_FALSE(slidIn(gui->actionButton1));
    EXPECT_FALSE(slidIn(gui->actionButton2));
    EXPECT_TRUE(panelOn()) << "the running lesson comes back";

    walkOutOfTheStart();
    ASSERT_TRUE(untilLesson(Type::Attack, 2.0f));
    seconds(0.5f);
    EXPECT_TRUE(slidIn(gui->actionButton1));
    pause();
    EXPECT_TRUE(slidIn(gui->actionButton1));
    EXPECT_FALSE(slidIn(gui->actionButton2)) << "the dash has not been introduced";
    EXPECT_TRUE(panelOn());
}

// A chest quest gives the chest lesson once the hero is inside its section.
TEST_F(TutorialInLevel, TheChestQuestGivesTheChestLessonInItsSection)
{
    seconds(2.5f);
    const auto& sections = Game::Instance()->Level()->sections;
    ASSERT_GE(sections.size(), 2u);
    TutorialQuestChest away(sections.back(), "");
    away.SetScope(ScopeOf(world.get()));
    away.UpdateQuest();
    EXPECT_FALSE(away.tutStarted);
    EXPECT_FALSE(away.IsQuestTargetComplete());

    TutorialQuestChest here(sections.front(), "");
    here.SetScope(ScopeOf(world.get()));
    here.UpdateQuest();
    EXPECT_TRUE(here.tutStarted);
    EXPECT_TRUE(here.IsQuestTargetComplete());
    EXPECT_EQ(panel->currentTutorial, Type::Chest);
    seconds(4.1f);
    EXPECT_EQ(panel->currentTutorial, Type::NONE);
    here.UpdateQuest();
    EXPECT_EQ(panel->currentTutorial, Type::NONE) << "given once";
}

// In other levels the first combo not yet learned is taught at the start.
struct LevelStartCase
{
    bool heavy, jump, uppercut, circle;
    Type lesson;
};

class LessonAtTheStart : public TutorialInLevel, public ::testing::WithParamInterface<LevelStartCase>
{
};

TEST_P(LessonAtTheStart, IsTheFirstComboNotYetLearned)
{
    const LevelStartCase& c = GetParam();
    EXPECT_EQ(panel->currentTutorial, Type::NONE) << "a fresh save has learned every combo";
    PlayerStats& stats = Main::PlayerStats();
    stats.comboHeavyAttackLearned = c.heavy;
    stats.comboJumpAttackLearned = c.jump;
    stats.comboUppercutLearned = c.uppercut;
    stats.comboCircleAttackLearned = c.circle;
    gui->StartUnit(); // the display starts as at the level's start
    EXPECT_EQ(panel->currentTutorial, c.lesson);
    EXPECT_TRUE(panel->tutorials.empty()) << "no queue outside the tutorial level";
    EXPECT_TRUE(panel->tutAttackIntroduced == false);
}

INSTANTIATE_TEST_SUITE_P(Flags, LessonAtTheStart,
                         ::testing::Values(LevelStartCase{false, false, false, false, Type::HeavyAttack},
                                           LevelStartCase{true, false, false, false, Type::JumpAttack},
                                           LevelStartCase{true, true, false, false, Type::Uppercut},
                                           LevelStartCase{true, true, true, false, Type::CircularAttack},
                                           LevelStartCase{true, false, true, false, Type::JumpAttack},
                                           LevelStartCase{true, true, true, true, Type::NONE}));

TEST_F(TutorialInLevel, ALevelStartLessonEndsOnItsComboAndRecordsIt)
{
    PlayerStats& stats = Main::PlayerStats();
    stats.comboJumpAttackLearned = false;
    gui->StartUnit();
    ASSERT_EQ(panel->currentTutorial, Type::JumpAttack);
    raise(&PlayerAttackingObject::OnHeavyAttack);
    EXPECT_EQ(panel->currentTutorial, Type::JumpAttack) << "another combo does not count";
    raise(&PlayerAttackingObject::OnJumpAttack);
    EXPECT_EQ(panel->currentTutorial, Type::NONE);
    EXPECT_TRUE(stats.comboJumpAttackLearned);
}

// The compass lesson comes only when no lesson runs and the panel has
// finished fading out, and times out after four seconds.
TEST_F(TutorialInLevel, TheCompassLessonWaitsItsTurnAndTimesOut)
{
    seconds(2.5f); // the intro
    ASSERT_TRUE(panel->TutorialCompass());
    EXPECT_EQ(panel->headline->Text(), "Wrong way?");
    EXPECT_EQ(pictures(), std::vector<std::string>{"tutorial_compass"});
    EXPECT_FALSE(panel->TutorialCompass()) << "a lesson runs";
    seconds(3.9f);
    EXPECT_EQ(panel->currentTutorial, Type::Compass);
    seconds(0.2f);
    EXPECT_EQ(panel->currentTutorial, Type::NONE);
    seconds(0.9f);
    EXPECT_FALSE(panelOn());
    EXPECT_TRUE(panel->TutorialCompass());
}

// Asked for while a notice shows, the compass lesson waits hidden, shows
// after the notice and times out four seconds later; shown again that way,
// the panel takes no new compass lesson before its fade-out has finished.
TEST_F(TutorialInLevel, TheCompassLessonBehindANoticeTimesOutAfterItShows)
{
    seconds(2.5f);
    box->ShowMessage("Level up!", "");
    ASSERT_TRUE(panel->TutorialCompass());
    EXPECT_FALSE(panelOn());
    ASSERT_TRUE(until([&] { return panelOn(); }, 6.0f)) << "it shows after the notice";
    seconds(3.9f);
    EXPECT_EQ(panel->currentTutorial, Type::Compass);
    seconds(0.2f);
    EXPECT_EQ(panel->currentTutorial, Type::NONE);
    EXPECT_FALSE(panel->TutorialCompass()) << "still fading out";
    seconds(0.9f);
    EXPECT_TRUE(panel->TutorialCompass());
}

// An emblem skill of the game's kind: fire, its effect, strike or ultimate.
class FakeSkill final : public EmblemSkill
{
public:
    explicit FakeSkill(std::string type) : type(std::move(type)) {}
    std::string Id() const override { return category + "_" + type; }
    const std::string& Category() const override { return category; }
    const std::string& Name() const override { return name; }
    int UpgradeLevel() const override { return 1; }
    int MaxUpgradeLevel() const override { return 5; }
    float ManaCost() const override { return 0.0f; }
    bool DoesCostManaOverTime() const override { return false; }
    int CastTimesPerFullMana() const override { return 1; }
    std::string HUDIcon() const override { return "skill_" + Id(); }
    bool Discovered() const override { return true; }
    void Discover(bool) override {}
    bool Executed() const override { return executed; }
    void Execute() override { executed = true; }

    std::string category = "fire";
    std::string type;
    std::string name = "Fire " + type;
    bool executed = false;
};

// The activation lesson ends on the slot's activation, the strike lesson on
// the hero's strike; each marks its skill executed. Neither starts while
// another lesson runs.
TEST_F(TutorialInLevel, TheEmblemLessonsEndOnTheirActionAndMarkTheirSkill)
{
    seconds(2.5f);
    FakeSkill effect("effect"), strike("strike");
    panel->TutorialEmblem(&effect, "Emblem");
    ASSERT_EQ(panel->currentTutorial, Type::Emblem);
    EXPECT_TRUE(panel->SkillTutorialActive());
    EXPECT_EQ(panel->headline->Text(), effect.name);
    EXPECT_EQ(pictures(), std::vector<std::string>{"tutorial_fire_effect"});
    panel->TutorialEmblemStrike(&strike);
    EXPECT_EQ(panel->tutorialSkill, &effect) << "refused while a lesson runs";
    EXPECT_FALSE(panel->TutorialCompass());
    gui->spellDisplay->OnActivate.Raise();
    EXPECT_TRUE(effect.executed);
    EXPECT_EQ(panel->currentTutorial, Type::NONE);
    seconds(1.0f);

    panel->TutorialEmblemStrike(&strike);
    ASSERT_EQ(panel->currentTutorial, Type::Emblem);
    EXPECT_EQ(pictures(), std::vector<std::string>{"tutorial_fire_strike"});
    EXPECT_EQ(panel->description->Text(), "Hold attack");
    raise(&PlayerAttackingObject::OnStrike);
    EXPECT_TRUE(strike.executed);
    EXPECT_EQ(panel->currentTutorial, Type::NONE);
}

// An emblem leaving the slot ends its lesson; the slot asks again after
// every finished fade-out.
TEST_F(TutorialInLevel, TheEmblemLeavingTheSlotStopsItsLesson)
{
    seconds(2.5f);
    FakeSkill effect("effect");
    int completed = 0;
    panel->OnComplete.Add([&] { ++completed; });
    panel->TutorialEmblem(&effect, "Emblem");
    panel->StopEmblemTutorials();
    EXPECT_EQ(panel->currentTutorial, Type::NONE);
    seconds(1.0f);
    EXPECT_EQ(completed, 1);
    gui->spellDisplay->OnActivate.Raise();
    EXPECT_EQ(panel->currentTutorial, Type::NONE);
    EXPECT_FALSE(panelOn()) << "the stopped lesson left the slot's event";
}

// A queued lesson takes the panel over from an emblem lesson; the emblem's
// later activation still marks its skill but leaves the queued lesson on.
TEST_F(TutorialLessonsLevel, AQueuedLessonTakesThePanelOverFromAnEmblemLesson)
{
    FakeSkill effect("effect");
    panel->TutorialEmblem(&effect, "Emblem");
    ASSERT_EQ(panel->currentTutorial, Type::Emblem);
    ASSERT_TRUE(untilLesson(Type::Joystick, 2.0f));
    EXPECT_EQ(panel->headline->Text(), "Walk");
    gui->spellDisplay->OnActivate.Raise();
    EXPECT_TRUE(effect.executed);
    EXPECT_EQ(panel->currentTutorial, Type::Joystick);
    seconds(1.0f);
    EXPECT_TRUE(panelOn());
}

// Every lesson's lines stay inside the panel's box in every language, and
// the counter keeps clear of the headline.
TEST_F(TutorialInLevel, EveryLessonFitsItsBoxInEveryLanguage)
{
    seconds(2.5f);
    FakeSkill effect("effect"), strike("strike");
    struct Lesson
    {
        const char* name;
        std::function<void()> start, finish;
    };
    auto counted = [&](AttackEvent PlayerAttackingObject::*event, int times)
    { return [this, event, times] { raise(event, times); }; };
    auto timedOut = [&] { until([&] { return panel->currentTutorial == Type::NONE; }, 30.0f); };
    const Lesson lessons[] = {
        {"attack", [&] { panel->TutorialAttack(); }, counted(&PlayerAttackingObject::OnAttack, 3)},
        {"heavy attack", [&] { panel->TutorialHeavyAttack(); },
         counted(&PlayerAttackingObject::OnHeavyAttack, 1)},
        {"jump attack", [&] { panel->TutorialJumpAttack(); },
         counted(&PlayerAttackingObject::OnJumpAttack, 1)},
        {"uppercut", [&] { panel->TutorialUppercut(); }, counted(&PlayerAttackingObject::OnUppercut, 1)},
        {"circular attack", [&] { panel->TutorialCircularAttack(); },
         counted(&PlayerAttackingObject::OnCircleAttack, 1)},
        {"emblem", [&] { panel->TutorialEmblem(&effect, "Emblem"); },
         [&] { gui->spellDisplay->OnActivate.Raise(); }},
        {"emblem strike", [&] { panel->TutorialEmblemStrike(&strike); },
         counted(&PlayerAttackingObject::OnStrike, 1)},
        {"compass", [&] { panel->TutorialCompass(); }, timedOut},
        {"chest", [&] { panel->TutorialChest(); }, timedOut},
    };
    auto width = [](const UiLabel& label)
    { return label.RelativeSize().x * label.GetTransform()->LocalScale().x; };
    for (const char* language : {"en", "de", "es", "fr", "it", "pt", "ru", "pl", "tr", "chs"})
    {
        ASSERT_TRUE(XpathHelper::SetLanguage(language));
        for (const auto& [name, start, finish] : lessons)
        {
            forgetCombos();
            start();
            ASSERT_NE(panel->currentTutorial, Type::NONE) << language << " " << name;
            {
                SCOPED_TRACE(std::string(language) + " " + name);
                float half = panel->background->GetTransform()->LocalScale().x / 2.0f;
                const UiLabel& text = *panel->description;
                float container = panel->container->GetTransform().LocalPosition().x;
                float textRight = container + text.GetTransform()->LocalPosition().x;
                float right = textRight;
                int pictureCount = int(pictures().size());
                if (pictureCount > 0)
                    right =
                        container +
                        panel->buttonGraphics[size_t(pictureCount - 1)]->GetTransform()->LocalPosition().x +
                        13.0f; // half a picture
                EXPECT_GE(textRight - width(text), -half);
                EXPECT_LE(right, half);
                float headlineRight = width(*panel->headline) / 2.0f;
                if (panel->counter->GetGameObject()->ActiveSelf())
                    EXPECT_LE(headlineRight,
                              panel->counter->GetTransform()->LocalPosition().x - width(*panel->counter));
                else
                    EXPECT_LE(headlineRight, half);
            }
            finish();
            ASSERT_EQ(panel->currentTutorial, Type::NONE) << language << " " << name;
            seconds(1.0f);
        }
    }
    XpathHelper::SetLanguage("en");
}

} // namespace
} // namespace qg::test
