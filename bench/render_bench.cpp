#include "engine/core/time.h"
#include "engine/render/backend/gl_render_device.h"
#include "engine/render/backend/null_render_device.h"
#include "engine/render/backend/scene_renderer.h"
#include "engine/render/components/camera.h"
#include "engine/render/components/light.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/render/components/primitive_mesh.h"
#include "engine/render/components/static_batcher.h"
#include "engine/render/gpu/quality_settings.h"
#include "engine/render/gpu/render_settings.h"
#include "engine/render/resources/material.h"
#include "engine/scene/world.h"
#include "support/hidden_gl_window.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cmath>
#include <epoxy/gl.h>

namespace qg
{
namespace
{

constexpr double FRAME_SECONDS = 1.0 / 30.0;

// A level-sized scene: 5,000 static terrain pieces under two materials, 50
// primitives that move every frame, a sun with shadows, fog, seen by the
// in-level camera from above.
struct LevelScene
{
    World world;
    std::vector<GameObject*> movers;

    LevelScene()
    {
        Time::Reset();
        RenderSettings::Reset();
        RenderSettings::Current().fog = true;
        RenderSettings::Current().fogStartDistance = 40.0f;
        RenderSettings::Current().fogEndDistance = 70.0f;

        GameObject* cam = world.CreateObject("Camera");
        cam->SetTag("MainCamera");
        cam->GetTransform().SetPosition({100, 20, 80});
        cam->GetTransform().SetRotation(LookRotation({0, -1, 1}));
        cam->AddComponent<Camera>();
        GameObject* sun = world.CreateObject("Sun");
        sun->GetTransform().SetRotation(LookRotation({0.4f, -1, 0.6f}));
        sun->AddComponent<Light>()->shadows = true;

        auto twoLayer = Material::Create("Terrain/GroundShaderAO");
        auto threeLayer = Material::Create("Terrain/GroundShaderAO3Pass");
        auto piece = BuildPrimitiveMesh(PrimitiveType::Box);
        for (int r = 0; r < 50; ++r)
            for (int c = 0; c < 100; ++c)
            {
                GameObject* o = world.CreateObject("TerrainPiece");
                o->GetTransform().SetPosition({4.0f * float(c), -0.5f, 4.0f * float(r)});
                o->GetTransform().SetLocalScale({4, 1, 4});
                auto* mr = o->AddComponent<MeshRenderer>();
                mr->SetMesh(piece);
                mr->SetSharedMaterial((r * 7 + c) % 5 ? twoLayer : threeLayer);
                mr->SetCastShadows(false);
                mr->SetStatic(true);
            }
        const PrimitiveType kinds[] = {PrimitiveType::Box, PrimitiveType::Sphere, PrimitiveType::Capsule};
        for (int i = 0; i < 50; ++i)
        {
            GameObject* o = world.CreateObject("Unit");
            auto* r = AddPrimitiveRenderer(*o, kinds[i % 3], Color(0.8f, 0.3f + 0.01f * float(i), 0.2f));
            r->SharedMaterial()->SetShader("Outlined/Silhouetted Diffuse");
            r->SharedMaterial()->SetColor("_OutlineColor", Color::Black());
            movers.push_back(o);
        }
    }

    void Move(int frame)
    {
        for (size_t i = 0; i < movers.size(); ++i)
        {
            float a = float(frame) * 0.05f + float(i);
            movers[i]->GetTransform().SetPosition({100 + 15 * std::sin(a), 1, 100 + 10 * std::cos(a * 0.7f)});
        }
    }
};

void reportFrames(benchmark::State& state, double seconds)
{
    state.counters["frame_ratio"] = seconds / (double(state.iterations()) * FRAME_SECONDS);
}

// CPU side only: culling, batching, sorting and light picks.
void BM_RenderFrameNullBackend(benchmark::State& state)
{
    LevelScene scene;
    SceneRenderer renderer(std::make_unique<NullRenderDevice>());
    renderer.RenderFrame(scene.world); // builds the static batches
    int frame = 0;
    double seconds = 0.0;
    for (auto _ : state)
    {
        auto start = std::chrono::steady_clock::now();
        scene.Move(frame++);
        renderer.RenderFrame(scene.world);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["draw_calls"] = renderer.Device().Stats().drawCalls;
    reportFrames(state, seconds);
}
BENCHMARK(BM_RenderFrameNullBackend)->Unit(benchmark::kMillisecond);

// Merging the level scene's static pieces into their batches, as a level's
// props are merged in the frames after they come: merge_ratio is the time
// one update's worth of vertices takes, in frames.
void BM_StaticBatchMerge(benchmark::State& state)
{
    LevelScene scene;
    size_t vertices = 0;
    double seconds = 0.0;
    for (auto _ : state)
    {
        StaticBatcher batcher;
        auto start = std::chrono::steady_clock::now();
        batcher.Update(scene.world, SIZE_MAX);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        vertices += batcher.LastMerged();
        benchmark::DoNotOptimize(batcher.Batches().data());
    }
    const double perUpdate = seconds / double(vertices) * double(StaticBatcher().verticesPerUpdate);
    state.counters["merge_ratio"] = perUpdate / FRAME_SECONDS;
    state.counters["batches_vertices"] = double(vertices) / double(state.iterations());
}
BENCHMARK(BM_StaticBatchMerge)->Unit(benchmark::kMillisecond);

// The whole frame at 1280 x 720 through OpenGL, waiting for the GPU (a
// software one under Xvfb), at the quality level given (1 MobileHigh, 2
// MobileFantastic with the shadow map). Needs a display.
void BM_RenderFrameOpenGL(benchmark::State& state)
{
    QualitySettings::SetQualityLevel(int(state.range(0)));
    test::HiddenGlWindow window;
    if (!window.Ok())
    {
        state.SkipWithError(("no OpenGL 3.3 context: " + window.error).c_str());
        return;
    }
    {
        LevelScene scene;
        SceneRenderer renderer(std::make_unique<GlRenderDevice>());
        renderer.RenderFrame(scene.world);
        glFinish();
        int frame = 0;
        double seconds = 0.0;
        for (auto _ : state)
        {
            auto start = std::chrono::steady_clock::now();
            scene.Move(frame++);
            renderer.RenderFrame(scene.world);
            glFinish();
            seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        }
        state.counters["draw_calls"] = renderer.Device().Stats().drawCalls;
        reportFrames(state, seconds);
    }
    QualitySettings::SetQualityLevel(QualitySettings::Find("MobileFantastic"));
}
BENCHMARK(BM_RenderFrameOpenGL)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// What every frame pays whatever it shows, through OpenGL at 1280 x 720:
// the pictures' clears, the lower-resolution scene stretched onto the
// screen, a few interface quads and any copy to the window, at the render
// scale of the quality level given (0 MobileLow, 1 MobileHigh, 2
// MobileFantastic). Needs a display.
void BM_FixedPassesOpenGL(benchmark::State& state)
{
    const QualityLevel& quality = QualitySettings::Levels()[size_t(state.range(0))];
    test::HiddenGlWindow window;
    if (!window.Ok())
    {
        state.SkipWithError(("no OpenGL 3.3 context: " + window.error).c_str());
        return;
    }
    {
        GlRenderDevice device;
        device.SetDrawsToWindow(true); // as the game draws
        ViewState view;
        view.viewport = {0, 0, 1280, 720};
        view.clearColor = Color(0.2f, 0.3f, 0.4f, 1.0f);
        view.resolutionScale = quality.resolutionScale;
        std::vector<OverlayQuad> hud;
        for (int i = 0; i < 8; ++i)
            hud.push_back(OverlayQuad::Rect({20.0f + 150.0f * float(i), 20.0f},
                                            {150.0f + 150.0f * float(i), 120.0f}, nullptr,
                                            Color(1, 1, 1, 0.5f)));
        double seconds = 0.0;
        for (auto _ : state)
        {
            auto start = std::chrono::steady_clock::now();
            device.BeginFrame(1280, 720);
            device.BeginView(view);
            device.DrawOverlay(hud);
            device.EndFrame();
            glFinish();
            seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        }
        reportFrames(state, seconds);
    }
}
BENCHMARK(BM_FixedPassesOpenGL)->ArgName("quality")->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace qg
