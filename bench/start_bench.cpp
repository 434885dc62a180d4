#include "engine/app/command_line.h"
#include "engine/assets/resource_store.h"
#include "engine/assets/scene_file.h"
#include "engine/core/time.h"
#include "engine/render/components/camera.h"
#include "engine/scene/world.h"
#include "engine/ui/base/ui_painted_atlas.h"
#include "game/game_boot.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>

namespace qg
{
namespace
{

using Clock = std::chrono::steady_clock;

// From the boot to the main menu's first frame, headless: the interface kit
// is painted when a screen first asks for its atlas, so the frames between
// the splash and the menu carry the painting. Reports those frames' real
// seconds (the goal is under half a second), the whole boot and the painted
// atlases' memory (the goal is under 32 MB). Only the first run in a process
// paints: run it alone (--benchmark_filter=BM_MainMenuAfterSplash).
void BM_MainMenuAfterSplash(benchmark::State& state)
{
    std::filesystem::path dataDir = std::filesystem::temp_directory_path() / "qg_start_bench";
    double afterSplash = 0.0, boot = 0.0;
    for (auto _ : state)
    {
        std::filesystem::remove_all(dataDir);
        std::filesystem::create_directories(dataDir);
        Time::Reset();
        Camera::SetScreenSize(1280, 720);
        World world;
        world.SetSceneLoader(SceneFileLoader(ResourceStore::Instance()));
        CommandLine options;
        options.headless = true;
        options.dataDir = dataDir.string();
        Clock::time_point start = Clock::now();
        BootGame(world, options);
        for (int i = 0; i < 600 && world.ActiveScene() != "MainMenu"; ++i)
        {
            bool splash = world.ActiveScene() == "Splash";
            Clock::time_point frame = Clock::now();
            world.Step(1.0f / 30.0f);
            if (!splash || world.ActiveScene() != "Splash")
                afterSplash += std::chrono::duration<double>(Clock::now() - frame).count();
        }
        // The menu's first frame.
        Clock::time_point frame = Clock::now();
        world.Step(1.0f / 30.0f);
        afterSplash += std::chrono::duration<double>(Clock::now() - frame).count();
        boot += std::chrono::duration<double>(Clock::now() - start).count();
        if (world.ActiveScene() != "MainMenu")
            state.SkipWithError("the main menu never showed");
    }
    std::filesystem::remove_all(dataDir);
    state.counters["after_splash_s"] = afterSplash / double(state.iterations());
    state.counters["boot_s"] = boot / double(state.iterations());
    state.counters["atlas_MB"] = double(PaintedAtlasBytes()) / (1024.0 * 1024.0);
}
BENCHMARK(BM_MainMenuAfterSplash)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace qg
