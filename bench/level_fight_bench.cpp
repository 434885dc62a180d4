// A level played headless by the scripted player, as the playthroughs play
// it: every frame timed, and apart the frames of a fight (an enemy that is
// alive within reach of the hero), as shares of the 33.3 ms frame.

#include "core/data/props.h"
#include "core/records/player_stats.h"
#include "core/records/save_game.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "game/game.h"
#include "game/main.h"
#include "tests/play/play_session.h"
#include "units/combat/attackable.h"
#include "units/hero/player.h"
#include "units/parts/unit_manager.h"
#include "units/services/enemy_services.h"
#include "world/grid/pathfinder.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <vector>

namespace qg
{
namespace
{

constexpr double FRAME_MS = 1000.0 / 30.0;
constexpr float FIGHT_REACH = 8.0f;

bool heroFights()
{
    UnitManager* units = Game::UnitManager();
    Player* hero = units ? units->Hero() : nullptr;
    if (!hero)
        return false;
    Vec3 at = hero->GetTransform()->Position();
    for (EnemyRoot* enemy : units->Enemies())
    {
        const Attackable* life = enemy->GetComponent<Attackable>();
        if (life && life->HasHealth() && glm::distance(enemy->GetTransform()->Position(), at) < FIGHT_REACH)
            return true;
    }
    return false;
}

double percentile(std::vector<double> values, double share)
{
    if (values.empty())
        return 0.0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, size_t(share * double(values.size())))];
}

// Arguments: the level, its seed and the frames played.
void BM_LevelFightHeadless(benchmark::State& state)
{
    const int level = int(state.range(0));
    LogCapture quiet;
    play::PlaySession session(std::filesystem::temp_directory_path() / "qg_fight_bench");
    std::vector<double> all, fight;
    uint64_t late = 0;
    for (auto _ : state)
    {
        if (!session.Boot())
        {
            state.SkipWithError("the game never reached its main menu");
            return;
        }
        // Every act open up to the level.
        PlayerStats& stats = Main::PlayerStats();
        stats.firstStart = false;
        stats.runeFragments = 2;
        stats.chestTutorialCompleted = true;
        stats.unlockedLevel = std::min(level, 13);
        stats.solvedLevel = std::min(level, 13) - 1;
        for (bool& act : stats.actUnlocked)
            act = true;
        Main::SaveGame().Save();
        if (!session.Boot() || !session.StartLevel(level, int(state.range(1))))
        {
            state.SkipWithError("the level never started");
            return;
        }
        World& world = session.GetWorld();
        uint64_t levelLate = 0; // the level's path finder goes with it
        for (int i = 0; i < state.range(2) && world.ActiveScene() == "Game"; ++i)
        {
            session.Player().Step(world);
            auto start = std::chrono::steady_clock::now();
            session.Frames(1);
            double ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            all.push_back(ms);
            if (heroFights())
                fight.push_back(ms);
            if (const Pathfinder* finder = Game::Pathfinder())
                levelLate = finder->LateSearchCount();
        }
        late += levelLate;
        session.Player().Release();
    }
    state.counters["frames"] = double(all.size());
    state.counters["fight_frames"] = double(fight.size());
    state.counters["median_ratio"] = percentile(all, 0.5) / FRAME_MS;
    state.counters["p99_ratio"] = percentile(all, 0.99) / FRAME_MS;
    state.counters["fight_median_ratio"] = percentile(fight, 0.5) / FRAME_MS;
    state.counters["fight_p99_ratio"] = percentile(fight, 0.99) / FRAME_MS;
    // Path searches per frame that the worker had not finished when their
    // answers were due, so the main thread ran them.
    state.counters["late_searches"] = all.empty() ? 0.0 : double(late) / double(all.size());
}
// Forgotten Stronghold, from the playthroughs' seed, for a minute of play.
BENCHMARK(BM_LevelFightHeadless)->Args({9, 38, 1800})->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace qg
