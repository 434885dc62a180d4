/*
 * Times a world step over a crowded interface screen whose list moves a little before each frame.
 * The screen's constructor builds the whole object tree once, and the benchmark then keeps only
 * the list's panel to scroll it and the world to step it. Scrolling and taking the overlay's
 * result stay outside the hand-kept clock behind frame_ratio, while the library's own time
 * includes them.
 */
#include "engine/core/time.h"
#include "engine/render/components/camera.h"
#include "engine/render/components/screen_overlay.h"
#include "engine/scene/world.h"
#include "engine/ui/base/ui_atlas.h"
#include "engine/ui/base/ui_panel.h"
#include "engine/ui/base/ui_root.h"
#include "engine/ui/widgets/ui_draggable_panel.h"
#include "engine/ui/widgets/ui_label.h"
#include "engine/ui/widgets/ui_sprite.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <string>

namespace qg
{
namespace
{

constexpr double FRAME_SECONDS = 1.0 / 30.0;

// A forge-like screen: a scrolling list of 20 rows (sliced background,
// icon, filled progress bar, three labels with colour markup) and 30 more
// sprites and labels around it.
struct ForgeScreen
{
    World world;
    // Points to a component in the world above, so it is good only as long as that world.
    UiDraggablePanel* list = nullptr;

    ForgeScreen()
    {
        Time::Reset();
        Camera::SetScreenSize(1280, 720);
        auto atlas = UiAtlas::CreateStandIn("Bench", {"widget", "icon", "bar", "button"});
        GameObject* rootObject = world.CreateObject("UI Root");
        rootObject->AddComponent<UiRoot>();
        Transform& top = rootObject->GetTransform();
        GameObject* listObject = world.CreateObject("List", &top);
        auto* panel = listObject->AddComponent<UiPanel>();
        panel->clipping = UiClipping::SoftClip;
        panel->clipRange = {0, 0, 400, 250};
        list = listObject->AddComponent<UiDraggablePanel>();
        for (int i = 0; i < 20; ++i)
        {
            GameObject* row = world.CreateObject("Row", &listObject->GetTransform());
            // Rows are 140 high and 145 apart, which leaves a gap of 5. Row 0 sits at y 100 and
            // row 19 at -2655, so most of the list lies outside the clip range, 250 high.
            row->GetTransform().SetLocalPosition({0, 100.0f - 145.0f * float(i), 0});
            UiSprite* bg = UiSprite::Add(row->GetTransform(), atlas, "widget");
            bg->type = UiSpriteType::Sliced;
            bg->GetTransform()->SetLocalScale({400, 140, 1});
            UiSprite::Add(row->GetTransform(), atlas, "icon")
                ->GetTransform()
                ->SetLocalPosition({-150, 0, -1});
            UiSprite* bar = UiSprite::Add(row->GetTransform(), atlas, "bar");
            bar->type = UiSpriteType::Filled;
            // Runs from 0 in the first row to 0.95 in the last, so the bars differ in how much
            // they fill.
            bar->fillAmount = 0.05f * float(i);
            // The three labels sit at y 40, 10 and -20 within the row.
            for (int l = 0; l < 3; ++l)
                UiLabel::Add(row->GetTransform(),
                             "[FFBB00]Weapon " + std::to_string(i) + "[-] +" + std::to_string(l), 18)
                    ->GetTransform()
                    ->SetLocalPosition({40, 40.0f - 30.0f * float(l), -1});
        }
        for (int i = 0; i < 30; ++i)
        {
            UiSprite::Add(top, atlas, "button")
                ->GetTransform()
                ->SetLocalPosition({-300.0f + 20.0f * float(i), 150, 0});
            UiLabel::Add(top, "Gold " + std::to_string(i * 100), 16)
                ->GetTransform()
                ->SetLocalPosition({-300.0f + 20.0f * float(i), -150, 0});
        }
    }
};

// One frame of the screen while the list scrolls: layout, clipping and the
// quads handed to the overlay.
void BM_UiForgeScreenFrame(benchmark::State& state)
{
    ForgeScreen screen;
    double seconds = 0.0;
    for (auto _ : state)
    {
        // Moves the list on every pass, so that a screen at rest is not what gets measured.
        screen.list->MoveRelative({0, 1, 0});
        auto start = std::chrono::steady_clock::now();
        screen.world.Step(float(FRAME_SECONDS));
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        benchmark::DoNotOptimize(ScreenOverlay::Take());
    }
    // A value of 1 is a whole frame: a mean step of 3.33 ms gives about 0.1.
    state.counters["frame_ratio"] = seconds / (double(state.iterations()) * FRAME_SECONDS);
}
BENCHMARK(BM_UiForgeScreenFrame)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace qg
