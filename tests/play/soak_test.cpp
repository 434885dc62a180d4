// A level played on and on by the scripted player, replayed whenever it
// ends, for QG_SOAK_MINUTES simulated minutes (2 unless set) of each level
// in QG_SOAK_LEVELS (a comma-separated list of level ids, 2 unless set).
// It reports the memory and the live objects at the start and at the end;
// every replay must start with the objects of the first, so that nothing a
// play made outlives its level.
//
//   QG_SOAK_MINUTES=30 QG_SOAK_LEVELS=2,7,9 ./qg_tests_play --gtest_filter='Soak.*'

#include "core/records/player_stats.h"
#include "core/records/save_game.h"
#include "game/game.h"
#include "game/main.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "tests/play/play_session.h"
#include "units/combat/attackable.h"
#include "units/parts/unit_manager.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <malloc.h>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace qg::play
{
namespace
{

std::vector<int> soakLevels()
{
    const char* text = std::getenv("QG_SOAK_LEVELS");
    std::vector<int> levels;
    std::stringstream list(text ? text : "2");
    for (std::string id; std::getline(list, id, ',');)
        levels.push_back(std::atoi(id.c_str()));
    return levels;
}

int soakMinutes()
{
    const char* text = std::getenv("QG_SOAK_MINUTES");
    int minutes = text ? std::atoi(text) : 2;
    return minutes > 0 ? minutes : 2;
}

// The resident set of the process in kilobytes, from the kernel.
long residentKilobytes()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0)
            return std::atol(line.c_str() + 6);
    return -1;
}

struct Reading
{
    long residentKb = 0;
    size_t heapKb = 0;
    size_t objects = 0;
};

Reading read(const World& world)
{
    const struct mallinfo2 heap = mallinfo2();
    return {residentKilobytes(), (heap.uordblks + heap.hblkhd) / 1024, world.ObjectCount()};
}

// How many live objects bear each name.
std::map<std::string, int> objectNames(const World& world)
{
    std::map<std::string, int> names;
    for (const GameObject* object : world.Objects())
        ++names[object->Name()];
    return names;
}

// The names whose counts differ, with the counts before and after.
std::string grownNames(const std::map<std::string, int>& before, const std::map<std::string, int>& after)
{
    std::string out;
    for (const auto& [name, count] : after)
    {
        auto it = before.find(name);
        int was = it == before.end() ? 0 : it->second;
        if (count != was)
            out += " " + name + " " + std::to_string(was) + "->" + std::to_string(count);
    }
    return out;
}

TEST(Soak, LevelsPlayedOnAndOnKeepTheirObjects)
{
    LogCapture quiet;
    const int minutes = soakMinutes();
    for (int level : soakLevels())
    {
        SCOPED_TRACE("level " + std::to_string(level));
        PlaySession session(std::filesystem::temp_directory_path() / ("qg_soak_" + std::to_string(level)));
        ASSERT_TRUE(session.Boot());
        PlayerStats& stats = Main::PlayerStats();
        stats.firstStart = false;
        stats.runeFragments = 2;
        stats.chestTutorialCompleted = true;
        Main::SaveGame().Save();

        const int frames = minutes * 60 * 30;
        const int began = session.FrameCount();
        Reading first, lastStart, last;
        std::map<std::string, int> firstNames;
        int plays = 0;
        while (session.FrameCount() - began < frames)
        {
            ASSERT_TRUE(session.StartLevel(level, 777));
            if (Attackable* life = Game::UnitManager()->HeroAttackable())
                life->maxLife = life->curLife = 1e7f;
            const Reading now = read(session.GetWorld());
            lastStart = now;
            if (plays == 0)
            {
                first = now;
                firstNames = objectNames(session.GetWorld());
            }
            else
                EXPECT_EQ(now.objects, first.objects)
                    << "replay " << plays << " starts with other objects:"
                    << grownNames(firstNames, objectNames(session.GetWorld()));
            session.PlayLevel(frames - (session.FrameCount() - began));
            ++plays;
            if (session.GetWorld().ActiveScene() != "Game")
                session.FinishScreens(3 * 60 * 30);
        }
        last = read(session.GetWorld());
        std::printf("[soak] level %d: %d simulated minutes, %d plays; resident %ld kB -> %ld kB, heap %zu kB "
                    "-> %zu kB, "
                    "live objects %zu at the first start, %zu at the last, %zu at the end (%s)\n",
                    level, minutes, plays, first.residentKb, last.residentKb, first.heapKb, last.heapKb,
                    first.objects, lastStart.objects, last.objects, session.GetWorld().ActiveScene().c_str());
    }
}

} // namespace
} // namespace qg::play
