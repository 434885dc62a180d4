#include "core/records/player_stats.h"
#include "core/state/state.h"
#include "enemies/darkmage/boss_dark_mage_behaviour.h"
#include "enemies/darkmage/dark_mage_quest.h"
#include "enemies/darkmage/laser.h"
#include "enemies/traps/throw_towards_player.h"
#include "engine/core/time.h"
#include "engine/render/particle_system.h"
#include "engine/scene/transform.h"
#include "engine/ui/ui_label.h"
#include "levels/cutscenes/act_iv_cutscenes.h"
#include "levels/ice/level_iceworld_the_lich.h"
#include "tests/support/booted_game.h"
#include "ui/display/notification_manager.h"
#include "ui/ingame_gui.h"
#include "units/attack/attacking_object.h"
#include "units/buffs/buffable_object.h"
#include "units/camera/gameplay_cam.h"
#include "units/combat/attackable.h"
#include "units/combat/damage_calculator.h"
#include "units/hero/player.h"
#include "units/loot/collectable.h"
#include "units/parts/interactive_object.h"
#include "units/parts/unit_manager.h"
#include "units/projectiles/spawn_projectiles.h"

#include <functional>
#include <string>
#include <vector>

namespace qg::test
{
namespace
{

using Phase = DarkMageQuest::DarkMagePhase;

// The act IV boss level played headless from the level menu on its own
// seed: the hero, made very tough, stands at the director's mark before the
// dark mage's tower, and the fight is played through with the hero's strikes.
class DarkMageFight : public BootedGame
{
protected:
    void SetUp() override
    {
        BootedGame::SetUp();
        Boot();
        StartLevel(13, LevelIceworldTheLich::fixedSeed);
        ASSERT_NE(Hero(), nullptr);
        Attackable* life = Hero()->GetComponent<Attackable>();
        life->maxLife = life->curLife = 1e7f;
        director = Find<DarkMageQuest>();
        ASSERT_NE(director, nullptr) << "the level's set piece is placed";
        ASSERT_TRUE(
            RunUntil([&] { return (mage = world->FindObjectOfType<BossDarkMageBehaviour>(true)); }, 3.0f));
        laser = mage->laser.Get();
        ASSERT_NE(laser, nullptr);
        laser->laserFinished.Add([this] { ++lasersFinished; });
        mage->notifyInvulnerable.Add([this] { ++shieldWarnings; });
        mage->notifyVulnerable.Add([this] { ++vulnerableNotices; });
    }

    bool RunUntil(const std::function<bool()>& condition, float limitSeconds)
    {
        for (int i = 0; i < int(limitSeconds * 30.0f); ++i)
        {
            if (condition())
                return true;
            Step();
        }
        return condition();
    }
    // One frame, noting every state the mage enters and each laser's side.
    void Step()
    {
        Frames(1);
        if (mage && mage->CurrentState())
        {
            const std::string& name = mage->CurrentState()->Name();
            if (states.empty() || states.back() != name)
                states.push_back(name);
        }
        if (laser && laser->laserPhaseIsActive && !laserWasActive)
            sides.push_back(laser->laserDirection);
        laserWasActive = laser && laser->laserPhaseIsActive;
    }
    bool InState(const char* name) const
    {
        return mage->CurrentState() && mage->CurrentState()->Name() == name;
    }
    Player* Hero() const { return Game::UnitManager() ? Game::UnitManager()->Hero() : nullptr; }
    // A strike of the hero that would kill anything that can die.
    void Strike(Attackable& life)
    {
        AttackingObject* strikes = Hero()->GetComponent<AttackingObject>();
        DamageReport report =
            DamageCalculator::calculateDamage(strikes, life, DamageEntity(life.maxLife + 1.0f, 0, 0, 1));
        life.hit(strikes, report, true);
    }
    std::string Notice() const
    {
        IngameGui* gui = Game::IngameGui();
        NotificationManager* box = gui ? gui->notificationManager.Get() : nullptr;
        UiLabel* headline = box ? box->headline.Get() : nullptr;
        return headline ? headline->Text() : "";
    }
    size_t Globes() const { return world->FindObjectsOfType<CollectableLife>(true).size(); }
    // The hands of the current phase, struck down one by one, the last when
    // the condition holds.
    void KillHands(const std::function<bool()>& beforeTheLast = nullptr)
    {
        std::vector<Ref<GameObject>> hands = mage->currentPhase->minions;
        size_t globesBefore = Globes();
        for (size_t i = 0; i < hands.size(); ++i)
        {
            if (i + 1 == hands.size() && beforeTheLast)
            {
                ASSERT_TRUE(RunUntil(beforeTheLast, 30.0f));
            }
            ASSERT_TRUE(hands[i]);
            Strike(*hands[i]->GetComponent<Attackable>());
        }
        EXPECT_TRUE(mage->currentPhase->minions.empty());
        Step();
        EXPECT_EQ(Globes(), globesBefore + hands.size()) << "each hand drops one health globe";
    }
    bool ShieldUp() const { return mage->shieldBuff && mage->shieldBuff->GetGameObject()->ActiveSelf(); }

    DarkMageQuest* director = nullptr;
    BossDarkMageBehaviour* mage = nullptr;
    Laser* laser = nullptr;
    std::vector<std::string> states;
    std::vector<Laser::Direction> sides;
    bool laserWasActive = false;
    int lasersFinished = 0;
    int shieldWarnings = 0;
    int vulnerableNotices = 0;
};

// The whole fight: the greeting through the opening, three lasers, two spawn
// phases of dark hands with the nova and waiting cycle, the wyrm, the mage's
// death with its rune fragment, and the salvation that wins the level.
TEST_F(DarkMageFight, FromTheGreetingThroughEveryPhaseToTheStory)
{
    GameObject* marker = world->Find("PlayerMarker");
    ASSERT_NE(marker, nullptr);
    EXPECT_LT(glm::length(Hero()->GetTransform()->Position() - marker->GetTransform().Position()), 0.5f)
        << "play starts with the hero at the director's mark";

    // The greeting waits for the opening to hand over.
    ASSERT_TRUE(RunUntil([&] { return InState("Hello"); }, 3.0f));
    EXPECT_TRUE(Game::GameplayCam()->IsInCutScene());
    EXPECT_EQ(director->phase, Phase::None);
    ASSERT_TRUE(RunUntil([&] { return mage->startSequenceComplete; }, 20.0f));
    EXPECT_FALSE(Game::GameplayCam()->IsInCutScene());
    EXPECT_EQ(director->phase, Phase::OnlyLaser);
    EXPECT_TRUE(ShieldUp());

    // Shielded and before any phase: no hit reaction, one warning in the fight.
    Attackable* mageLife = mage->GetComponent<Attackable>();
    Strike(*mageLife);
    Step();
    EXPECT_FALSE(mageLife->IsHit());
    EXPECT_EQ(shieldWarnings, 1);
    EXPECT_EQ(Notice(), "The dark mage is shielded. Destroy his dark hands first!");

    // Three lasers, to alternate sides, begin the spawn phases.
    ASSERT_TRUE(RunUntil([&] { return director->phase == Phase::SpawningHands; }, 40.0f));
    EXPECT_EQ(lasersFinished, 3);
    EXPECT_EQ(director->laserCount, 0);
    ASSERT_EQ(sides.size(), 3u);
    EXPECT_NE(sides[0], sides[1]);
    EXPECT_NE(sides[1], sides[2]);

    // Phase one: the summon at its three points, then the queue's cycle.
    ASSERT_TRUE(RunUntil([&] { return mage->currentPhase && mage->currentPhase->hasSpawned; }, 5.0f));
    ASSERT_EQ(mage->currentPhase->minions.size(), 3u);
    for (size_t i = 0; i < 3; ++i)
        EXPECT_LT(glm::length(mage->currentPhase->minions[i]->GetTransform().Position() -
                              mage->currentPhase->spawnPoints[i]->GetTransform().Position()),
                  0.01f);
    states.clear();
    float novaBegan = -1.0f, ringAt = -1.0f;
    ASSERT_TRUE(RunUntil(
        [&]
        {
            if (InState("Nova") && novaBegan < 0.0f)
                novaBegan = Time::GameTime();
            if (ringAt < 0.0f && !world->FindObjectsOfType<CircleSpawnProjectile>().empty())
                ringAt = Time::GameTime();
            return std::count(states.begin(), states.end(), "Nova") == 2;
        },
        60.0f));
    EXPECT_EQ(states,
              (std::vector<std::string>{"Summon", "Idle", "Nova", "Idle", "Wait", "Idle", "Laser", "Idle",
                                        "Wait", "Idle", "Laser", "Idle", "Wait", "Idle", "Nova"}))
        << "the summon, then nova, wait, laser, wait, laser, wait";
    EXPECT_NEAR(ringAt - novaBegan, 3.3f, 0.1f) << "the nova ring comes 3.3 s after the nova begins";

    // The last hand falls while the beam sweeps: the beam ends, the mage kneels.
    int lasersBefore = lasersFinished;
    KillHands([&] { return laser->laserObjectIsActive; });
    EXPECT_TRUE(InState("Vulnerable"));
    EXPECT_FALSE(laser->IsActive());
    EXPECT_EQ(lasersFinished, lasersBefore + 1);
    EXPECT_FALSE(ShieldUp());
    EXPECT_EQ(vulnerableNotices, 1);
    EXPECT_EQ(Notice(), "The shield is down. Strike the dark mage now!");

    // The phase-ending hit: the next phase begins with a summon at its points.
    Strike(*mageLife);
    EXPECT_FLOAT_EQ(director->QuestProgress(), 1.0f / 3.0f);
    ASSERT_TRUE(RunUntil([&] { return InState("Hit"); }, 1.0f));
    EXPECT_TRUE(mage->shieldFX->emissionEnabled) << "the shield shows again at once";
    EXPECT_FALSE(ShieldUp());
    ASSERT_TRUE(RunUntil([&] { return InState("Summon"); }, 3.0f));
    ASSERT_TRUE(RunUntil([&] { return ShieldUp(); }, 1.5f)) << "its effect comes back after 1 s";
    ASSERT_TRUE(RunUntil([&] { return mage->currentPhase->hasSpawned; }, 1.0f));
    EXPECT_EQ(mage->currentPhase->minions.size(), 4u);
    EXPECT_EQ(shieldWarnings, 1) << "the shield warning came once";

    // Phase two: all hands within the summon, and the last hit.
    KillHands();
    ASSERT_TRUE(RunUntil([&] { return InState("Vulnerable"); }, 1.0f))
        << "from the summon to kneeling at once";
    Strike(*mageLife);
    EXPECT_TRUE(mage->isDead);
    EXPECT_EQ(director->phase, Phase::DragonMelee);
    EXPECT_FLOAT_EQ(director->QuestProgress(), 1.0f);
    EXPECT_TRUE(mage->ActionsDisabled());

    // The wyrm is summoned inside its cutscene.
    auto* summoning = Find<CutsceneActIV_SpawnWyrm>();
    ASSERT_NE(summoning, nullptr);
    ASSERT_TRUE(RunUntil([&] { return summoning->IsPlaying(); }, 3.0f));
    float summoned = Time::GameTime();
    ASSERT_TRUE(RunUntil([&] { return bool(director->darkWyrm); }, 4.0f));
    EXPECT_NEAR(Time::GameTime() - summoned, 2.5f, 0.1f);
    EXPECT_FALSE(mage->GetGameObject()->ActiveSelf()) << "the mage is gone into the wyrm";
    ASSERT_TRUE(RunUntil([&] { return !Game::GameplayCam()->IsInCutScene(); }, 16.0f));
    EXPECT_NEAR(Time::GameTime() - summoned, 14.0f, 0.2f) << "the cutscene ends 14 s after it began";
    EXPECT_FALSE(ShieldUp()) << "nothing of the mage's fight ran on meanwhile";

    // The wyrm falls; the mage dies where it fell and throws the rune fragment.
    Strike(*director->darkWyrm->GetComponent<Attackable>());
    EXPECT_EQ(director->phase, Phase::MageIsDying);
    CollectableQuestItem* fragment = nullptr;
    ASSERT_TRUE(RunUntil([&] { return (fragment = Find<CollectableQuestItem>()) != nullptr; }, 6.0f));
    EXPECT_TRUE(mage->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(RunUntil([] { return Time::TimeScale() == 0.25f; }, 1.0f)) << "the mage falls in slow motion";
    RunUntil([] { return Time::TimeScale() == 1.0f; }, 5.0f);
    RunUntil([&] { return !fragment->GetComponent<ThrowTowardsPlayer>(); }, 3.0f);
    Hero()->GetTransform()->SetPosition(fragment->GetTransform()->Position());

    // Its salvation wins the level.
    auto* salvation = Find<CutsceneActIV_Salvation>();
    ASSERT_TRUE(RunUntil([&] { return salvation->IsPlaying(); }, 4.0f));
    EXPECT_EQ(Main::PlayerStats().runeFragments, 36);
    RunUntilScene("Story", 40 * 30);
    EXPECT_EQ(Main::PlayerStats().winsPerLevel[13], 1);
}

} // namespace
} // namespace qg::test
