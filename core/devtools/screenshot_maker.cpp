/*
 * Requests screenshots from the renderer and hides or shows the interface around them. The picture
 * is taken by a later frame, not during the call, so the interface has to stay hidden across a
 * frame. interfaceObject links the calls: HideInterface stores the root it switched off, and
 * ShowInterface switches on only that one.
 */
#include "core/devtools/screenshot_maker.h"

#include "engine/core/log.h"
#include "engine/platform/data_folder.h"
#include "engine/render/backend/scene_renderer.h"
#include "engine/render/components/camera.h"
#include "engine/render/components/skinned_mesh_renderer.h"
#include "engine/render/resources/material.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <system_error>

namespace qg
{

// The formatted text and its terminator must fit into 64 characters.
std::string ScreenshotMaker::LocalTime(const char* format)
{
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[64] = {};
    std::strftime(text, sizeof text, format, &local);
    return text;
}

std::string ScreenshotMaker::MakeScreenshotWithTimeString(int supersize)
{
    SceneRenderer* renderer = SceneRenderer::Current();
    if (!renderer)
    {
        LogWarning("No renderer to take a screenshot with");
        return {};
    }
    // Always below the game's own data folder.
    const std::filesystem::path folder = DataFolder::Path() / "Screenshots";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error)
    {
        LogWarning("Cannot make the screenshot folder " + folder.string() + ": " + error.message());
        return {};
    }
    const std::string path =
        (folder / ("screenshot_" + std::to_string(Camera::ScreenWidth()) + "x" +
                   std::to_string(Camera::ScreenHeight()) + "_" + LocalTime("%Y-%m-%d_%H-%M-%S") + ".png"))
            .string();
    // Asks for the next frame's picture, so the returned path names a file that may not exist yet.
    // The clamp turns a supersize of 0 into 1 and 12 into 8.
    renderer->RequestScreenshot(path, renderer->FramesRendered() + 1, std::clamp(supersize, 1, 8));
    LogMessage("Screenshot: " + path);
    return path;
}

void ScreenshotMaker::HideInterface()
{
    World* world = World::Current();
    GameObject* root = world ? world->Find("UI Root (2D)") : nullptr;
    // A root that is already inactive isn't remembered, so ShowInterface won't switch on something
    // that was hidden elsewhere.
    if (root && root->ActiveSelf())
    {
        root->SetActive(false);
        interfaceObject = root;
    }
    else
        interfaceObject = {};
}

void ScreenshotMaker::ShowInterface()
{
    if (GameObject* root = interfaceObject.Get())
        root->SetActive(true);
    // Forgetting the root makes a second call do nothing and lets the next toggle hide again.
    interfaceObject = {};
}

void ScreenshotMaker::ToggleInterface()
{
    // Decides by the remembered root, not by what is on screen; once that root is destroyed, the
    // next toggle hides.
    if (interfaceObject.Get())
        ShowInterface();
    else
        HideInterface();
}

Routine ScreenshotMaker::MakeScreenshotWithoutInterface(int supersize)
{
    HideInterface();
    MakeScreenshotWithTimeString(supersize);
    // Showing the interface without this wait would put it back before the requested frame is
    // drawn.
    co_await NextFrame{};
    ShowInterface();
}

void ScreenshotMaker::RemoveUnitOutlineShader()
{
    World* world = World::Current();
    if (!world)
        return;
    // The colour goes into the shared material, so it affects everything drawn with that material,
    // and nothing here restores it. Meshes without a material are skipped.
    for (SkinnedMeshRenderer* skin : world->FindObjectsOfType<SkinnedMeshRenderer>(true))
        if (const auto& material = skin->SharedMaterial())
            material->SetColor("_OutlineColor", Color(0.0f, 0.0f, 0.0f, 0.0f));
}

} // namespace qg
