// Frames of a real level: its build (windowed, every frame's time), its
// drawing at each quality level, and the allocations of a steady frame.

#include "support/allocation_counter.h"
#include "support/hidden_gl_window.h"

#include "core/records/options.h"
#include "core/records/performance_optimizer.h"
#include "engine/app/command_line.h"
#include "engine/assets/component_registry.h"
#include "engine/assets/resource_store.h"
#include "engine/assets/scene_file.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/input/input_script.h"
#include "engine/input/input_system.h"
#include "engine/platform/quality_levels.h"
#include "engine/render/backend/frustum.h"
#include "engine/render/backend/gl_render_device.h"
#include "engine/render/backend/render_types.h"
#include "engine/render/backend/scene_renderer.h"
#include "engine/render/components/camera.h"
#include "engine/render/components/renderer.h"
#include "engine/render/components/skinned_mesh_renderer.h"
#include "engine/render/gpu/shader.h"
#include "engine/render/resources/material.h"
#include "engine/render/resources/mesh.h"
#include "engine/scene/world.h"
#include "game/game.h"
#include "game/game_boot.h"
#include "game/main.h"
#include "world/build/level_builder.h"
#include "world/definition/level.h"

#include "support/render_parts.h"

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace qg
{
namespace
{

constexpr double FRAME_SECONDS = 1.0 / 30.0;
constexpr int MAX_BUILD_FRAMES = 600;
using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The passes of a frame, in the order the renderer sends them.
enum class Pass
{
    Collect, // from the frame's start to its first view: merging, culling, sorting
    Shadow,
    Clear, // a view's start
    Opaque,
    Transparent,
    Particles,
    Vignette,
    Stretch, // the lower-resolution picture onto the full one
    Interface,
    Present, // the copy to the window, if any
    Count
};
constexpr const char* PASS_NAMES[] = {"collect",   "shadow",   "clear",   "opaque",    "transparent",
                                      "particles", "vignette", "stretch", "interface", "present"};
static_assert(std::size(PASS_NAMES) == size_t(Pass::Count));

// What a frame's shadow map is drawn from: its casters by kind (static
// batches, skinned units, the rest), and those that can shade nothing seen.
// A caster shades a receiver drawn in the view only where their boxes, seen
// from the light, overlap and the receiver reaches behind the caster's
// nearest point; a caster that does so for none is unseen.
class ShadowCensus
{
public:
    enum Kind
    {
        StaticBatch,
        Skinned,
        Other,
        Unseen,
        Kinds
    };
    struct Count
    {
        double casters = 0.0, triangles = 0.0;
    };
    std::array<Count, Kinds> counts{}; // summed over the frames
    int frames = 0;

    void Casters(const Mat4& lightViewProjection, const ShadowCasters& casters)
    {
        shadowMatrix = lightViewProjection;
        skinnedMeshes.clear();
        for (const Renderer* r : Renderer::Active())
            if (dynamic_cast<const SkinnedMeshRenderer*>(r))
                skinnedMeshes.push_back(r->DrawMesh());
        frameCasters.clear();
        for (const auto* list : {&casters.still, &casters.moving})
            for (const DrawItem& item : *list)
                add(item);
        receivers.clear();
        mapDrawn = true;
    }
    void Drawn(const DrawItem& item)
    {
        if (mapDrawn && item.receiveShadows && item.material && item.material->GetShader().lit)
            receivers.push_back(inLight(item.bounds));
    }
    void EndFrame()
    {
        if (!mapDrawn)
            return;
        for (const auto& [box, triangles] : frameCasters)
        {
            const bool shades = std::any_of(receivers.begin(), receivers.end(),
                                            [&](const Bounds& r)
                                            {
                                                return box.min.x <= r.max.x && r.min.x <= box.max.x &&
                                                       box.min.y <= r.max.y && r.min.y <= box.max.y &&
                                                       r.max.z >= box.min.z;
                                            });
            if (!shades)
            {
                counts[Unseen].casters += 1.0;
                counts[Unseen].triangles += triangles;
            }
        }
        mapDrawn = false;
        ++frames;
    }

private:
    void add(const DrawItem& item)
    {
        if (!item.mesh)
            return;
        const double triangles = double(item.IndicesDrawn(item.mesh->IndexCount())) / 3.0;
        const Kind kind =
            item.mesh->Name().starts_with("StaticBatch") ? StaticBatch
            : std::find(skinnedMeshes.begin(), skinnedMeshes.end(), item.mesh) != skinnedMeshes.end()
                ? Skinned
                : Other;
        counts[kind].casters += 1.0;
        counts[kind].triangles += triangles;
        frameCasters.push_back({inLight(item.bounds), triangles});
    }
    // A world box in the shadow map's clip space, cut to the map.
    Bounds inLight(const Bounds& world) const
    {
        Bounds b = world.Transformed(shadowMatrix);
        b.min = glm::max(b.min, Vec3(-1.0f));
        b.max = glm::min(b.max, Vec3(1.0f));
        return b;
    }
    Mat4 shadowMatrix{1.0f};
    bool mapDrawn = false;
    std::vector<const Mesh*> skinnedMeshes;
    std::vector<std::pair<Bounds, double>> frameCasters;
    std::vector<Bounds> receivers;
};

// The OpenGL device, waiting for the GPU whenever the kind of pass changes
// and charging the time since the last wait to the pass that ends: what
// each pass costs, vertex work and pixels alike. A pass split by waits runs
// a little slower than in one go, so the sum is above a plain frame. With
// outlines off, views skip their outline shells, whatever the quality.
class PassClock : public RenderDevice
{
public:
    PassClock() { gl.SetUploadBudget(0.006); }
    ~PassClock() override
    {
        if (query)
            glDeleteQueries(1, &query);
        if (pipelineQueries[0])
            glDeleteQueries(GLsizei(pipelineQueries.size()), pipelineQueries.data());
    }
    PassClock(const PassClock&) = delete;
    PassClock& operator=(const PassClock&) = delete;
    const char* Name() const override { return gl.Name(); }
    void SetRenderScale(int scale) override { gl.SetRenderScale(scale); }
    void SetUploadBudget(double seconds) override { gl.SetUploadBudget(seconds); }
    void SetDrawsToWindow(bool on) override { gl.SetDrawsToWindow(on); }
    void SetKeepsPicture(bool on) override { gl.SetKeepsPicture(on); }
    void SetSoleDevice(bool sole) override { gl.SetSoleDevice(sole); }
    bool HoldsMesh(const Mesh& mesh) const override { return gl.HoldsMesh(mesh); }
    bool SupportsWarmUp() const override { return gl.SupportsWarmUp(); }
    void BeginWarmUp(const ViewState& view) override { gl.BeginWarmUp(view); }
    bool ReadPixels(std::vector<uint8_t>& rgba, int& w, int& h) override { return gl.ReadPixels(rgba, w, h); }
    void Release(const std::vector<uint64_t>& ids) override { gl.Release(ids); }
    void Prepare(Texture& texture) override { gl.Prepare(texture); }

    void BeginFrame(int width, int height) override
    {
        gl.Finish();
        mark = Clock::now();
        current = Pass::Collect;
        viewsThisFrame = 0;
        gl.BeginFrame(width, height);
        sync();
    }
    void RenderShadowMap(const Mat4& lightViewProjection, int resolution,
                         const ShadowCasters& casters) override
    {
        enter(Pass::Shadow);
        const double start = threadSeconds();
        gl.RenderShadowMap(lightViewProjection, resolution, casters);
        shadowSending += threadSeconds() - start;
        if (census)
            census->Casters(lightViewProjection, casters);
        sync();
    }
    void BeginView(const ViewState& view) override
    {
        enter(Pass::Clear);
        ++viewsThisFrame;
        ViewState drawn = view;
        drawn.outlines = view.outlines && outlines;
        gl.BeginView(drawn);
        sync();
    }
    void Draw(const DrawItem& item) override
    {
        Pass pass = Pass::Opaque;
        if (item.material && item.material->RenderQueueValue() >= RenderQueue::Transparent)
            pass = item.material->GetShader().name.starts_with("Particles/") ? Pass::Particles
                                                                             : Pass::Transparent;
        enter(pass);
        if (census)
            census->Drawn(item);
        const double start = threadSeconds();
        gl.Draw(item);
        if (pass == Pass::Opaque)
            opaqueSending += threadSeconds() - start;
        sync();
    }
    void DrawVignette(const VignetteState& vignette) override
    {
        enter(Pass::Vignette);
        gl.DrawVignette(vignette);
        sync();
    }
    void DrawOverlay(const std::vector<OverlayQuad>& quads) override
    {
        if (viewsThisFrame > 0)
        {
            // An empty overlay only stretches the scene, where there is one.
            enter(Pass::Stretch);
            gl.DrawOverlay({});
        }
        enter(Pass::Interface);
        gl.DrawOverlay(quads);
        sync();
    }
    void EndFrame() override
    {
        enter(Pass::Present);
        if (census)
            census->EndFrame();
        gl.EndFrame();
        enter(Pass::Count);
        sync();
        ++frames;
    }

    bool Ready() const { return gl.Ready(); }
    void ReadyFramePasses() { gl.ReadyFramePasses(); }
    bool outlines = true;
    // Since the last Reset: seconds in each pass, the frames they span and
    // the pixels the opaque and the transparent draws shaded (those that
    // passed the depth test).
    std::array<double, size_t(Pass::Count)> seconds{};
    int frames = 0;
    std::array<double, 2> shaded{};
    // Processor seconds the opaque draws took to send: the thread's own
    // work (state, vertices, binning), which the rasterizer's threads do not
    // share, and which the machine's load sways little.
    double opaqueSending = 0.0;
    // The same for the shadow map's casters.
    double shadowSending = 0.0;
    // What the shadow map's casters are, when set.
    ShadowCensus* census = nullptr;
    // When set (and the driver counts them), what the driver did with the
    // opaque and the transparent draws since the last Reset, by PIPELINE_NAMES.
    bool countsPipeline = false;
    static constexpr std::array<GLenum, 5> PIPELINE_TARGETS = {
        GL_VERTICES_SUBMITTED_ARB, GL_VERTEX_SHADER_INVOCATIONS_ARB, GL_PRIMITIVES_SUBMITTED_ARB,
        GL_CLIPPING_INPUT_PRIMITIVES_ARB, GL_CLIPPING_OUTPUT_PRIMITIVES_ARB};
    // Vertices sent, vertices shaded (those the driver's vertex cache
    // missed), triangles sent, those that came to clipping and those left
    // after it for setup (which culls back faces and the empty ones).
    static constexpr std::array<const char*, 5> PIPELINE_NAMES = {
        "vertices_sent", "vertices_shaded", "triangles_sent", "triangles_to_clip", "triangles_past_clip"};
    std::array<std::array<double, PIPELINE_TARGETS.size()>, 2> pipeline{};
    void Reset()
    {
        seconds = {};
        shaded = {};
        pipeline = {};
        opaqueSending = 0.0;
        shadowSending = 0.0;
        frames = 0;
    }

private:
    void enter(Pass pass)
    {
        if (pass == current)
            return;
        if (current == Pass::Opaque || current == Pass::Transparent)
        {
            glEndQuery(GL_SAMPLES_PASSED);
            GLuint64 samples = 0;
            glGetQueryObjectui64v(query, GL_QUERY_RESULT, &samples);
            shaded[current == Pass::Opaque ? 0 : 1] += double(samples);
            if (pipelineCounted)
                for (size_t k = 0; k < PIPELINE_TARGETS.size(); ++k)
                {
                    glEndQuery(PIPELINE_TARGETS[k]);
                    GLuint64 n = 0;
                    glGetQueryObjectui64v(pipelineQueries[k], GL_QUERY_RESULT, &n);
                    pipeline[current == Pass::Opaque ? 0 : 1][k] += double(n);
                }
        }
        gl.Finish();
        const auto now = Clock::now();
        if (current != Pass::Count)
            seconds[size_t(current)] += std::chrono::duration<double>(now - mark).count();
        mark = now;
        current = pass;
        if (current == Pass::Opaque || current == Pass::Transparent)
        {
            if (!query)
                glGenQueries(1, &query);
            glBeginQuery(GL_SAMPLES_PASSED, query);
            pipelineCounted = countsPipeline && epoxy_has_gl_extension("GL_ARB_pipeline_statistics_query");
            if (pipelineCounted && !pipelineQueries[0])
                glGenQueries(GLsizei(pipelineQueries.size()), pipelineQueries.data());
            if (pipelineCounted)
                for (size_t k = 0; k < PIPELINE_TARGETS.size(); ++k)
                    glBeginQuery(PIPELINE_TARGETS[k], pipelineQueries[k]);
        }
    }
    void sync() { stats = gl.Stats(); }
    static double threadSeconds()
    {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
    }

    GlRenderDevice gl;
    Clock::time_point mark;
    Pass current = Pass::Count;
    int viewsThisFrame = 0;
    GLuint query = 0;
    std::array<GLuint, PIPELINE_TARGETS.size()> pipelineQueries{};
    bool pipelineCounted = false; // the pass under way
};

// A level (2 unless told) from a fixed seed, started as the command line
// starts it, with the OpenGL renderer when a window is given (through the
// pass clock, when given one); a data folder of its own.
struct LevelRun
{
    LogCapture quiet;
    std::filesystem::path dataDir = std::filesystem::temp_directory_path() / "qg_level_bench";
    std::unique_ptr<SceneRenderer> renderer;
    std::unique_ptr<World> world;

    explicit LevelRun(bool windowed, int level = 2, std::unique_ptr<PassClock> clock = nullptr)
        : windowed(windowed)
    {
        Time::Reset();
        std::filesystem::remove_all(dataDir);
        std::filesystem::create_directories(dataDir);
        world = std::make_unique<World>();
        world->SetSceneLoader(SceneFileLoader(ResourceStore::Instance()));
        if (clock && windowed && clock->Ready())
        {
            SceneRenderer::Create(false); // the renderer's resources and components
            clock->ReadyFramePasses();
            renderer = std::make_unique<SceneRenderer>(std::move(clock));
        }
        else
            renderer = SceneRenderer::Create(windowed);
        renderer->Device().SetDrawsToWindow(windowed); // the hidden window is the default size, as the game's
        renderer->Attach(*world);
        qg::test::UseRenderParts();
        CommandLine options;
        options.headless = !windowed;
        options.dataDir = dataDir.string();
        options.level = level;
        options.seed = 777;
        BootGame(*world, options);
    }
    ~LevelRun()
    {
        renderer->Detach();
        world.reset();
        renderer.reset();
        std::filesystem::remove_all(dataDir);
        Time::Reset();
    }
    // One frame as the game's loop runs it, waiting for the GPU.
    void Frame()
    {
        world->Step(float(FRAME_SECONDS));
        if (windowed)
            glFinish();
    }
    bool windowed;
    // Frames until play starts (and a second more); false when it never does.
    bool BuildAndSettle()
    {
        for (int i = 0; i < MAX_BUILD_FRAMES && !Game::IsRunning(); ++i)
            Frame();
        for (int i = 0; i < 30; ++i)
            Frame();
        return Game::IsRunning();
    }
};

// The level started windowed and played until it runs; null, with the
// benchmark skipped, when there is no display or the level never starts.
std::unique_ptr<LevelRun> startWindowed(benchmark::State& state, const test::HiddenGlWindow& window,
                                        int level, std::unique_ptr<PassClock> clock = nullptr)
{
    if (!window.Ok())
    {
        state.SkipWithError("no display");
        return nullptr;
    }
    auto run = std::make_unique<LevelRun>(true, level, std::move(clock));
    if (!run->BuildAndSettle())
    {
        state.SkipWithError("the level never started");
        return nullptr;
    }
    return run;
}

// Every frame of a windowed build of the level given, the loading screen
// drawn included: the worst one against the frame with the build step it ran
// (-1 before the builder exists, -2 for an idle frame), and apart from them
// the frame in which play begins, the first to draw the level.
void BM_WindowedLevelBuild(benchmark::State& state)
{
    test::HiddenGlWindow window;
    if (!window.Ok())
    {
        state.SkipWithError("no display");
        return;
    }
    double worst = 0.0, total = 0.0, firstPlay = 0.0;
    int frames = 0, worstFrame = -1, worstStep = -1;
    for (auto _ : state)
    {
        LevelRun run(true, int(state.range(0)));
        for (int i = 0; i < MAX_BUILD_FRAMES && !Game::IsRunning(); ++i)
        {
            const LevelBuilder* builder = Game::Instance() ? Game::Instance()->Builder() : nullptr;
            const int step = !builder ? -1
                             : builder->WaitFrames() < LevelBuilder::waitFramesUntilStart
                                 ? -2
                                 : builder->LevelProcessingStep();
            auto start = Clock::now();
            run.Frame();
            double seconds = secondsSince(start);
            if (Game::IsRunning())
            {
                firstPlay = std::max(firstPlay, seconds);
                break;
            }
            if (seconds > worst)
            {
                worstFrame = i;
                worstStep = step;
            }
            worst = std::max(worst, seconds);
            total += seconds;
            ++frames;
        }
        if (!Game::IsRunning())
            state.SkipWithError("the level never started");
    }
    state.counters["build_frames"] = double(frames) / double(state.iterations());
    state.counters["worst_frame_ratio"] = worst / FRAME_SECONDS;
    state.counters["worst_frame"] = worstFrame;
    state.counters["worst_step"] = worstStep;
    state.counters["mean_frame_ratio"] = frames ? total / frames / FRAME_SECONDS : 0.0;
    state.counters["first_play_frame_ratio"] = firstPlay / FRAME_SECONDS;
}
BENCHMARK(BM_WindowedLevelBuild)
    ->ArgName("level")
    ->Arg(int(Level::DesertTutorial))
    ->DenseRange(int(Level::DustyPaths), int(Level::TheLich))
    ->Arg(int(Level::Arena))
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// Frames of a built level with its props at 1280 x 720 at each quality
// level (MobileLow, MobileHigh, MobileFantastic), on the level given;
// LP_NUM_THREADS sets the software rasterizer's threads. Three rounds, each
// a run of frames at every level in turn, so that the machine's load
// changes alike for all three: the median round and the least and most
// against the frame. The rest is the frame without the 3D picture (the
// game's own work, the interface and the copy to the window). The cpu
// counters are the process's processor time a frame, every raster thread's
// summed, against the frame: the work done, which the load sways less.
void BM_LevelFrameOpenGL(benchmark::State& state)
{
    constexpr int ROUNDS = 3, FRAMES = 20;
    static const char* const names[] = {"low", "high", "fantastic"};
    test::HiddenGlWindow window;
    {
        std::unique_ptr<LevelRun> level = startWindowed(state, window, int(state.range(0)));
        if (!level)
            return;
        LevelRun& run = *level;
        std::array<std::array<double, ROUNDS>, 4> ratios{}; // the three levels, then the rest
        std::array<double, 4> cpu{};                        // the rounds' mean
        auto timed = [&](size_t slot)
        {
            for (int i = 0; i < 5; ++i)
                run.Frame();
            auto start = Clock::now();
            std::clock_t cpuStart = std::clock();
            for (int i = 0; i < FRAMES; ++i)
                run.Frame();
            cpu[slot] += double(std::clock() - cpuStart) / CLOCKS_PER_SEC / FRAMES / FRAME_SECONDS / ROUNDS;
            return secondsSince(start) / FRAMES / FRAME_SECONDS;
        };
        for (auto _ : state)
            for (int round = 0; round < ROUNDS; ++round)
            {
                for (int quality = 0; quality < 3; ++quality)
                {
                    QualityLevels::Set(quality, true);
                    ratios[size_t(quality)][size_t(round)] = timed(size_t(quality));
                    if (quality == 2)
                    {
                        state.counters["draw_calls"] = run.renderer->Device().Stats().drawCalls;
                        state.counters["triangles"] = run.renderer->Device().Stats().triangles;
                        state.counters["shadow_casters"] = run.renderer->Device().Stats().shadowCasters;
                    }
                }
                run.renderer->SetDrawsScene(false);
                ratios[3][size_t(round)] = timed(3);
                run.renderer->SetDrawsScene(true);
            }
        std::array<double, 4> median{};
        for (size_t q = 0; q < ratios.size(); ++q)
        {
            std::sort(ratios[q].begin(), ratios[q].end());
            median[q] = ratios[q][ROUNDS / 2];
            std::string name = q < 3 ? names[q] : "rest";
            state.counters[name + "_ratio"] = median[q];
            state.counters[name + "_min"] = ratios[q].front();
            state.counters[name + "_max"] = ratios[q].back();
            state.counters[name + "_cpu"] = cpu[q];
        }
        state.counters["low_vs_fantastic"] = median[0] / median[2];
        state.counters["high_vs_fantastic"] = median[1] / median[2];
        const char* threads = std::getenv("LP_NUM_THREADS");
        state.counters["raster_threads"] = threads ? std::atof(threads) : 0.0;
    }
    QualityLevels::Reset();
}
BENCHMARK(BM_LevelFrameOpenGL)
    ->ArgName("level")
    ->DenseRange(2, 13)
    ->Arg(0)
    ->Arg(15)
    ->Arg(100)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// Where a frame's time goes at each quality level (MobileLow, MobileHigh,
// MobileFantastic: the l_, h_ and f_ counters), pass by pass as PassClock
// splits it, against the frame: three interleaved rounds, the median round's
// share of each pass ("game" is the rest of the frame), of sending the
// opaque draws and the shadow map's casters, and the frame with the outline
// shells left out (noline_frame).
void BM_LevelFramePasses(benchmark::State& state)
{
    constexpr int ROUNDS = 3, FRAMES = 20;
    constexpr double PICTURE_PIXELS = 1280.0 * 720.0;
    static const char* const prefixes[] = {"l_", "h_", "f_"};
    test::HiddenGlWindow window;
    {
        auto owned = std::make_unique<PassClock>();
        PassClock& clock = *owned;
        std::unique_ptr<LevelRun> level = startWindowed(state, window, int(state.range(0)), std::move(owned));
        if (!level)
            return;
        LevelRun& run = *level;
        constexpr size_t PASSES = size_t(Pass::Count);
        // Per quality and round: each pass, the game's rest, the whole frame,
        // without outlines; the opaque and transparent pixels shaded against the
        // full picture's (a lower resolution has fewer); sending the opaque draws
        // and the shadow map's casters.
        std::array<std::array<std::array<double, PASSES + 7>, ROUNDS>, 3> shares{};
        auto timed = [&]
        {
            for (int i = 0; i < 5; ++i)
                run.Frame();
            clock.Reset();
            auto start = Clock::now();
            for (int i = 0; i < FRAMES; ++i)
                run.Frame();
            return secondsSince(start) / FRAMES / FRAME_SECONDS;
        };
        for (auto _ : state)
            for (int round = 0; round < ROUNDS; ++round)
                for (int quality = 0; quality < 3; ++quality)
                {
                    QualityLevels::Set(quality, true);
                    auto& share = shares[size_t(quality)][size_t(round)];
                    clock.outlines = false;
                    share[PASSES + 2] = timed();
                    clock.outlines = true;
                    share[PASSES + 1] = timed();
                    double passes = 0.0;
                    for (size_t p = 0; p < PASSES; ++p)
                        passes += share[p] = clock.seconds[p] / clock.frames / FRAME_SECONDS;
                    share[PASSES] = share[PASSES + 1] - passes;
                    for (size_t k = 0; k < 2; ++k)
                        share[PASSES + 3 + k] = clock.shaded[k] / clock.frames / PICTURE_PIXELS;
                    share[PASSES + 5] = clock.opaqueSending / clock.frames / FRAME_SECONDS;
                    share[PASSES + 6] = clock.shadowSending / clock.frames / FRAME_SECONDS;
                }
        for (size_t q = 0; q < 3; ++q)
        {
            auto& rounds = shares[q];
            std::sort(rounds.begin(), rounds.end(),
                      [](const auto& a, const auto& b) { return a[PASSES + 1] < b[PASSES + 1]; });
            const auto& median = rounds[ROUNDS / 2];
            const std::string prefix = prefixes[q];
            for (size_t p = 0; p < PASSES; ++p)
                state.counters[prefix + PASS_NAMES[p]] = median[p];
            state.counters[prefix + "game"] = median[PASSES];
            state.counters[prefix + "frame"] = median[PASSES + 1];
            state.counters[prefix + "noline_frame"] = median[PASSES + 2];
            state.counters[prefix + "opaque_shaded"] = median[PASSES + 3];
            state.counters[prefix + "transparent_shaded"] = median[PASSES + 4];
            state.counters[prefix + "opaque_sending"] = median[PASSES + 5];
            state.counters[prefix + "shadow_sending"] = median[PASSES + 6];
        }
    }
    QualityLevels::Reset();
}
BENCHMARK(BM_LevelFramePasses)
    ->ArgName("level")
    ->DenseRange(2, 13)
    ->Arg(0)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// What a frame of the level sends the GPU at each quality level (MobileLow,
// MobileHigh, MobileFantastic: the l_, h_ and f_ counters), no timing: draw
// calls, vertices and triangles of the view and of the shadow map, and the
// state changes. Where the driver counts them, what it did with the opaque
// (o_) and the transparent (t_) draws, particles apart (PassClock's
// PIPELINE_NAMES): triangles_sent less triangles_past_clip is what was sent
// only to be found wholly outside the view. Apart from them, the triangles in view as the game's camera
// sees it: of the static pieces whose own box is in it (static_in_view) and
// of what is drawn on its own (others_in_view). What the view's triangles
// count beyond those two is sent only to be clipped.
void BM_LevelFrameGeometry(benchmark::State& state)
{
    static const char* const prefixes[] = {"l_", "h_", "f_"};
    test::HiddenGlWindow window;
    auto owned = std::make_unique<PassClock>();
    PassClock& clock = *owned;
    std::unique_ptr<LevelRun> level = startWindowed(state, window, int(state.range(0)), std::move(owned));
    if (!level)
        return;
    LevelRun& run = *level;
    for (auto _ : state)
        for (int quality = 0; quality < 3; ++quality)
        {
            QualityLevels::Set(quality, true);
            // Enough frames for the quality's new programs, spread by the
            // upload budget, to be ready.
            for (int i = 0; i < 10; ++i)
                run.Frame();
            clock.countsPipeline = true;
            clock.Reset();
            run.Frame();
            clock.countsPipeline = false;
            const RenderStats& stats = run.renderer->Device().Stats();
            const std::string prefix = prefixes[quality];
            state.counters[prefix + "draw_calls"] = stats.drawCalls;
            state.counters[prefix + "vertices"] = stats.vertices;
            state.counters[prefix + "triangles"] = stats.triangles;
            state.counters[prefix + "shadow_casters"] = stats.shadowCasters;
            state.counters[prefix + "shadow_vertices"] = stats.shadowVertices;
            state.counters[prefix + "shadow_triangles"] = stats.shadowTriangles;
            state.counters[prefix + "program_changes"] = stats.programChanges;
            state.counters[prefix + "texture_binds"] = stats.textureBinds;
            state.counters[prefix + "uniforms_set"] = stats.uniformsSet;
            for (size_t pass = 0; pass < 2; ++pass)
                for (size_t k = 0; k < PassClock::PIPELINE_NAMES.size(); ++k)
                    state.counters[prefix + (pass == 0 ? "o_" : "t_") + PassClock::PIPELINE_NAMES[k]] =
                        clock.pipeline[pass][k];
        }
    // What lies in view, as the game's camera sees it: static pieces one by
    // one, and what is drawn on its own.
    size_t staticInView = 0, othersInView = 0;
    for (const Camera* camera : Camera::AllCameras())
    {
        if (!camera->Enabled() || camera->GetGameObject()->GetWorld() != run.world.get())
            continue;
        const Frustum frustum(camera->ViewProjectionMatrix());
        for (const Renderer* r : Renderer::Active())
            if (r->IsDrawable() && frustum.Intersects(r->WorldBounds()))
                (r->IsStatic() ? staticInView : othersInView) += r->DrawMesh()->IndexCount() / 3;
    }
    state.counters["static_in_view"] = double(staticInView);
    state.counters["others_in_view"] = double(othersInView);
    QualityLevels::Reset();
}
BENCHMARK(BM_LevelFrameGeometry)
    ->ArgName("level")
    ->DenseRange(2, 13)
    ->Arg(0)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// Frames at MobileFantastic while the hero walks round a square, a side
// every WALK frames, so that the view and the shadow map's box move: the
// median, the 90th percentile and the worst against the frame. A standing
// hero (BM_LevelFrameOpenGL) leaves the box where it is.
void BM_LevelFrameWalking(benchmark::State& state)
{
    constexpr int WALK = 30, SIDES = 8, FRAMES = WALK * SIDES;
    test::HiddenGlWindow window;
    std::unique_ptr<LevelRun> level = startWindowed(state, window, int(state.range(0)));
    if (!level)
        return;
    std::string lines;
    static const char* const keys[] = {"W", "D", "S", "A"};
    for (int side = 0; side < SIDES; ++side)
        lines += std::to_string(side * WALK) + " key down " + keys[side % 4] + "\n" +
                 std::to_string(side * WALK + WALK - 1) + " key up " + keys[side % 4] + "\n";
    const InputScript script = InputScript::Parse(lines);
    QualityLevels::Set(2, true);
    for (int i = 0; i < 5; ++i)
        level->Frame();
    // The farthest any of the level's cameras went, world units: the view
    // really moved.
    std::vector<std::pair<const Camera*, Vec3>> cameras;
    for (const Camera* camera : Camera::AllCameras())
        if (camera->Enabled() && camera->GetGameObject()->GetWorld() == level->world.get())
            cameras.emplace_back(camera, camera->GetTransform()->Position());
    std::vector<double> frames;
    std::vector<double> travel(cameras.size(), 0.0);
    for (auto _ : state)
    {
        InputSystem input(*level->world, Input::Global(), &script);
        for (int i = 0; i < FRAMES; ++i)
        {
            auto start = Clock::now();
            level->Frame();
            frames.push_back(secondsSince(start) / FRAME_SECONDS);
            const std::vector<Camera*>& live = Camera::AllCameras();
            for (size_t c = 0; c < cameras.size(); ++c)
            {
                if (std::find(live.begin(), live.end(), cameras[c].first) == live.end())
                    continue; // gone
                const Vec3 at = cameras[c].first->GetTransform()->Position();
                travel[c] += glm::length(at - cameras[c].second);
                cameras[c].second = at;
            }
        }
    }
    state.counters["camera_travel"] = travel.empty() ? 0.0 : *std::max_element(travel.begin(), travel.end());
    std::sort(frames.begin(), frames.end());
    state.counters["median_ratio"] = frames[frames.size() / 2];
    state.counters["p90_ratio"] = frames[frames.size() * 9 / 10];
    state.counters["max_ratio"] = frames.back();
    const char* threads = std::getenv("LP_NUM_THREADS");
    state.counters["raster_threads"] = threads ? std::atof(threads) : 0.0;
    level.reset();
    QualityLevels::Reset();
}
BENCHMARK(BM_LevelFrameWalking)
    ->ArgName("level")
    ->DenseRange(2, 13)
    ->Arg(0)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// What the shadow map is drawn from at MobileFantastic, a frame's mean over
// FRAMES frames: casters and their triangles by kind, and those of them that
// can shade nothing seen (unseen_*; see ShadowCensus). No timing.
void BM_LevelShadowCasters(benchmark::State& state)
{
    constexpr int FRAMES = 20;
    static const char* const kinds[] = {"static_batch", "skinned", "other", "unseen"};
    test::HiddenGlWindow window;
    ShadowCensus census;
    auto clock = std::make_unique<PassClock>();
    clock->census = &census;
    std::unique_ptr<LevelRun> level = startWindowed(state, window, int(state.range(0)), std::move(clock));
    if (!level)
        return;
    QualityLevels::Set(2, true);
    for (int i = 0; i < 3; ++i)
        level->Frame();
    census = {};
    for (auto _ : state)
        for (int i = 0; i < FRAMES; ++i)
            level->Frame();
    const double frames = std::max(1, census.frames);
    for (size_t k = 0; k < ShadowCensus::Kinds; ++k)
    {
        state.counters[std::string(kinds[k]) + "_casters"] = census.counts[k].casters / frames;
        state.counters[std::string(kinds[k]) + "_triangles"] = census.counts[k].triangles / frames;
    }
    level.reset();
    QualityLevels::Reset();
}
BENCHMARK(BM_LevelShadowCasters)
    ->ArgName("level")
    ->DenseRange(2, 13)
    ->Arg(0)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// The frames after the quality drops from MobileFantastic to MobileLow in
// play, as the frame-rate watch drops it (the cheaper scenery and enemy
// shaders included): the worst of them against a steady frame before, and
// against the frame.
void BM_QualityDropFrames(benchmark::State& state)
{
    test::HiddenGlWindow window;
    if (!window.Ok())
    {
        state.SkipWithError("no display");
        return;
    }
    double worst = 0.0, steady = 0.0, low = 0.0;
    for (auto _ : state)
    {
        LevelRun run(true, int(state.range(0)));
        PerformanceOptimizer* watch = run.world->FindObjectOfType<PerformanceOptimizer>(true);
        if (!run.BuildAndSettle() || !watch || !Main::Instance())
        {
            state.SkipWithError("the level never started");
            return;
        }
        auto timed = [&]
        {
            auto start = Clock::now();
            run.Frame();
            return secondsSince(start);
        };
        for (int i = 0; i < 10; ++i)
            steady = std::max(steady, timed());
        Main::Options().qualitySetting = Options::Quality::Low;
        Main::Options().ApplyQualityLevel(true);
        for (auto* swap : {&watch->SwapFoliageShaders, &watch->SwapTerrainShaders, &watch->UpdateUnitShaders})
            if (*swap)
                (*swap)();
        for (int i = 0; i < 10; ++i)
            worst = std::max(worst, timed());
        for (int i = 0; i < 10; ++i)
            low += timed() / 10.0;
    }
    state.counters["worst_after_drop_vs_before"] = steady > 0.0 ? worst / steady : 0.0;
    state.counters["worst_after_drop_ratio"] = worst / FRAME_SECONDS;
    state.counters["worst_before_ratio"] = steady / FRAME_SECONDS;
    state.counters["low_frame_ratio"] = low / FRAME_SECONDS;
    QualityLevels::Reset();
}
BENCHMARK(BM_QualityDropFrames)
    ->ArgName("level")
    ->Arg(2)
    ->Arg(5)
    ->Arg(9)
    ->Arg(12)
    ->Arg(13)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// Heap allocations in a steady frame of the level, headless, the hero
// standing: the mean over 100 frames.
void BM_LevelSteadyFrameAllocations(benchmark::State& state)
{
    LevelRun run(false);
    if (!run.BuildAndSettle())
    {
        state.SkipWithError("the level never started");
        return;
    }
    size_t allocations = 0;
    int frames = 0;
    for (auto _ : state)
    {
        test::AllocationCounter counter;
        for (int i = 0; i < 100; ++i)
            run.Frame();
        allocations += counter.Count();
        frames += 100;
    }
    state.counters["allocations_per_frame"] = double(allocations) / double(frames);
}
BENCHMARK(BM_LevelSteadyFrameAllocations)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace qg
