/*
 * Renders one small fixed scene into a hidden window and divides the processor time of its frames
 * by the pixels of the picture. The window comes first because the renderer's device needs its
 * OpenGL context, and the world, material and renderer live in an inner block that ends before the
 * window does. Quality level, render settings and game time are shared by the whole process, so
 * they are set before the scene is built, and the first two are set again after the block for
 * whatever runs next.
 */
#include "engine/core/time.h"
#include "engine/render/backend/gl_render_device.h"
#include "engine/render/backend/scene_renderer.h"
#include "engine/render/components/camera.h"
#include "engine/render/components/light.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/render/components/primitive_mesh.h"
#include "engine/render/gpu/quality_settings.h"
#include "engine/render/gpu/render_settings.h"
#include "engine/render/gpu/texture.h"
#include "engine/render/resources/material.h"
#include "engine/scene/world.h"
#include "support/hidden_gl_window.h"

#include <benchmark/benchmark.h>
#include <ctime>
#include <epoxy/gl.h>

namespace qg
{
namespace
{

// The lit and textured shaders the levels draw most of their pixels with.
const char* const SHADERS[] = {"Unlit/Color",
                               "Unlit/Texture",
                               "Diffuse",
                               "VertexLit",
                               "Outlined/Silhouetted Diffuse",
                               "Custom/Foliage",
                               "Custom/TextureBlend",
                               "Terrain/GroundShader2Pass",
                               "Terrain/GroundShaderAO3Pass"};

// A 1280 x 720 view filled by one ground plane of the shader given, textured,
// in fog, under a shadowing sun with one caster and four point lights: what
// a picture's pixel of that shader costs at the quality level given (0
// MobileLow, 1 MobileHigh, 2 MobileFantastic), as the process's processor
// time a frame (every raster thread's summed) per picture pixel. With
// LP_NUM_THREADS=0 the load sways it least. Needs a display.
void BM_ShaderPixelCost(benchmark::State& state)
{
    constexpr double PICTURE_PIXELS = 1280.0 * 720.0;
    const char* shader = SHADERS[state.range(0)];
    state.SetLabel(shader);
    QualitySettings::SetQualityLevel(int(state.range(1)));
    test::HiddenGlWindow window;
    if (!window.Ok())
    {
        // SkipWithError only marks the run as failed and comes back, so the return is what keeps
        // the scene from being built without a context.
        state.SkipWithError(("no OpenGL 3.3 context: " + window.error).c_str());
        return;
    }
    {
        Time::Reset();
        RenderSettings::Reset();
        RenderSettings::Current().fog = true;
        RenderSettings::Current().fogStartDistance = 20.0f;
        RenderSettings::Current().fogEndDistance = 60.0f;
        World world;
        GameObject* cam = world.CreateObject("Camera");
        cam->SetTag("MainCamera");
        cam->GetTransform().SetPosition({0, 12, -8});
        // From 12 up at z -8, falling 1 for every 0.5 forward, the centre ray meets the ground at
        // z -2, about 13.4 units away.
        cam->GetTransform().SetRotation(LookRotation({0, -1, 0.5f}));
        cam->AddComponent<Camera>();
        GameObject* sun = world.CreateObject("Sun");
        sun->GetTransform().SetRotation(LookRotation({0.4f, -1, 0.6f}));
        sun->AddComponent<Light>()->shadows = true;
        for (int i = 0; i < 4; ++i)
        {
            GameObject* o = world.CreateObject("Lamp");
            // The lamps stand at x -6, -2, 2 and 6; with a range of 12 their lit areas overlap
            // heavily.
            o->GetTransform().SetPosition({-6.0f + 4.0f * float(i), 1.5f, 2.0f});
            Light* lamp = o->AddComponent<Light>();
            lamp->type = LightType::Point;
            lamp->range = 12.0f;
            lamp->color = Color(1.0f, 0.8f, 0.5f);
        }
        auto material = Material::Create(shader);
        // The same three textures go to whichever shader runs, so runs differ only in shader and
        // quality level.
        material->SetMainTexture(std::make_shared<Texture>(64, 64, Color(0.6f, 0.7f, 0.5f)));
        material->SetTexture("_BlendTex", std::make_shared<Texture>(64, 64, Color(0.5f, 0.4f, 0.3f)));
        material->SetTexture("_AOBake", std::make_shared<Texture>(64, 64, Color(0.9f, 0.9f, 0.9f)));
        GameObject* ground = world.CreateObject("Ground");
        ground->GetTransform().SetLocalScale({20, 1, 20});
        auto* mr = ground->AddComponent<MeshRenderer>();
        mr->SetMesh(BuildPrimitiveMesh(PrimitiveType::Plane));
        mr->SetSharedMaterial(material);
        mr->SetCastShadows(false);
        GameObject* caster = world.CreateObject("Caster");
        caster->GetTransform().SetPosition({0, 1, 4});
        AddPrimitiveRenderer(*caster, PrimitiveType::Box, Color(0.8f, 0.3f, 0.2f));

        // Declared after the world and the material, so it is destroyed before them.
        SceneRenderer renderer(std::make_unique<GlRenderDevice>());
        // Three untimed frames take the work done only on first use, and the glFinish after them
        // keeps what is left of it out of the first timed frame.
        for (int i = 0; i < 3; ++i)
            renderer.RenderFrame(world);
        glFinish();
        double cpu = 0.0;
        for (auto _ : state)
        {
            std::clock_t start = std::clock();
            renderer.RenderFrame(world);
            glFinish();
            cpu += double(std::clock() - start) / CLOCKS_PER_SEC;
        }
        // For example, 2.7648 s over 30 frames is 92.16 ms a frame, and over 921600 pixels that is
        // 100 ns each.
        state.counters["ns_per_pixel"] = cpu / double(state.iterations()) / PICTURE_PIXELS * 1e9;
    }
    QualitySettings::SetQualityLevel(QualitySettings::Find("MobileFantastic"));
    RenderSettings::Reset();
}
// The dense range includes its end, hence the minus 1: nine shaders at three levels make 27 runs.
BENCHMARK(BM_ShaderPixelCost)
    ->ArgNames({"shader", "quality"})
    ->ArgsProduct({benchmark::CreateDenseRange(0, int(std::size(SHADERS)) - 1, 1), {0, 1, 2}})
    ->Iterations(30)
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace qg
