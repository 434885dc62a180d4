// The game's resident memory per level: the game itself, windowed, plays a
// level for 1,800 frames and reports what the kernel counts as resident at
// the end (the goal is under 200 MB on every level), its peak, and malloc's
// heap in use and free. Needs a display: run it under
//   xvfb-run -s "-screen 0 1280x720x24" build/release/bench/qg_bench
//   --benchmark_filter=BM_LevelResidentMemory
// Each level is a process of its own, so the figures do not mix.
#include "support/game_binary.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace qg
{
namespace
{

constexpr int FRAMES = 1800;

// The run's report: name and kilobytes a line; empty when the run failed.
std::map<std::string, double> playLevel(int level, const std::filesystem::path& folder)
{
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::filesystem::path report = folder / "memory.txt";
    std::vector<std::string> args = {GameBinary(),
                                     "--level",
                                     std::to_string(level),
                                     "--seed",
                                     "1",
                                     "--frames",
                                     std::to_string(FRAMES),
                                     "--data-dir",
                                     (folder / "data").string(),
                                     "--memory-report",
                                     report.string()};
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    const std::string log = (folder / "log.txt").string();
    posix_spawn_file_actions_addopen(&quiet, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&quiet, 1, 2);
    pid_t pid = 0;
    int status = -1;
    if (posix_spawn(&pid, argv[0], &quiet, nullptr, argv.data(), environ) == 0)
        waitpid(pid, &status, 0);
    posix_spawn_file_actions_destroy(&quiet);
    std::map<std::string, double> values;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return values;
    std::ifstream in(report);
    std::string name;
    for (double kb = 0.0; in >> name >> kb;)
        values[name] = kb;
    return values;
}

void BM_LevelResidentMemory(benchmark::State& state)
{
    if (!std::getenv("DISPLAY"))
    {
        state.SkipWithError("needs a display (run under xvfb-run)");
        return;
    }
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "qg_memory_bench";
    std::map<std::string, double> values;
    for (auto _ : state)
        values = playLevel(int(state.range(0)), folder);
    std::filesystem::remove_all(folder);
    if (values.empty())
    {
        state.SkipWithError("the game run failed");
        return;
    }
    const double mb = 1.0 / 1024.0;
    state.counters["resident_MB"] = values["resident_kb"] * mb;
    state.counters["peak_MB"] = values["peak_kb"] * mb;
    state.counters["heap_MB"] = values["heap_kb"] * mb;
    state.counters["heap_free_MB"] = values["heap_free_kb"] * mb;
}
BENCHMARK(BM_LevelResidentMemory)
    ->ArgName("level")
    ->DenseRange(0, 0)
    ->DenseRange(2, 13)
    ->Arg(100)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

} // namespace
} // namespace qg
