#include "core/helpers/asset_library.h"
#include "core/records/player_stats.h"
#include "core/state/state.h"
#include "enemies/darkmage/boss_dark_mage_behaviour.h"
#include "enemies/darkmage/dark_claw_behaviour.h"
#include "enemies/darkmage/dark_mage_dwarf.h"
#include "enemies/darkmage/dark_mage_quest.h"
#include "enemies/darkmage/laser.h"
#include "enemies/traps/throw_towards_player.h"
#include "engine/anim/clip_player.h"
#include "engine/core/time.h"
#include "engine/render/components/particle_system.h"
#include "engine/scene/transform.h"
#include "engine/ui/widgets/ui_label.h"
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
#include "units/movement/animated_object.h"
#include "units/parts/interactive_object.h"
#include "units/parts/mono_holder.h"
#include "units/parts/unit_manager.h"
#include "units/projectiles/spawn_projectiles.h"

#include <functional>
#include <optional>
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
        MakeHeroTough();
        director = Find<DarkMageQuest>();
        ASSERT_NE(director, nullptr) << "the level's set piece is placed";
        ASSERT_TRUE(
            RunUntil([&] { return (mage = world->FindObjectOfType<BossDarkMageBehaviour>(true)); }, 3.0f));
        laser = mage->laser.Get();
        ASSERT_NE(laser, nullptr);
        watchedMage.Reset(mage);
        watchedLaser.Reset(laser);
        laser->laserFinished.Add([this] { ++lasersFinished; });
        mage->notifyInvulnerable.Add([this] { ++shieldWarnings; });
        mage->notifyVulnerable.Add([this] { ++vulnerableNotices; });
    }

    void MakeHeroTough()
    {
        ASSERT_NE(Hero(), nullptr);
        Attackable* life = Hero()->GetComponent<Attackable>();
        life->maxLife = life->curLife = 1e7f;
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
        // The mage and its beam go with the level's scene.
        if (BossDarkMageBehaviour* m = watchedMage.Get(); m && m->CurrentState())
        {
            const std::string& name = m->CurrentState()->Name();
            if (states.empty() || states.back() != name)
                states.push_back(name);
        }
        Laser* beam = watchedLaser.Get();
        if (beam && beam->laserPhaseIsActive && !laserWasActive)
            sides.push_back(beam->laserDirection);
        laserWasActive = beam && beam->laserPhaseIsActive;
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
    // The hero falls; the fight must end with him.
    void KillHero()
    {
        Hero()->GetComponent<Attackable>()->killInstantly(true);
        Step();
    }
    size_t Rings() const { return world->FindObjectsOfType<CircleSpawnProjectile>().size(); }
    bool ShieldUp() const { return mage->shieldBuff && mage->shieldBuff->GetGameObject()->ActiveSelf(); }

    DarkMageQuest* director = nullptr;
    BossDarkMageBehaviour* mage = nullptr;
    Laser* laser = nullptr;
    Ref<BossDarkMageBehaviour> watchedMage;
    Ref<Laser> watchedLaser;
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
    // Each hand's first spike comes half a period after it rose.
    Step();
    for (const Ref<GameObject>& hand : mage->currentPhase->minions)
    {
        auto* claw = hand->GetComponent<DarkClawBehaviour>();
        EXPECT_GE(claw->maxTime, 3.0f);
        EXPECT_LE(claw->maxTime, 6.0f);
        EXPECT_NEAR(claw->time, claw->maxTime * 0.5f, 0.1f);
    }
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
    Attackable* wyrmLife = director->darkWyrm->GetComponent<Attackable>();
    Strike(*wyrmLife);
    EXPECT_EQ(director->phase, Phase::MageIsDying);
    wyrmLife->OnDeath.Raise(*wyrmLife); // reported twice: still one dying sequence
    CollectableQuestItem* fragment = nullptr;
    ASSERT_TRUE(RunUntil([&] { return (fragment = Find<CollectableQuestItem>()) != nullptr; }, 6.0f));
    EXPECT_TRUE(mage->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(RunUntil([] { return Time::TimeScale() == 0.25f; }, 1.0f)) << "the mage falls in slow motion";
    RunUntil([] { return Time::TimeScale() == 1.0f; }, 5.0f);
    EXPECT_EQ(world->FindObjectsOfType<CollectableQuestItem>().size(), 1u) << "one rune fragment";
    RunUntil([&] { return !fragment->GetComponent<ThrowTowardsPlayer>(); }, 3.0f);
    Hero()->GetTransform()->SetPosition(fragment->GetTransform()->Position());

    // Its salvation wins the level.
    auto* salvation = Find<CutsceneActIV_Salvation>();
    ASSERT_TRUE(RunUntil([&] { return salvation->IsPlaying(); }, 4.0f));
    EXPECT_EQ(Main::PlayerStats().runeFragments, 36);
    RunUntilScene("Story", 40 * 30);
    EXPECT_EQ(Main::PlayerStats().winsPerLevel[13], 1);
}

// The beam against the hero standing still at fixed places from the mage:
// each laser swings to 40 degrees beside the hero, to the other side than
// the laser before, for at least its opening clip with the beam hidden; then
// the beam follows the hero, tilted onto his chest, and strikes him while he
// stands within its reach.
TEST_F(DarkMageFight, TheBeamSwingsBesideTheHeroThenTracksAndStrikesWithinItsReach)
{
    ASSERT_TRUE(RunUntil([&] { return director->phase == Phase::OnlyLaser; }, 20.0f));
    // Within the first spawn phase the lasers go on while the hands live.
    director->laserCountFirstPhase = 100;
    struct Case
    {
        Vec3 offset; // of the hero from the mage
        bool struck;
    };
    const Case cases[] = {
        {{0.0f, 0.0f, -4.0f}, true}, {{6.0f, 0.0f, -6.0f}, true},   {{-12.0f, 0.0f, 3.0f}, true},
        {{4.0f, 0.0f, 9.0f}, true},  {{-3.0f, 0.0f, -17.0f}, true}, {{0.0f, 0.0f, -26.0f}, false},
    };
    const Vec3 mageAt = mage->GetTransform()->Position();
    Attackable* heroLife = Hero()->GetComponent<Attackable>();
    Transform* model = mage->monoHolder->ModelTransform();
    const float opening = mage->monoHolder->animatedObject->GetLength("laserbegin");
    ASSERT_GT(opening, 0.0f);
    std::optional<Laser::Direction> lastSide;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "hero at " << c.offset.x << ", " << c.offset.z);
        ASSERT_TRUE(RunUntil([&] { return !laser->IsActive(); }, 10.0f));
        Hero()->GetTransform()->SetPosition(mageAt + c.offset);
        ASSERT_TRUE(RunUntil([&] { return laser->IsActive(); }, 10.0f));
        const Laser::Direction side = laser->laserDirection;
        if (lastSide)
        {
            EXPECT_NE(side, *lastSide) << "consecutive lasers swing to opposite sides";
        }
        lastSide = side;
        const float bearing = YawOf(c.offset);
        const float aim = bearing + (side == Laser::Direction::Left ? 40.0f : -40.0f);

        float began = Time::GameTime();
        bool beamShown = false;
        while (laser->IsActive() && !laser->laserObjectIsActive)
        {
            beamShown = beamShown || laser->laserTransform->ActiveSelf();
            Step();
        }
        EXPECT_FALSE(beamShown) << "no beam during the swing";
        EXPECT_GE(Time::GameTime() - began, opening - 0.01f) << "the swing lasts the opening clip";
        EXPECT_LE(std::abs(DeltaAngle(YawOf(model->Forward()), aim)), 2.0f) << "it ends beside the hero";

        float lifeAtBeam = heroLife->CurLife();
        Step();
        Step();
        EXPECT_TRUE(laser->laserTransform->ActiveSelf());
        EXPECT_NEAR(DeltaAngle(YawOf(model->Forward()), bearing), 0.0f, 0.5f) << "the beam follows the hero";
        EXPECT_NEAR(DeltaAngle(YawOf(laser->laserTransform->GetTransform().Forward()), bearing), 0.0f, 0.5f);
        Transform& tilt = laser->laserTransformHeightRotation->GetTransform();
        Vec3 chest = mageAt + c.offset + Vec3(0.0f, Laser::AIM_HEIGHT, 0.0f);
        Vec3 along = tilt.Position() + tilt.Forward() * glm::length(chest - tilt.Position());
        EXPECT_LT(glm::length(along - chest), 0.1f) << "the beam aims 1.5 above the hero's feet";

        ASSERT_TRUE(RunUntil([&] { return !laser->IsActive(); }, 6.0f));
        EXPECT_EQ(heroLife->CurLife() < lifeAtBeam, c.struck);
    }
}

// The notices of a kneeling mage: the three texts in turn, the third again
// from then on.
TEST_F(DarkMageFight, TheKneelingNoticesStayOnTheThirdText)
{
    const char* expected[] = {
        "The shield is down. Strike the dark mage now!", "The dark mage kneels again. Strike him!",
        "The dark mage is weakened. Finish him!", "The dark mage is weakened. Finish him!"};
    for (const char* text : expected)
    {
        mage->notifyVulnerable.Raise();
        EXPECT_EQ(Notice(), text);
    }
    EXPECT_EQ(director->messageVulnerableIndex, 2);
}

// The captive dwarfs: the salvation plays each one's "_salvation" clip
// slowed, with its effect; a dwarf without that clip is reported when it
// starts and still gets its effect.
TEST_F(DarkMageFight, EachCaptiveDwarfIsFreedWithItsSlowedSalvationClip)
{
    std::vector<DarkMageDwarf*> dwarfs = world->FindObjectsOfType<DarkMageDwarf>();
    ASSERT_EQ(dwarfs.size(), 3u);
    for (DarkMageDwarf* dwarf : dwarfs)
    {
        ASSERT_EQ(dwarf->salvationClipName, "Dwarf_salvation");
        dwarf->Salvation();
        ClipState* clip = dwarf->ani->GetState(dwarf->salvationClipName);
        EXPECT_TRUE(clip->IsPlaying());
        EXPECT_FLOAT_EQ(clip->Speed(), DarkMageDwarf::SALVATION_CLIP_SPEED);
        ASSERT_TRUE(dwarf->fx);
        dwarf->StopFx();
        for (ParticleSystem* system : dwarf->fx->GetComponentsInChildren<ParticleSystem>(true))
            EXPECT_FALSE(system->IsEmitting());
    }

    GameObject* plain = world->CreateObject("PlainDwarf");
    plain->AddComponent<ClipPlayer>();
    auto* captive = plain->AddComponent<DarkMageDwarf>();
    captive->salvationFX = "Units/Enemys/BossDarkMage/SalvationEffect";
    Step();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "No salvation Clip found on PlainDwarf"));
    captive->Salvation();
    EXPECT_TRUE(captive->fx);
}

// A fallen hero ends the fight's routines: the sweeping beam stops at once
// (and counts as a finished laser), and the mage starts nothing more.
TEST_F(DarkMageFight, AFallenHeroStopsTheBeamAtOnceAndTheMageStartsNoAction)
{
    ASSERT_TRUE(RunUntil([&] { return laser->laserObjectIsActive; }, 20.0f));
    int finished = lasersFinished;
    KillHero();
    EXPECT_FALSE(laser->IsActive());
    EXPECT_FALSE(laser->laserTransform->ActiveSelf());
    EXPECT_EQ(lasersFinished, finished + 1);
    EXPECT_EQ(director->laserCount, finished + 1) << "a laser cut short counts";
    states.clear();
    RunUntil([] { return false; }, 8.0f);
    EXPECT_EQ(states, (std::vector<std::string>{"Idle"})) << "nothing follows";
}

// The same for a nova on its way: its ring is never fired.
TEST_F(DarkMageFight, AFallenHeroStopsTheNovaBeforeItsRing)
{
    director->laserCountFirstPhase = 1;
    ASSERT_TRUE(RunUntil([&] { return InState("Nova"); }, 40.0f));
    RunUntil([] { return false; }, 2.5f);
    ASSERT_EQ(Rings(), 0u);
    KillHero();
    states.clear();
    // While the level runs on in the hero's slow-motion fall, well past the
    // ring's moment.
    const double fell = Time::GameTime();
    size_t rings = 0;
    RunUntil(
        [&]
        {
            rings = std::max(rings, Rings());
            return Time::GameTime() > fell + 1.5 || !Game::Instance();
        },
        20.0f);
    EXPECT_GT(Time::GameTime(), fell + 1.0) << "the level was still running when the ring was due";
    EXPECT_EQ(rings, 0u);
    for (const std::string& state : states)
        EXPECT_TRUE(state == "Wait" || state == "Idle") << state << ": the wait ends, and nothing follows";
}

// The dwarfs' salvation wins the level once, whether it is skipped before
// its win or after it; after the win it can no longer be skipped.
TEST_F(DarkMageFight, TheSalvationWinsOnceWhenSkippedBeforeOrAfterItsWin)
{
    for (float skipAt : {10.0f, 36.0f})
    {
        SCOPED_TRACE(testing::Message() << "skipped " << skipAt << " s in");
        if (skipAt > 10.0f)
        {
            // A new game on a new data folder.
            mage = nullptr;
            laser = nullptr;
            watchedMage.Reset();
            watchedLaser.Reset();
            world.reset();
            std::filesystem::remove_all(dataDir);
            std::filesystem::create_directories(dataDir);
            Boot();
            StartLevel(13, LevelIceworldTheLich::fixedSeed);
            MakeHeroTough();
        }
        ASSERT_TRUE(RunUntil([] { return !Game::GameplayCam()->IsInCutScene(); }, 20.0f));
        const GameObject* rune = Game::AssetLibrary()->Get("Gameitems/QuestItems/RuneFragment");
        ASSERT_NE(rune, nullptr);
        world->Instantiate(*rune, Hero()->GetTransform()->Position(), Quat(1.0f, 0.0f, 0.0f, 0.0f));
        // The level's scene may go at the skip.
        Ref<CutsceneActIV_Salvation> salvation(Find<CutsceneActIV_Salvation>());
        ASSERT_TRUE(RunUntil([&] { return salvation && salvation->IsPlaying(); }, 4.0f));
        RunUntil([] { return false; }, skipAt);
        GameplayCam* cam = Game::GameplayCam();
        ASSERT_NE(cam, nullptr);
        cam->SkipCutscene();
        cam->SkipCutscene();
        Step();
        EXPECT_EQ(salvation && salvation->IsPlaying(), skipAt > CutsceneActIV_Salvation::WIN_AT)
            << "a skip ends the salvation only before its win";
        RunUntilScene("Story", 10 * 30);
        EXPECT_EQ(Main::PlayerStats().winsPerLevel[13], 1);
    }
}

} // namespace
} // namespace qg::test
