/*
 * Plays three boss levels from entry to the story scene. EnterArena starts the level and places
 * the hero, Greeted waits through the boss's intro and moves him close, and Kill fells the boss
 * with one hit; this order matters, since each step relies on the state left by the one before.
 * Each test then follows its own boss's timing, drops and ending. Waiting is done by RunUntil,
 * which steps frames until a condition holds, so timings are checked against game time.
 */
#include "core/state/state.h"
#include "enemies/bosses/boss_behaviour.h"
#include "enemies/bosses/boss_oger_lord_behaviour.h"
#include "enemies/bosses/boss_satyr_behaviour.h"
#include "enemies/bosses/fountain_quest.h"
#include "enemies/bosses/oger_lord_quest.h"
#include "enemies/follow_behaviour.h"
#include "enemies/spawners/mob_spawner.h"
#include "enemies/traps/throw_towards_player.h"
#include "engine/anim/clip_player.h"
#include "engine/physics/physics.h"
#include "levels/cutscenes/boss_intros.h"
#include "levels/cutscenes/boss_outros.h"
#include "tests/support/booted_game.h"
#include "units/attack/attacking_object.h"
#include "units/camera/gameplay_cam.h"
#include "units/combat/attackable.h"
#include "units/combat/damage_calculator.h"
#include "units/hero/player.h"
#include "units/loot/collectable.h"
#include "units/movement/animated_object.h"
#include "units/parts/interactive_object.h"
#include "units/parts/unit_manager.h"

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
        // The limit is converted at 30 frames a second: 5 s allow 150 frames. The condition is
        // tested before each frame and once more after the last, so it may run many times and can
        // also store what it finds.
        for (int i = 0; i < int(limitSeconds * 30.0f); ++i)
        {
            if (condition())
                return true;
            Frames(1);
        }
        return condition();
    }
    static bool InState(const BossFightBehaviour& boss, const char* name)
    {
        // A boss may have no current state yet; that counts as not being in the named one.
        return boss.CurrentState() && boss.CurrentState()->Name() == name;
    }

    // Null while there is no unit manager. PutHero does not check for it, so it may be called only
    // once EnterArena has found the hero.
    Player* Hero() const { return Game::UnitManager() ? Game::UnitManager()->Hero() : nullptr; }
    void PutHero(const Vec3& at) { Hero()->GetTransform()->SetPosition(at); }
    // Starts the level and puts the hero 12 from where the boss stands, on
    // the side of the level's start.
    template <class Scene> void EnterArena(int level)
    {
        StartLevel(level, 4242);
        ASSERT_NE(Hero(), nullptr);
        Attackable* life = Hero()->GetComponent<Attackable>();
        // Both values are raised together so that current life does not exceed the maximum.
        life->maxLife = life->curLife = 1e7f;
        Scene* intro = Find<Scene>();
        ASSERT_NE(intro, nullptr) << "the level's set piece is placed";
        // InSight measures from this point, so it must be set before the hero is placed.
        arena = intro->GetTransform()->Position();
        // The level's opening zoom first.
        ASSERT_TRUE(RunUntil([] { return !Game::GameplayCam()->IsInCutScene(); }, 5.0f));
        Vec3 start = Hero()->GetTransform()->Position();
        Vec3 away = start - arena;
        // With the height removed, the direction is horizontal and the 12 units are measured along
        // the ground. Normalizing needs the start to lie to one side of the arena, not straight
        // above it.
        away.y = 0.0f;
        PutHero(InSight(glm::normalize(away), 12.0f));
    }
    // A point that far from the boss's place with nothing in between,
    // turning from the given direction.
    Vec3 InSight(const Vec3& direction, float distance) const
    {
        const Vec3 up(0.0f, 1.0f, 0.0f);
        // Twelve turns of 30 degrees cover the full circle, beginning with the wanted direction
        // itself; step 3, for example, looks 90 degrees away from it.
        for (int step = 0; step < 12; ++step)
        {
            Vec3 at = arena + (YawRotation(30.0f * float(step)) * direction) * distance;
            RaycastHit hit;
            // The line runs one unit above both points to clear the floor, and ~0u tests against
            // all layers. Hitting the hero counts as open ground, because he may be standing on
            // that line himself.
            if (!Physics::Linecast(arena + up, at + up, hit, ~0u) || hit.Object() == Hero()->GetGameObject())
                return at;
        }
        ADD_FAILURE() << "no open ground around the boss";
        return arena + direction * distance;
    }
    // The boss greets once the hero is near and fights after its intro.
    template <class Boss> Boss* Greeted()
    {
        // This function returns a pointer, so it cannot use the ASSERT macros, which need a void
        // function. A boss that fails to appear comes back as null, and the callers stop on that.
        Boss* boss = nullptr;
        // The condition also stores the boss it finds, so the pointer is set as soon as the wait
        // succeeds.
        EXPECT_TRUE(RunUntil([&] { return (boss = Find<Boss>()) != nullptr; }, 5.0f))
            << "the boss is spawned";
        if (!boss)
            return nullptr;
        EXPECT_TRUE(RunUntil([&] { return InState(*boss, "Hello"); }, 3.0f));
        EXPECT_EQ(boss->template GetComponent<InteractiveObject>()->CurrentAction(), ActionState::Sleep)
            << "a greeting boss stands still";
        EXPECT_TRUE(Game::GameplayCam()->IsInCutScene());
        EXPECT_TRUE(RunUntil([&] { return boss->startSequenceComplete; }, 15.0f)) << "the intro ends";
        EXPECT_FALSE(Game::GameplayCam()->IsInCutScene());
        // The hero steps up to the boss.
        Vec3 bossAt = boss->GetTransform()->Position();
        Vec3 side = Hero()->GetTransform()->Position() - bossAt;
        side.y = 0.0f;
        PutHero(bossAt + glm::normalize(side) * 3.0f);
        return boss;
    }
    // The hero's strikes until the boss dies.
    void Kill(BossFightBehaviour& boss)
    {
        Attackable* life = boss.GetComponent<Attackable>();
        AttackingObject* strikes = Hero()->GetComponent<AttackingObject>();
        // One hit with damage equal to the boss's full life, passed through the usual damage
        // calculation. The boss then has one second, 30 frames, to enter "Dead".
        DamageReport report =
            DamageCalculator::calculateDamage(strikes, *life, DamageEntity(life->maxLife, 0, 0, 1));
        life->hit(strikes, report, true);
        EXPECT_TRUE(RunUntil([&] { return InState(boss, "Dead"); }, 1.0f));
    }
    // The hero walks onto the pick-up once it has landed.
    void PickUp(GameObject& item)
    {
        // The throw component is present while the item flies and gone once it lands. Reading the
        // position earlier would send the hero to a point the item has yet to leave.
        EXPECT_TRUE(RunUntil([&] { return !item.GetComponent<ThrowTowardsPlayer>(); }, 3.0f)) << "it lands";
        PutHero(item.GetTransform().Position());
    }
    void Frames(int n)
    {
        BootedGame::Frames(n);
        frame += n;
    }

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
    // Taken in the frame where the wait first sees the Fight state; the 0.1 s of slack below
    // covers about three frames.
    float fightBegan = Clock();
    ASSERT_TRUE(RunUntil([&] { return InState(*boss, "Summon"); }, 40.0f));
    // The timer counts from the frame of the first attack.
    EXPECT_GT(Clock() - fightBegan, 19.9f) << "the summon comes after more than 20 s of fight";
    MobSpawner* spawner = boss->GetComponent<MobSpawner>();
    EXPECT_TRUE(spawner->IsActive());
    ASSERT_TRUE(RunUntil([&] { return spawner->MobCount() > 0; }, 4.0f)) << "minions come";
    // The minions are noted before the boss dies, as Ref and not as plain pointers, because they
    // may be destroyed during the 15 frames that follow. An empty Ref is skipped below.
    std::vector<Ref<GameObject>> minions;
    for (GameObject* mob : spawner->SpawnedMobs())
        minions.emplace_back(mob);

    Kill(*boss);
    EXPECT_FALSE(spawner->IsActive()) << "dying while summoning stops the spawner";
    Frames(15);
    for (const Ref<GameObject>& mob : minions)
        if (mob)
            if (Attackable* life = mob->GetComponent<Attackable>())
                EXPECT_FALSE(life->HasHealth()) << "the minions die with the boss";
    EXPECT_FLOAT_EQ(Time::TimeScale(), 0.25f) << "the boss falls in slow motion";

    CollectableQuestItem* letter = nullptr;
    ClipState* death = boss->GetComponent<AnimatedObject>()->GetAni("death");
    ASSERT_NE(death, nullptr);
    float dropAt = -1.0f;
    // The clip's progress is stored in the very frame the letter is first seen; read after the
    // wait, it could no longer be tied to the drop. The range up to 0.92 leaves room for the
    // length of a frame.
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
    // A further 30 frames give a second, unwanted drop time to show up.
    Frames(30);
    EXPECT_EQ(world->FindObjectsOfType<CollectableQuestItem>().size(), 1u) << "one drop only";
    // Waits for normal speed before the pick-up. The result is not checked, so a slow motion that
    // lasted longer than 5 s would not fail here.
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
    // After the summon the boss returns to Idle while the fight state stays Fight, so the state
    // machine and curFightState have to be checked separately.
    ASSERT_TRUE(RunUntil([&] { return InState(*boss, "Idle"); }, 10.0f));
    EXPECT_EQ(boss->curFightState, BossFightBehaviour::FightState::Fight);
    EXPECT_LT(boss->curTimer, 1.0f) << "the timer starts again after the summon";

    Kill(*boss);
    FountainQuest* fountain = Find<FountainQuest>();
    ASSERT_NE(fountain, nullptr);
    Frames(15);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 0.25f);
    auto* outro = Find<CutsceneActII_Outro>();
    // The ending may begin only after the slow motion, so the time scale must already be back at 1
    // when it plays.
    ASSERT_TRUE(RunUntil([&] { return outro->IsPlaying(); }, 6.0f)) << "the ending follows the slow motion";
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1.0f);
    EXPECT_FALSE(outro->isSkippable);
    ASSERT_TRUE(RunUntil([&] { return fountain->Progress() >= 1.0f; }, 9.0f)) << "the fountain is restored";
    RunUntil([&] { return !Game::GameplayCam()->IsInCutScene(); }, 8.0f);
    // The collider must exist and be active before the hero is put on it, as entering it is what
    // leads on to the story.
    GameObject* water = fountain->questCollider.Get();
    ASSERT_TRUE(water && water->ActiveInHierarchy());
    PutHero(water->GetTransform().Position());
    RunUntilScene("Story", 300);
}

TEST_F(BossFights, TheOgreLordAlternatesClubAndThrowsAndItsKeyFreesTheElderDwarf)
{
    EnterArena<CutsceneActIII_Intro>(10);
    auto* boss = Greeted<BossOgerLordBehaviour>();
    ASSERT_NE(boss, nullptr);
    ASSERT_TRUE(
        RunUntil([&] { return boss->curFightState == BossFightBehaviour::FightState::Fight; }, 20.0f));
    float fightBegan = Clock();
    EXPECT_FALSE(boss->attackWithRange);
    // Both switches are measured from the same start, so a delay in the first would also show in
    // the second: 10 s to ranged, 20 s to melee again, each within 0.2 s.
    ASSERT_TRUE(RunUntil([&] { return boss->attackWithRange; }, 12.0f));
    EXPECT_NEAR(Clock() - fightBegan, 10.0f, 0.2f) << "ranged after 10 s";
    ASSERT_TRUE(RunUntil([&] { return !boss->attackWithRange; }, 12.0f));
    EXPECT_NEAR(Clock() - fightBegan, 20.0f, 0.2f) << "melee again after 20 s";

    OgerLordQuest* director = Find<OgerLordQuest>();
    ASSERT_NE(director, nullptr);
    Kill(*boss);
    Collectable* key = nullptr;
    ASSERT_TRUE(RunUntil(
        [&]
        {
            // Other collectables may lie about, so the key is recognized by the item in its
            // inventory rather than by being the first one found.
            for (Collectable* c : world->FindObjectsOfType<Collectable>())
                if (c->GetInventory().HasItem(director->cageKey))
                    key = c;
            return key != nullptr;
        },
        10.0f))
        << "the key object carries the cage key";
    RunUntil([] { return Time::TimeScale() == 1.0f; }, 5.0f);
    PickUp(*key->GetGameObject());
    // The cage opens for a hero who carries the key, so the pick-up has to be complete before he
    // is moved there.
    ASSERT_TRUE(RunUntil([&] { return director->cageKey->IsCarriedByPlayer(); }, 2.0f));

    auto* outro = Find<CutsceneActIII_Outro>();
    GameObject* cage = world->Find("Cage");
    ASSERT_NE(cage, nullptr);
    // Three units beside the cage along z, near enough to set off the ending without standing
    // inside it.
    PutHero(cage->GetTransform().Position() + Vec3(0.0f, 0.0f, 3.0f));
    ASSERT_TRUE(RunUntil([&] { return outro->IsPlaying(); }, 3.0f)) << "the key frees the elder dwarf";
    EXPECT_EQ(director->elderDwarfState, OgerLordQuest::ElderDwarfState::IsFree);
    RunUntilScene("Story", 300);
}

} // namespace
} // namespace qg::test
