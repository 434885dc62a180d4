#include "core/records/player_stats.h"
#include "core/records/save_game.h"
#include "core/sound/moving_audio.h"
#include "core/sound/play_sound.h"
#include "engine/assets/resource_store.h"
#include "game/main.h"
#include "integration/units/hero_fight_fixture.h"
#include "test_paths.h"
#include "ui/ingame_gui.h"
#include "ui/windows/pause_win.h"
#include "units/camera/camera_action_effects.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace qg
{
namespace
{

// A struck frame: which dummy, the damage as a multiple of the hero's attack
// damage, the push the dummy got and the camera shake at the end of the frame.
struct Hit
{
    int frame;
    int dummy;
    float multiple;
    float push;
    float shake;
};

std::ostream& operator<<(std::ostream& out, const Hit& h)
{
    return out << "{" << h.frame << ", " << h.dummy << ", " << h.multiple << ", " << h.push << ", " << h.shake
               << "}";
}

struct FightCase
{
    const char* name;
    const char* script;
    // The combo state and the frame it is entered, for every change.
    std::vector<std::pair<int, std::string>> states;
    std::vector<Hit> hits;
    int comboCount = 0;
    std::vector<float> dummiesAhead = {1.2f}; // negative: behind the hero
    float attackSpeed = 1.0f;
    bool combosLearned = true;
    bool dummiesPushable = true;
    bool heroStruckFirst = false;
    int frames = 60;
};

class HeroFightTable : public test::HeroFight, public ::testing::WithParamInterface<FightCase>
{
};

// Frame by frame: one keyboard script on the running level with its
// dummies, the combo machine's states, every hit and the shake it made.
TEST_P(HeroFightTable, CombosChainStrikeAndShake)
{
    const FightCase& c = GetParam();
    PlayerStats& stats = Main::PlayerStats();
    stats.comboHeavyAttackLearned = stats.comboJumpAttackLearned = stats.comboUppercutLearned =
        c.combosLearned;
    for (float d : c.dummiesAhead)
        placeDummy(d)->GetComponent<MovingObject>()->canBePushed = c.dummiesPushable;
    Step(); // the dummies start
    attacker->SetAttackSpeedMultiplier(c.attackSpeed);
    if (c.heroStruckFirst)
        hero->Attackable()->playHitAni(false);
    play(c.script);

    std::vector<float> lives;
    for (Attackable* d : dummies)
        lives.push_back(d->CurLife());
    std::vector<std::pair<int, std::string>> states;
    std::vector<Hit> hits;
    for (int f = 0; f < c.frames; ++f)
    {
        Step();
        if (states.empty() || states.back().second != comboState())
            states.emplace_back(f, comboState());
        for (size_t i = 0; i < dummies.size(); ++i)
            if (dummies[i]->CurLife() != lives[i])
            {
                float multiple = (lives[i] - dummies[i]->CurLife()) / attacker->TotalAttackDamage();
                hits.push_back({f, int(i), multiple, dummies[i]->GetComponent<MovingObject>()->PushSpeed(),
                                shaker->shake_intensity});
                lives[i] = dummies[i]->CurLife();
            }
    }
    EXPECT_EQ(states, c.states);
    ASSERT_EQ(hits.size(), c.hits.size()) << ::testing::PrintToString(hits);
    for (size_t i = 0; i < hits.size(); ++i)
    {
        SCOPED_TRACE(::testing::PrintToString(hits[i]));
        EXPECT_EQ(hits[i].frame, c.hits[i].frame);
        EXPECT_EQ(hits[i].dummy, c.hits[i].dummy);
        EXPECT_NEAR(hits[i].multiple, c.hits[i].multiple, 1e-4f);
        EXPECT_FLOAT_EQ(hits[i].push, c.hits[i].push);
        EXPECT_FLOAT_EQ(hits[i].shake, c.hits[i].shake);
    }
    EXPECT_EQ(combo->CurCombo(), c.comboCount);
    // Every strike draws the camera nearer for a while; dashes do not.
    auto* zoom = hero->GetGameObject()->GetComponent<CameraActionEffects>();
    ASSERT_NE(zoom, nullptr);
    EXPECT_EQ(zoom->HasAction(), !c.hits.empty());
}

constexpr float LOW = 0.03f, NORMAL = 0.06f, HEAVY = 0.1f;
constexpr const char* tap = "0 key down J\n2 key up J\n";
constexpr const char* tapTap = "0 key down J\n2 key up J\n4 key down J\n6 key up J\n";
constexpr const char* dashDash = "0 key down K\n2 key up K\n4 key down K\n6 key up K\n";

const FightCase cases[] = {
    {"Tap", tap, {{0, "attack1"}, {18, "stand"}}, {{7, 0, 1.0f, 10, LOW}}, 1},
    // The second tap waits for the hit moment and the 0.4 s block.
    {"TapTap",
     tapTap,
     {{0, "attack1"}, {13, "combo_1A"}, {31, "stand"}},
     {{7, 0, 1.0f, 10, LOW}, {20, 0, 1.1f, 10, LOW}},
     2},
    // Pushed away twice, a lone dummy is out of reach of the third strike;
    // one that stands its ground takes all three.
    {"TripleTap",
     "0 key down J\n2 key up J\n4 key down J\n6 key up J\n16 key down J\n18 key up J\n",
     {{0, "attack1"}, {13, "combo_1A"}, {26, "combo_2A"}, {44, "stand"}},
     {{7, 0, 1.0f, 0, LOW}, {20, 0, 1.1f, 0, LOW}, {33, 0, 1.2f, 0, NORMAL}},
     3,
     {1.2f},
     1,
     true,
     false,
     false,
     60},
    // Held, the press starts attack1 at once; back in stand 0.2 s later the
    // smash follows and strikes around a point ahead, not behind.
    {"HoldForTheGroundSmash",
     "0 key down J\n45 key up J\n",
     {{0, "attack1"}, {18, "stand"}, {25, "comboGroundSmash"}, {52, "stand"}},
     {{7, 0, 1.0f, 10, LOW}, {41, 0, 2.0f, 0, HEAVY}},
     2,
     {1.2f, -1.5f},
     1,
     true,
     true,
     false,
     60},
    {"TapTapDashCircle",
     "0 key down J\n2 key up J\n4 key down J\n6 key up J\n16 key down K\n18 key up K\n",
     {{0, "attack1"}, {13, "combo_1A"}, {26, "combo_2B"}, {50, "stand"}},
     {{7, 0, 1.0f, 10, LOW}, {20, 0, 1.1f, 10, LOW}, {37, 0, 1.5f, 15, NORMAL}, {37, 1, 1.5f, 15, NORMAL}},
     4,
     {1.2f, -1.5f},
     1,
     true,
     true,
     false,
     60},
    {"TapDashUppercut",
     "0 key down J\n2 key up J\n4 key down K\n6 key up K\n",
     {{0, "attack1"}, {13, "combo_2C"}, {31, "stand"}},
     {{7, 0, 1.0f, 10, LOW}, {20, 0, 1.5f, 15, NORMAL}},
     2},
    {"DashDashJump",
     dashDash,
     {{0, "dash"}, {4, "dashcombo1"}, {25, "stand"}},
     {{12, 0, 1.7f, 0, HEAVY}},
     1,
     {3.0f}},
    // Without the learned heavy attack the dash runs out; the waiting press
    // then dashes again from stand.
    {"DashDashUnlearned",
     dashDash,
     {{0, "dash"}, {8, "stand"}, {11, "dash"}, {19, "stand"}},
     {},
     0,
     {3.0f},
     1,
     false},
    // A press 0.4 s after a dash has started falls in its 0.5 s cooldown.
    {"DashCooldownRefuses",
     "0 key down K\n2 key up K\n12 key down K\n14 key up K\n",
     {{0, "dash"}, {8, "stand"}},
     {},
     0,
     {}},
    // Staggered for the 0.4 s hit clip, the hero drops the press at frame 2;
    // the one at frame 20 strikes.
    {"PressesDuringAHitAreIgnored",
     "2 key down J\n4 key up J\n20 key down J\n22 key up J\n",
     {{0, "stand"}, {20, "attack1"}, {38, "stand"}},
     {{27, 0, 1.0f, 10, LOW}},
     1,
     {1.2f},
     1,
     true,
     true,
     true,
     45},
    // Attack speed 2: the clips play twice as fast and every block and life
    // time halves (attack1 returns after 0.3 s instead of 0.6 s).
    {"TapTapAtSpeed2",
     tapTap,
     {{0, "attack1"}, {7, "combo_1A"}, {17, "stand"}},
     {{3, 0, 1.0f, 10, LOW}, {10, 0, 1.1f, 10, LOW}},
     2,
     {1.2f},
     2},
};

INSTANTIATE_TEST_SUITE_P(Fights, HeroFightTable, ::testing::ValuesIn(cases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace qg

namespace qg
{
namespace
{

// A hero template whose circle attack clip is missing: the game data's dwarf with
// that one clip cut out, served from a user asset folder.
class HeroWithoutCircleClip : public test::HeroFight
{
protected:
    void SetUp() override
    {
        assets = std::filesystem::temp_directory_path() / "qg_hero_without_circle";
        std::filesystem::path dir = assets / "templates/Models/Units/Player/Dwarf";
        std::filesystem::create_directories(dir);
        std::ifstream in(std::string(QG_SOURCE_DATA) + "/templates/Models/Units/Player/Dwarf/Dwarf.xml");
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        size_t from = text.find("<Clip name=\"Dwarf_combo_2B\"");
        size_t to = text.find("</Clip>", from);
        ASSERT_NE(to, std::string::npos);
        text.erase(from, to + 7 - from);
        std::ofstream(dir / "Dwarf.xml") << text;
        ResourceStore::Instance().SetUserAssetDir(assets);
        test::HeroFight::SetUp();
    }
    void TearDown() override
    {
        test::HeroFight::TearDown();
        ResourceStore::Instance().SetUserAssetDir({});
        std::filesystem::remove_all(assets);
    }
    std::filesystem::path assets;
};

// The circle attack lasts its clip's length; without the clip it returns to
// stand after 0.6 s instead of holding the hero in Attack for good.
TEST_F(HeroWithoutCircleClip, TheMoveWarnsAndReturnsToStand)
{
    placeDummy(1.2f);
    Step();
    play("0 key down J\n2 key up J\n4 key down J\n6 key up J\n16 key down K\n18 key up K\n");
    std::vector<std::pair<int, std::string>> states;
    for (int f = 0; f < 60; ++f)
    {
        Step();
        if (states.empty() || states.back().second != comboState())
            states.emplace_back(f, comboState());
    }
    const std::vector<std::pair<int, std::string>> expected = {
        {0, "attack1"}, {13, "combo_1A"}, {26, "combo_2B"}, {44, "stand"}};
    EXPECT_EQ(states, expected);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "No animation for 'combo_2B'"));
    EXPECT_EQ(hero->CurrentState(), ActionState::Idle);
}

using HeroDash = test::HeroFight;

// A dash time of 0 in a template makes dashes stand still instead of
// dividing by zero and throwing the hero off the map.
TEST_F(HeroDash, ADashTimeOfZeroDoesNotMoveTheHero)
{
    hero->movingObj->dashTime = 0.0f;
    Vec3 before = hero->GetTransform()->Position();
    play("0 key down K\n2 key up K\n");
    bool dashed = false;
    for (int f = 0; f < 20; ++f)
    {
        Step();
        dashed = dashed || hero->CurrentState() == ActionState::Dash;
        Vec3 at = hero->GetTransform()->Position();
        ASSERT_TRUE(std::isfinite(at.x) && std::isfinite(at.z));
        EXPECT_LT(glm::distance(at, before), 0.01f);
    }
    EXPECT_TRUE(dashed);
}

} // namespace
} // namespace qg

namespace qg
{
namespace
{

using PauseInLevel = test::HeroFight;

// Escape in a running level opens the pause and writes the save file, so
// nothing since the last save is lost.
TEST_F(PauseInLevel, EscapePausesAndSaves)
{
    std::filesystem::path file = Main::SaveGame().FilePath();
    std::filesystem::remove(file);
    play("0 key down Escape\n2 key up Escape\n");
    Step();
    Step();
    ASSERT_TRUE(std::filesystem::exists(file));
    std::ifstream in(file);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("<game"), std::string::npos);
    ASSERT_NE(Game::IngameGui(), nullptr);
    ASSERT_NE(Game::IngameGui()->pauseWin.Get(), nullptr);
    EXPECT_TRUE(Game::IngameGui()->pauseWin->IsPaused());
}

} // namespace
} // namespace qg

namespace qg
{
namespace
{

using HeroSounds = test::HeroFight;

// The hero's sounds come from its moving audio: the running loop starts
// while it runs and stops when it stands; a strike plays through it too.
TEST_F(HeroSounds, TheRunningLoopFollowsTheHerosSpeed)
{
    auto* audio = hero->GetGameObject()->GetComponent<MovingAudio>();
    ASSERT_NE(audio, nullptr);
    ASSERT_TRUE(audio->movingObj);
    EXPECT_EQ(MonoHolder::Of(*hero->GetGameObject())->audioHandler, audio);
    play("0 key down W\n20 key up W\n");
    for (int f = 0; f < 15; ++f)
        Step();
    ASSERT_GT(audio->movingObj().speed, MovingAudio::RUN_SPEED);
    ASSERT_NE(audio->CurrentSound(), nullptr);
    EXPECT_TRUE(audio->CurrentSound()->IsPlaying());
    for (int f = 0; f < 30; ++f)
        Step();
    EXPECT_EQ(audio->movingObj().speed, 0.0f);
    EXPECT_TRUE(!audio->CurrentSound() || !audio->CurrentSound()->IsPlaying());
}

} // namespace
} // namespace qg
