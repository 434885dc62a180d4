// Every level played to its end by the scripted player, from a fixed seed,
// and the save file read back after it.

#include "core/data/props.h"
#include "core/records/character_stats_manager.h"
#include "core/records/player_stats.h"
#include "core/records/save_game.h"
#include "engine/core/log.h"
#include "game/game.h"
#include "game/main.h"
#include "game/state_dump_source.h"
#include "tests/play/play_session.h"
#include "units/combat/attackable.h"
#include "units/parts/unit_manager.h"
#include "world/grid/pathfinder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <regex>
#include <string>
#include <vector>

namespace qg::play
{
namespace
{

struct Playthrough
{
    const char* name;
    int level;
    int seed;
    int winsEntry;   // the winsPerLevel entry the win counts in; -1 for none
    int unlocks;     // the unlocked level after the win
    const char* end; // the first screen after the level
    // Why the level cannot be won yet; it is still played, and skipped
    // when it is not won.
    const char* pending = nullptr;
};

void PrintTo(const Playthrough& p, std::ostream* out)
{
    *out << p.name;
}

constexpr int MINUTES = 30 * 60;

// A player who has seen the first chest and the legend's fragment, with
// every act open up to the level played.
void PrepareSave(int level)
{
    PlayerStats& stats = Main::PlayerStats();
    stats.firstStart = false;
    stats.runeFragments = 2;
    stats.chestTutorialCompleted = level != 0;
    stats.unlockedLevel = level == 0 ? 0 : std::min(level, 13);
    stats.solvedLevel = level == 0 ? -1 : std::min(level, 13) - 1;
    for (bool& act : stats.actUnlocked)
        act = true;
    // This win is the one that opens the next level.
    if (level >= 0 && level <= 13)
        stats.winsPerLevel[size_t(level)] = std::max(0, Props::LEVELWINS[size_t(level)] - 1);
    Main::SaveGame().Save();
}

class LevelPlaythrough : public ::testing::TestWithParam<Playthrough>
{
protected:
    LogCapture log{std::getenv("QG_TEST_LOG") != nullptr};
};

TEST_P(LevelPlaythrough, IsPlayedToItsEndAndTheSaveHoldsTheWin)
{
    const Playthrough& p = GetParam();
    PlaySession session(std::filesystem::temp_directory_path() / ("qg_play_" + std::string(p.name)));
    ASSERT_TRUE(session.Boot());
    PrepareSave(p.level);
    ASSERT_TRUE(session.Boot()) << "read back";
    const PlayerStats& before = Main::PlayerStats();
    const int wins = p.winsEntry >= 0 ? before.winsPerLevel[size_t(p.winsEntry)] : 0;
    const int gold = before.money;
    const CharacterLevel& hero = Main::CharacterStatsManager().Level();
    const std::pair<int, int> experience{hero.Level(), hero.Experience()};

    ASSERT_TRUE(session.StartLevel(p.level, p.seed));
    ASSERT_EQ(Game::LevelId(), p.level);
    // The hero cannot fall: the run is about reaching every level's end.
    Attackable* life = Game::UnitManager()->HeroAttackable();
    ASSERT_NE(life, nullptr);
    life->maxLife = life->curLife = 1e7f;

    LevelOutcome outcome = session.PlayLevel(10 * MINUTES);
    if (p.pending && !outcome.won)
        GTEST_SKIP() << p.pending;
    ASSERT_TRUE(outcome.won) << "not won after " << outcome.frames << " frames, on to \"" << outcome.endScreen
                             << "\", the player at: " << outcome.lastIntent;
    EXPECT_EQ(outcome.endScreen, p.end);
    EXPECT_GE(session.Player().CombosSeen().size(), 3u) << "the hero's strikes went through its combos";
    const std::string last = session.FinishScreens(3 * MINUTES);
    EXPECT_TRUE(last == "LevelMenu" || last == "Credits") << "the screens after the level end in " << last;
    for (const LogLine& line : log.Lines())
        EXPECT_NE(line.level, LogLevel::Error) << line.text;
    EXPECT_FALSE(log.Contains(LogLevel::Warning, "No chest cutscene found"))
        << "the chest opens with its camera flight";

    ASSERT_TRUE(session.Boot()) << "the save is read back";
    const PlayerStats& after = Main::PlayerStats();
    if (p.winsEntry >= 0)
    {
        EXPECT_EQ(after.winsPerLevel[size_t(p.winsEntry)], wins + 1);
    }
    EXPECT_EQ(after.unlockedLevel, p.unlocks);
    // A boss level ends at the boss's fall, often before any gold; the
    // arena's monsters carry none.
    if (std::string(p.end) == "ChestPick" && p.level != 100)
    {
        EXPECT_GT(after.money, gold) << "gold picked up";
    }
    const CharacterLevel& grown = Main::CharacterStatsManager().Level();
    EXPECT_GT(std::pair(grown.Level(), grown.Experience()), experience) << "experience gained";
}

// A level played with the path worker in time and again with a worker so
// slow that the main thread searches every answer itself: the units walk the
// same paths, so every unit stands in the same place frame by frame.
TEST(PlayedLevel, IsTheSameHoweverLateThePathWorker)
{
    LogCapture quiet;
    const std::regex unitId(R"(\nunit \d+ )"); // ids run on from the first play
    std::vector<std::string> dumps[2];
    uint64_t late[2] = {};
    for (int slowed : {0, 1})
    {
        SCOPED_TRACE(slowed ? "slowed worker" : "worker in time");
        PlaySession session(std::filesystem::temp_directory_path() /
                            ("qg_play_pace" + std::to_string(slowed)));
        ASSERT_TRUE(session.Boot());
        PrepareSave(9);
        ASSERT_TRUE(session.Boot());
        ASSERT_TRUE(session.StartLevel(9, 38));
        Pathfinder::workerDelayMicros = slowed ? 200000 : 0; // after the boot, which sets it
        for (int i = 0; i < 1200 && Game::IsRunning(); ++i)
        {
            session.Player().Step(session.GetWorld());
            session.Frames(1);
            if (i % 100 == 99)
                dumps[slowed].push_back(std::regex_replace(CurrentStateDump(), unitId, "\nunit "));
            if (const Pathfinder* finder = Game::Pathfinder())
                late[slowed] = finder->LateSearchCount();
        }
        session.Player().Release();
    }
    Pathfinder::workerDelayMicros = 0;
    EXPECT_GT(late[1], 10u) << "the units asked for paths; in time: " << late[0];
    ASSERT_EQ(dumps[0].size(), dumps[1].size());
    for (size_t i = 0; i < dumps[0].size(); ++i)
        EXPECT_EQ(dumps[0][i], dumps[1][i]) << "after " << (i + 1) * 100 << " frames";
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, LevelPlaythrough,
                         ::testing::Values(Playthrough{"Tutorial", 0, 11, 0, 2, "ChestPick"},
                                           Playthrough{"DustyPaths", 2, 31, 2, 3, "ChestPick"},
                                           Playthrough{"DesertCastle", 3, 32, 3, 4, "ChestPick"},
                                           Playthrough{"LibraryOfStones", 4, 33, 4, 5, "Story"},
                                           Playthrough{"ForestOfThorns", 5, 34, 5, 6, "ChestPick"},
                                           Playthrough{"TempleInTheWoods", 6, 35, 6, 7, "ChestPick"},
                                           Playthrough{"TheMagicFountain", 7, 36, 7, 8, "Story"},
                                           Playthrough{"TheCaves", 8, 37, 8, 9, "ChestPick"},
                                           Playthrough{"ForgottenStronghold", 9, 38, 9, 10, "ChestPick"},
                                           Playthrough{"SecretInTheDeep", 10, 39, 10, 11, "Story"},
                                           Playthrough{"IcyAbyss", 11, 40, 11, 12, "ChestPick"},
                                           Playthrough{"FrozenFortress", 12, 41, 12, 13, "ChestPick"},
                                           Playthrough{"TheLich", 13, 42, 13, 14, "Story"},
                                           Playthrough{"Arena", 100, 43, -1, 13, "ChestPick"},
                                           Playthrough{"RandomLevel", 15, 44, 15, 13, "ChestPick"}),
                         [](const ::testing::TestParamInfo<Playthrough>& info)
                         { return std::string(info.param.name); });

} // namespace
} // namespace qg::play
