/*
 * Plays three boss levels headless, from the hero's approach to the loading of the story scene,
 * and checks what bosses, cutscenes, gates and pick-ups do on the way. EnterArena comes first in
 * most tests: it starts the level, strengthens the hero and records where the arena is. Greeted
 * then waits out the intro and hands back the boss, and Kill and PickUp carry the fight to its
 * end. Waiting goes through RunUntil, which steps frames until a condition holds. The ogre lord's
 * tests add helpers for striking buttons and reading gates and notices, which need the quest
 * director to be found first.
 */
#include "core/data/xpath_helper.h"
#include "core/state/state.h"
#include "enemies/bosses/boss_behaviour.h"
#include "enemies/bosses/boss_oger_lord_behaviour.h"
#include "enemies/bosses/boss_satyr_behaviour.h"
#include "enemies/bosses/fountain_quest.h"
#include "enemies/bosses/oger_lord_quest.h"
#include "enemies/bosses/trigger_zone.h"
#include "enemies/follow_behaviour.h"
#include "enemies/spawners/mob_spawner.h"
#include "enemies/traps/throw_towards_player.h"
#include "engine/anim/clip_player.h"
#include "engine/physics/physics.h"
#include "engine/ui/widgets/ui_label.h"
#include "levels/cutscenes/boss_intros.h"
#include "levels/cutscenes/boss_outros.h"
#include "levels/level_progress.h"
#include "levels/quests/button.h"
#include "levels/quests/gate.h"
#include "tests/support/booted_game.h"
#include "ui/display/notification_manager.h"
#include "units/attack/attacking_object.h"
#include "units/buffs/buff_area.h"
#include "units/buffs/buffable_object.h"
#include "units/camera/gameplay_cam.h"
#include "units/combat/attackable.h"
#include "units/combat/damage_calculator.h"
#include "units/hero/player.h"
#include "units/loot/collectable.h"
#include "units/loot/collecting_object.h"
#include "units/movement/animated_object.h"
#include "units/movement/moving_object.h"
#include "units/parts/interactive_object.h"
#include "units/parts/unit_manager.h"

#include <algorithm>
#include <functional>

namespace qg::test
{
namespace
{

// A boss level played headless from the level menu: the hero, made very
// tough, is put near the boss, which greets it, fights it and falls to the
// hero's strikes; the level then ends as its act's does.
class BossFights : public BootedGame
{
protected:
    void SetUp() override
    {
        BootedGame::SetUp();
        Boot();
    }
    // Steps frames until the condition holds; false after the limit.
    bool RunUntil(const std::function<bool()>& condition, float limitSeconds)
    {
        // The limit becomes whole frames at 30 to the second: 5.0 allows 150 steps. The condition
        // is asked before each step, so one that already holds costs no frame.
        for (int i = 0; i < int(limitSeconds * 30.0f); ++i)
        {
            if (condition())
                return true;
            Frames(1);
        }
        // One last look after the final step. With a limit of 1.0 the condition is asked up to 31
        // times over 30 frames, so a change made by the last frame still counts.
        return condition();
    }
    // A boss without a current state counts as being in none, so the polls may ask from the moment
    // the boss is found.
    static bool InState(const BossFightBehaviour& boss, const char* name)
    {
        return boss.CurrentState() && boss.CurrentState()->Name() == name;
    }

    // Gives null while there is no unit manager. The tests check it once after starting the level;
    // PutHero and the helpers below dereference it directly.
    Player* Hero() const { return Game::UnitManager() ? Game::UnitManager()->Hero() : nullptr; }
    void PutHero(const Vec3& at) { Hero()->GetTransform()->SetPosition(at); }
    // Starts the level and puts the hero 12 from where the boss stands, on
    // the side of the level's start.
    template <class Scene> void EnterArena(int level)
    {
        StartLevel(level, 4242);
        ASSERT_NE(Hero(), nullptr);
        Attackable* life = Hero()->GetComponent<Attackable>();
        // Both the ceiling and the current life are raised, so the hero starts full. He has to
        // outlast waits of up to 40 seconds beside a fighting boss.
        life->maxLife = life->curLife = 1e7f;
        Scene* intro = Find<Scene>();
        ASSERT_NE(intro, nullptr) << "the level's set piece is placed";
        // The intro's place serves as the boss's place, since the boss itself is only looked for
        // later, in Greeted.
        arena = intro->GetTransform()->Position();
        // The level's opening zoom first.
        ASSERT_TRUE(RunUntil([] { return !Game::GameplayCam()->IsInCutScene(); }, 5.0f));
        Vec3 start = Hero()->GetTransform()->Position();
        Vec3 away = start - arena;
        // The height is dropped before normalizing, so the 12 units are measured along the ground.
        // The hero must not stand exactly above or below the arena's centre, as a zero vector has
        // no direction.
        away.y = 0.0f;
        PutHero(InSight(glm::normalize(away), 12.0f));
    }
    // A point that far from the boss's place with nothing in between,
    // turning from the given direction.
    Vec3 InSight(const Vec3& direction, float distance) const
    {
        const Vec3 up(0.0f, 1.0f, 0.0f);
        // Twelve turns of 30 degrees cover the circle, from 0 to 330. The first clear one wins, so
        // the wished direction is kept where it is open.
        for (int step = 0; step < 12; ++step)
        {
            Vec3 at = arena + (YawRotation(30.0f * float(step)) * direction) * distance;
            RaycastHit hit;
            // The line runs one unit above both points rather than along the ground. Hitting the
            // hero counts as clear, because he may already be standing on that line.
            if (!Physics::Linecast(arena + up, at + up, hit, ~0u) || hit.Object() == Hero()->GetGameObject())
                return at;
        }
        // The failure is recorded but the search still returns a point at the asked distance, so
        // the test can go on.
        ADD_FAILURE() << "no open ground around the boss";
        return arena + direction * distance;
    }
    // The boss greets once the hero is near and fights after its intro.
    template <class Boss> Boss* Greeted()
    {
        // The fatal ASSERT macros return without a value and cannot stand in a function that
        // returns a pointer. A missing boss is therefore recorded with EXPECT and handed on as
        // null, which the tests assert on.
        Boss* boss = nullptr;
        // The condition stores what it finds, so the poll that ends the wait is also the one that
        // sets boss.
        EXPECT_TRUE(RunUntil([&] { return (boss = Find<Boss>()) != nullptr; }, 5.0f))
            << "the boss is spawned";
        if (!boss)
            return nullptr;
        EXPECT_TRUE(RunUntil([&] { return InState(*boss, "Hello"); }, 3.0f));
        EXPECT_EQ(boss->template GetComponent<InteractiveObject>()->CurrentAction(), ActionState::Sleep)
            << "a greeting boss stands still";
        EXPECT_TRUE(Game::GameplayCam()->IsInCutScene());
        EXPECT_TRUE(RunUntil([&] { return boss->startSequenceComplete; }, 15.0f)) << "the intro ends";
        // No frame passes between the end of the intro and this look, so the camera must have left
        // its cutscene by the frame in which the flag turns true.
        EXPECT_FALSE(Game::GameplayCam()->IsInCutScene());
        // The hero steps up to the boss.
        Vec3 bossAt = boss->GetTransform()->Position();
        // The hero stays on the side he is on now and comes within three units, measured on the
        // ground and at the boss's own height.
        Vec3 side = Hero()->GetTransform()->Position() - bossAt;
        side.y = 0.0f;
        PutHero(bossAt + glm::normalize(side) * 3.0f);
        return boss;
    }
    // The hero's strikes until the boss dies.
    void Kill(BossFightBehaviour& boss)
    {
        // A single blow is worth the boss's full maximum life, whatever the fight has left of it.
        // It passes through the damage calculator with the hero as the striker, and the boss must
        // be in its Dead state within 30 frames.
        Attackable* life = boss.GetComponent<Attackable>();
        AttackingObject* strikes = Hero()->GetComponent<AttackingObject>();
        DamageReport report =
            DamageCalculator::calculateDamage(strikes, *life, DamageEntity(life->maxLife, 0, 0, 1));
        life->hit(strikes, report, true);
        EXPECT_TRUE(RunUntil([&] { return InState(boss, "Dead"); }, 1.0f));
    }
    // The hero walks onto the pick-up once it has landed.
    void PickUp(GameObject& item)
    {
        // The throwing component being gone is the sign of landing. The position is read only
        // after that, since a flying item would have moved on.
        EXPECT_TRUE(RunUntil([&] { return !item.GetComponent<ThrowTowardsPlayer>(); }, 3.0f)) << "it lands";
        PutHero(item.GetTransform().Position());
    }
    // Hides the base class's function of the same name to count the frames as well, so a failure
    // inside a long wait can say in which frame it happened.
    void Frames(int n)
    {
        BootedGame::Frames(n);
        frame += n;
    }

    // Set by EnterArena, or by a test that does without it. InSight measures from here, so it has
    // to be set before InSight is called.
    Vec3 arena{0.0f};
    int frame = 0;
};

float Clock()
{
    return Time::GameTime();
}

TEST_F(BossFights, TheShamanSummonsAfterTwentySecondsOfFightDropsTheLetterAndTheLevelEndsInTheStory)
{
    EnterArena<CutsceneActI_Intro>(4);
    auto* boss = Greeted<BossBehaviour>();
    ASSERT_NE(boss, nullptr);
    ASSERT_TRUE(RunUntil([&] { return boss->curFightState == BossFightBehaviour::FightState::Fight; }, 20.0f))
        << "the boss attacks";
    // Read in the first polled frame that shows the fight state, which can lie slightly after the
    // boss's own start. The bound of 19.9 instead of 20 leaves three frames for that.
    float fightBegan = Clock();
    ASSERT_TRUE(RunUntil([&] { return InState(*boss, "Summon"); }, 40.0f));
    // The timer counts from the frame of the first attack.
    EXPECT_GT(Clock() - fightBegan, 19.9f) << "the summon comes after more than 20 s of fight";
    MobSpawner* spawner = boss->GetComponent<MobSpawner>();
    EXPECT_TRUE(spawner->IsActive());
    ASSERT_TRUE(RunUntil([&] { return spawner->MobCount() > 0; }, 4.0f)) << "minions come";
    // Held by Ref because minions may be destroyed in the frames after the boss's death; the loop
    // below skips those that are gone.
    std::vector<Ref<GameObject>> minions;
    for (GameObject* mob : spawner->SpawnedMobs())
        minions.emplace_back(mob);

    Kill(*boss);
    EXPECT_FALSE(spawner->IsActive()) << "dying while summoning stops the spawner";
    Frames(15);
    for (const Ref<GameObject>& mob : minions)
        if (mob)
            if (Attackable* life = mob->GetComponent<Attackable>())
            {
                EXPECT_FALSE(life->HasHealth()) << "the minions die with the boss";
            }
    EXPECT_FLOAT_EQ(Time::TimeScale(), 0.25f) << "the boss falls in slow motion";

    CollectableQuestItem* letter = nullptr;
    ClipState* death = boss->GetComponent<AnimatedObject>()->GetAni("death");
    ASSERT_NE(death, nullptr);
    // The value -1 means not yet taken. The clip's time is stored only at the first poll that sees
    // the letter, so it is exact to one frame, and the window from 0.85 to 0.92 leaves room for
    // that frame.
    float dropAt = -1.0f;
    ASSERT_TRUE(RunUntil(
        [&]
        {
            letter = Find<CollectableQuestItem>();
            if (letter && dropAt < 0.0f)
                dropAt = death->NormalizedTime();
            return letter != nullptr;
        },
        10.0f));
    EXPECT_GT(dropAt, 0.85f) << "the drop comes at 85 % of the death clip";
    EXPECT_LT(dropAt, 0.92f);
    // A drop repeated on later frames would show up here as a second item.
    Frames(30);
    EXPECT_EQ(world->FindObjectsOfType<CollectableQuestItem>().size(), 1u) << "one drop only";
    // PickUp's limit is a number of frames whatever the time scale is, so normal speed is awaited
    // before the item is approached.
    RunUntil([] { return Time::TimeScale() == 1.0f; }, 5.0f);
    PickUp(*letter->GetGameObject());
    RunUntilScene("Story", 300);
}

TEST_F(BossFights, TheSatyrSummonsAlsoFromIdleAndItsFallRestoresTheFountainInSlowMotion)
{
    EnterArena<CutsceneActII_Intro>(7);
    auto* boss = Greeted<BossSatyrBehaviour>();
    ASSERT_NE(boss, nullptr);
    ASSERT_TRUE(
        RunUntil([&] { return boss->curFightState == BossFightBehaviour::FightState::Fight; }, 20.0f));
    float fightBegan = Clock();
    ASSERT_TRUE(RunUntil([&] { return InState(*boss, "Summon"); }, 40.0f));
    EXPECT_GT(Clock() - fightBegan, 19.9f);
    // The summon must be an interlude: the satyr returns to Idle while its fight state still says
    // Fight, so the next attack needs no new greeting.
    ASSERT_TRUE(RunUntil([&] { return InState(*boss, "Idle"); }, 10.0f));
    EXPECT_EQ(boss->curFightState, BossFightBehaviour::FightState::Fight);
    // The poll stops at the first Idle frame it sees, so a timer begun afresh is still under a
    // second. One that had run on from the start of the fight would read about 20 or more.
    EXPECT_LT(boss->curTimer, 1.0f) << "the timer starts again after the summon";

    Kill(*boss);
    FountainQuest* fountain = Find<FountainQuest>();
    ASSERT_NE(fountain, nullptr);
    Frames(15);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 0.25f);
    auto* outro = Find<CutsceneActII_Outro>();
    ASSERT_TRUE(RunUntil([&] { return outro->IsPlaying(); }, 6.0f)) << "the ending follows the slow motion";
    // The wait ended in the first polled frame that shows the outro playing, so full speed must
    // already be back by then.
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1.0f);
    EXPECT_FALSE(outro->isSkippable);
    ASSERT_TRUE(RunUntil([&] { return fountain->Progress() >= 1.0f; }, 9.0f)) << "the fountain is restored";
    RunUntil([&] { return !Game::GameplayCam()->IsInCutScene(); }, 8.0f);
    // Standing in the water is what leads on to the story scene. The object has to be active
    // together with its parents, or there would be nothing there to touch.
    GameObject* water = fountain->questCollider.Get();
    ASSERT_TRUE(water && water->ActiveInHierarchy());
    PutHero(water->GetTransform().Position());
    RunUntilScene("Story", 300);
}

// The opening zoom ends while the satyr's intro is up: the satyr keeps
// greeting and the rig stays in its cutscene until the intro is over.
TEST_F(BossFights, AGreetingBegunDuringTheOpeningZoomLastsUntilTheIntroHasPlayed)
{
    // EnterArena is not used here because it waits for the opening zoom to end, while this test
    // needs the hero near the boss with the zoom still running.
    StartLevel(7, 4242);
    ASSERT_NE(Hero(), nullptr);
    auto* intro = Find<CutsceneActII_Intro>();
    ASSERT_NE(intro, nullptr);
    GameplayCam* rig = Game::GameplayCam();
    ASSERT_TRUE(rig->IsInCutScene()) << "the opening zoom runs";
    // The hero comes near the boss before the opening zoom is over.
    arena = intro->GetTransform()->Position();
    Vec3 away = Hero()->GetTransform()->Position() - arena;
    away.y = 0.0f;
    PutHero(InSight(glm::normalize(away), 12.0f));
    BossSatyrBehaviour* boss = nullptr;
    // The search comes first in the condition, so InState is asked only about a boss that was
    // found.
    ASSERT_TRUE(
        RunUntil([&] { return (boss = Find<BossSatyrBehaviour>()) && InState(*boss, "Hello"); }, 1.0f));
    bool played = false;
    ASSERT_TRUE(RunUntil(
        [&]
        {
            // Once true it stays true. The intro plays for only part of this wait and is over when
            // the loop ends, so its last state alone would not show that it ran.
            played = played || intro->IsPlaying();
            // As long as the rig names this intro as its cutscene, it must also report being in
            // one. The end of the earlier zoom may not cancel that, not even for a single frame.
            if (rig->CurrentCutscene() == intro)
            {
                EXPECT_TRUE(rig->IsInCutScene()) << "frame " << frame;
            }
            return boss->startSequenceComplete;
        },
        15.0f));
    EXPECT_TRUE(played) << "the intro plays before the fight";
    EXPECT_EQ(rig->CurrentCutscene(), nullptr);
    EXPECT_FALSE(intro->IsPlaying());
}

// The act III arena: the greeting shuts the front gate behind the hero, the
// vault's three gates open by growing sets of hit buttons, the elder dwarf
// throws his potion once, and the ogre lord's key frees him through the
// last gate.
class OgreLordFight : public BossFights
{
protected:
    // The hero strikes the set piece's switch home (three hits); they are
    // listed nearest the vault first.
    void Strike(size_t index)
    {
        // The index is the place among the children of the Buttons object, so the order of those
        // children in the level matters to the sets listed in the test.
        GameObject* buttons = world->Find("Buttons");
        ASSERT_NE(buttons, nullptr);
        ASSERT_LT(index, buttons->GetTransform().Children().size());
        GameObject* button = buttons->GetTransform().Children()[index]->GetGameObject();
        Attackable* life = button->GetComponent<Attackable>();
        AttackingObject* strikes = Hero()->GetComponent<AttackingObject>();
        // Each blow gets a frame of its own, so the button has dealt with one before the next
        // arrives.
        for (int i = 0; i < HitButton::maxHits; ++i)
        {
            life->hit(strikes, DamageCalculator::calculateDamage(strikes, *life, DamageEntity(1.0f, 0, 0, 1)),
                      true);
            Frames(1);
        }
        EXPECT_TRUE(button->GetComponent<HitButton>()->ButtonPressed()) << index;
    }
    std::string Notice() const
    {
        // An empty string stands for no box or no headline, so a comparison with an expected
        // notice fails cleanly in that case.
        NotificationManager* box = NotificationManager::Instance();
        return box && box->headline ? box->headline->Text() : "";
    }
    bool Open(int gate) const
    {
        // Index 0 is the front gate and 1 to 3 are the vault's. The entry must be a Gate, as the
        // result of the cast is used directly, and at() throws for an index beyond the list.
        return dynamic_cast<Gate*>(director->gates.at(size_t(gate)).Get())->IsOpen();
    }
    bool Resetting() const
    {
        // One button winding back is enough, and buttons all over the level count, not just those
        // of the set struck last.
        for (HitButton* button : world->FindObjectsOfType<HitButton>())
            if (button->IsResetting())
                return true;
        return false;
    }
    void Text(const char* name, std::string& out)
    {
        // The wording comes from the game's own language data, so a changed text does not break
        // the comparisons.
        out = Main::XPath().GetLangRoot(std::string("ingameGui/notifications/bossfightActIII/") + name);
    }

    // Null until the test has found it after entering the arena; Open relies on it.
    OgerLordQuest* director = nullptr;
};

TEST_F(OgreLordFight, TheArenaOpensItsGatesByGrowingButtonSetsAndTheKeyFreesTheElderDwarf)
{
    EnterArena<CutsceneActIII_Intro>(10);
    director = Find<OgerLordQuest>();
    ASSERT_NE(director, nullptr);
    ASSERT_EQ(director->gates.size(), 4u) << "the front gate and the vault's three";
    Gate* front = dynamic_cast<Gate*>(director->frontGate.Get());
    ASSERT_NE(front, nullptr);
    EXPECT_EQ(front->GetGameObject()->Name(), "Front Gate");
    EXPECT_FALSE(front->GetTransform()->IsChildOf(director->GetTransform())) << "the level's own door";
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(director->gates[size_t(i)].Owner()->GetGameObject()->Name(), "Gate " + std::to_string(i));

    auto* boss = Greeted<BossOgerLordBehaviour>();
    ASSERT_NE(boss, nullptr);
    EXPECT_FALSE(front->IsOpen()) << "the greeting shut the front gate behind the hero";
    // With automatic opening left on, the hero's coming near would open the gate again and let him
    // leave the fight.
    EXPECT_FALSE(front->autoOpen);
    ASSERT_TRUE(
        RunUntil([&] { return boss->curFightState == BossFightBehaviour::FightState::Fight; }, 20.0f));
    float fightBegan = Clock();
    EXPECT_FALSE(boss->attackWithRange);
    // Waiting 12 seconds for a switch due after 10 lets one that is a little late still reach the
    // finer check, which allows 0.2 seconds, or six frames, either way.
    ASSERT_TRUE(RunUntil([&] { return boss->attackWithRange; }, 12.0f));
    EXPECT_NEAR(Clock() - fightBegan, 10.0f, 0.2f) << "ranged after 10 s";
    ASSERT_TRUE(RunUntil([&] { return !boss->attackWithRange; }, 12.0f));
    EXPECT_NEAR(Clock() - fightBegan, 20.0f, 0.2f) << "melee again after 20 s";

    // The vault is shut: nothing passes its first gate.
    GameObject* endZone = director->triggerZone->GetGameObject();
    // A point one unit up and one unit in front of the quest's own position. The line from here to
    // the end zone is cast twice: now, when it must strike the first gate, and again after the
    // gates have opened.
    const Vec3 mouth = director->GetTransform()->Position() + Vec3(0.0f, 1.0f, -1.0f);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Linecast(mouth, endZone->GetTransform().Position(), hit, ~0u));
    EXPECT_TRUE(hit.Object()->GetTransform().IsChildOf(director->gates[1].Owner()->GetTransform()));

    // The hero's strikes find the switches through the registry.
    const std::vector<Attackable*> targets = Game::UnitManager()->Attackables();
    for (HitButton* button : world->FindObjectsOfType<HitButton>())
        EXPECT_NE(std::find(targets.begin(), targets.end(), button->GetComponent<Attackable>()),
                  targets.end())
            << button->GetGameObject()->Name();

    {
        // A real strike of the hero's, struck with the attack key, turns a wheel.
        GameObject* wheel = world->Find("Buttons")->GetTransform().Children()[2]->GetGameObject();
        MovingObject* legs = Hero()->GetComponent<MovingObject>();
        const Vec3 at = wheel->GetTransform().Position();
        // The hero is placed 1.4 units back along the way he already looks, so the wheel is
        // straight in front of him and he need not turn.
        PutHero(at - legs->LookDirection() * 1.4f);
        Frames(2);
        const int before = wheel->GetComponent<HitButton>()->HitState();
        // At most three taps, ending with the first that lands. The key is held for one frame, and
        // 20 more give the swing time to connect.
        for (int tap = 0; tap < 3 && wheel->GetComponent<HitButton>()->HitState() == before; ++tap)
        {
            Input::Global().Queue(InputEvent::KeyDown(Key::J));
            Frames(1);
            Input::Global().Queue(InputEvent::KeyUp(Key::J));
            Frames(20);
        }
        EXPECT_GT(wheel->GetComponent<HitButton>()->HitState(), before) << "the hero's own strike reaches it";
    }

    std::string one, remaining, first, another, last;
    Text("oneButtonRemaining", one);
    Text("buttonsRemaining", remaining);
    Text("aGateHasOpened", first);
    Text("anotherGateHasOpened", another);
    Text("lastGateHasOpened", last);
    // Notice gives an empty string when there is no box, so an empty text here would match it by
    // chance.
    ASSERT_FALSE(one.empty());
    // Each set: the switches struck in turn, the notice after each, the
    // gate it opens and the notice that follows.
    struct Step
    {
        std::vector<size_t> buttons;
        std::vector<std::string> notices;
        std::string opened;
    };
    // Puts the number into the text's placeholder: count(3) is the notice while three switches are
    // still to be struck. A single one left has a text of its own.
    auto count = [&](int n) { return XpathHelper::ReplaceText(remaining, {std::to_string(n)}); };
    // The sets need the first two, four and six switches. Striking them as 2, 0, 3, 1 and then
    // backwards shows that the order is free. Each row has one notice fewer than it has switches,
    // because the last strike brings the opening text: in the second row, switch 2 leaves three, 0
    // leaves two and 3 leaves one.
    const std::vector<Step> steps = {
        {{0, 1}, {one}, first},
        {{2, 0, 3, 1}, {count(3), count(2), one}, another},
        {{5, 4, 3, 2, 1, 0}, {count(5), count(4), count(3), count(2), one}, last},
    };
    for (size_t k = 0; k < steps.size(); ++k)
    {
        SCOPED_TRACE("gate " + std::to_string(k + 1));
        // The next set uses the same switches again, so they must have wound back before they are
        // struck.
        ASSERT_TRUE(RunUntil([&] { return !Resetting(); }, 10.0f)) << "the earlier switches rewind";
        const Step& step = steps[k];
        for (size_t b = 0; b < step.buttons.size(); ++b)
        {
            // The list starts with the front gate, so set k opens gate k + 1. It must stay shut up
            // to the last switch of its set.
            EXPECT_FALSE(Open(int(k) + 1));
            Strike(step.buttons[b]);
            if (b + 1 < step.buttons.size())
            {
                EXPECT_EQ(Notice(), step.notices[b]) << step.buttons[b];
            }
        }
        EXPECT_TRUE(Open(int(k) + 1));
        EXPECT_EQ(Notice(), step.opened);
        EXPECT_FLOAT_EQ(director->gatesOpen, float(k + 1));
        // Gates further on must not open early: after the first set, with k = 0, these are gates 2
        // and 3.
        for (size_t later = k + 2; later < 4; ++later)
            EXPECT_FALSE(Open(int(later)));
        EXPECT_EQ(Resetting(), k + 1 < steps.size()) << "the last set stays pressed";
    }
    EXPECT_FLOAT_EQ(director->QuestProgress(), 1.0f);
    Frames(8);
    EXPECT_FLOAT_EQ(Game::LevelProgress()->Progress(), 1.0f) << "the level's bar shows the opened gates";

    // Near the vault's mouth the elder dwarf throws his potion, once.
    GameObject* potionZone = director->triggerZonePotion->GetGameObject();
    PutHero(potionZone->GetTransform().Position() + Vec3(0.0f, -1.0f, -2.0f));
    ASSERT_TRUE(RunUntil([&] { return Find<BuffArea>() != nullptr; }, 1.0f)) << "the potion flies";
    EXPECT_EQ(director->elderDwarfState, OgerLordQuest::ElderDwarfState::HasGivenPotion);
    // The potion may be used up and destroyed during the wait if it reaches the hero by itself. It
    // is therefore held by Ref, and the hero walks to it only if it is still there.
    Ref<GameObject> potion(Find<BuffArea>()->GetGameObject());
    RunUntil([&] { return !potion || !potion->GetComponent<ThrowTowardsPlayer>(); }, 3.0f);
    if (potion)
        PutHero(potion->GetTransform().Position());
    BuffableObject* heroBuffs = Hero()->GetComponent<BuffableObject>();
    ASSERT_TRUE(RunUntil([&] { return heroBuffs->HasBuffType(BuffType::Damage); }, 1.0f))
        << "the potion makes the hero's strikes harder";
    Frames(30);
    EXPECT_EQ(Find<BuffArea>(), nullptr) << "drunk, and no second one";

    Kill(*boss);
    // The key is known by what it carries, not by its name or type, since other collectables may
    // lie about in the level.
    Collectable* key = nullptr;
    ASSERT_TRUE(RunUntil(
        [&]
        {
            for (Collectable* c : world->FindObjectsOfType<Collectable>())
                if (c->GetInventory().HasItem(director->cageKey))
                    key = c;
            return key != nullptr;
        },
        10.0f))
        << "the key object carries the cage key";
    RunUntil([] { return Time::TimeScale() == 1.0f; }, 5.0f);
    PickUp(*key->GetGameObject());
    ASSERT_TRUE(RunUntil([&] { return director->cageKey->IsCarriedByPlayer(); }, 2.0f));

    // Through the open vault to the cage door.
    auto* outro = Find<CutsceneActIII_Outro>();
    // Only a part of a gate counts as being in the way; the line may still end on something else
    // near the cage.
    EXPECT_FALSE(Physics::Linecast(mouth, endZone->GetTransform().Position(), hit, ~0u) &&
                 hit.Object()->GetComponentInParent<Gate>())
        << "no gate stands in the way";
    PutHero(endZone->GetTransform().Position() - Vec3(0.0f, 1.0f, 0.0f));
    ASSERT_TRUE(RunUntil([&] { return outro->IsPlaying(); }, 3.0f)) << "the key frees the elder dwarf";
    EXPECT_EQ(director->elderDwarfState, OgerLordQuest::ElderDwarfState::IsFree);
    RunUntilScene("Story", 300);
}

// A greeting that comes while the hero is still outside the arena would
// lock him out: the front gate waits until he is through.
TEST_F(OgreLordFight, TheFrontGateShutsOnlyOnceTheHeroIsInsideTheArena)
{
    EnterArena<CutsceneActIII_Intro>(10);
    director = Find<OgerLordQuest>();
    ASSERT_NE(director, nullptr);
    Gate* front = dynamic_cast<Gate*>(director->frontGate.Get());
    ASSERT_NE(front, nullptr);
    const Vec3 door = front->GetTransform()->Position();
    // The factor (1, 0, 1) removes the height, leaving the direction along the ground from the
    // door to the vault. Adding it to the door's place leads inside, subtracting it leads outside.
    const Vec3 inward = glm::normalize(Vec3(director->GetTransform()->Position() - door) * Vec3(1, 0, 1));
    PutHero(door - inward * 3.0f);
    ASSERT_TRUE(RunUntil([&] { return front->IsOpen(); }, 2.0f)) << "the door opens as the hero comes near";
    // Asked for once, with the hero three units outside. The request has to be remembered until he
    // is through, as the test does not repeat it.
    director->CloseFirstGate();
    Frames(10);
    EXPECT_TRUE(front->IsOpen()) << "not shut in the hero's face";
    PutHero(door + inward * 3.0f);
    ASSERT_TRUE(RunUntil([&] { return !front->IsOpen(); }, 1.0f)) << "shut behind him";
    EXPECT_FALSE(front->autoOpen);
    // This is nearer than the three units at which the door opened before, so only the
    // switched-off automatic opening keeps it shut now.
    PutHero(door + inward * 1.5f);
    Frames(30);
    EXPECT_FALSE(front->IsOpen()) << "for good";
}

// The zones test their heroes every fifth frame; the potion comes once, the
// cage opens only to the key and only once.
TEST_F(OgreLordFight, TheElderDwarfGivesOnePotionAndOpensOnlyToTheKey)
{
    EnterArena<CutsceneActIII_Intro>(10);
    director = Find<OgerLordQuest>();
    ASSERT_NE(director, nullptr);
    TriggerZone* potionZone = director->triggerZonePotion.Get();
    ASSERT_NE(potionZone, nullptr);
    int checks = 0;
    // The zone's own handler is kept and called from the counting one, so the zone still does its
    // work while its calls are counted.
    auto give = potionZone->trigger;
    potionZone->trigger = [&](TriggerZone& zone, Player& hero)
    {
        ++checks;
        give(zone, hero);
    };
    PutHero(potionZone->GetTransform()->Position() - Vec3(0.0f, 1.0f, 0.0f));
    std::vector<Ref<GameObject>> potions;
    for (int i = 0; i < 90; ++i)
    {
        Frames(1);
        // At i = 30, 31 frames have passed. One test in five frames makes 31 / 5 = 6.2, so six or
        // seven calls, depending on where in the cycle the hero arrived.
        if (i == 30)
        {
            EXPECT_GE(checks, 6);
            EXPECT_LE(checks, 7) << "every fifth frame";
        }
        // Potions are gathered in each frame instead of counted at the end, because one that has
        // been drunk is gone by then. Comparing objects keeps the same potion from being added
        // twice.
        for (BuffArea* potion : world->FindObjectsOfType<BuffArea>(true))
            if (std::none_of(potions.begin(), potions.end(),
                             [&](auto& p) { return p == potion->GetGameObject(); }))
                potions.emplace_back(potion->GetGameObject());
    }
    EXPECT_EQ(potions.size(), 1u) << "one potion only, though the hero stays in the zone";

    TriggerZone* endZone = director->triggerZone.Get();
    // The vault's gates opened by hand; the hero stands at the cage without the key.
    for (size_t i = 1; i < director->gates.size(); ++i)
        director->gates[i]->openGate(false);
    PutHero(endZone->GetTransform()->Position() - Vec3(0.0f, 1.0f, 0.0f));
    // Thirty frames give the zone about six tests of a hero without the key, and none of them may
    // start the outro.
    Frames(30);
    auto* outro = Find<CutsceneActIII_Outro>();
    EXPECT_FALSE(outro->IsPlaying());
    EXPECT_EQ(director->elderDwarfState, OgerLordQuest::ElderDwarfState::HasGivenPotion);
    CollectingObject* pockets = Hero()->GetGameObject()->GetComponentInChildren<CollectingObject>();
    ASSERT_NE(pockets, nullptr);
    // The key goes straight into the hero's inventory while the boss still lives, so carrying it
    // is shown to be enough.
    pockets->GetInventory().Add(director->cageKey);
    int plays = 0;
    bool playing = false;
    Ref<CutsceneActIII_Outro> scene(outro);
    // A play is counted only on the change from not playing to playing, so a long outro counts
    // once. The Ref ends the loop if the scene object is destroyed within the 60 frames.
    for (int i = 0; i < 60 && scene; ++i)
    {
        Frames(1);
        plays += scene && scene->IsPlaying() && !playing ? 1 : 0;
        playing = scene && scene->IsPlaying();
    }
    EXPECT_EQ(plays, 1) << "the hero stays at the cage; the outro plays once";
    EXPECT_EQ(director->elderDwarfState, OgerLordQuest::ElderDwarfState::IsFree);
}

} // namespace
} // namespace qg::test
