/*
 * Turns the command line into one run of the game and reports the outcome as the exit status. A
 * command line that does not parse gives 2; an application that does not open, an input script
 * that does not load or a requested output that is not written gives 1; otherwise the status comes
 * from app.Run. The world gets its scene loader, input, renderer and audio before BootGame, and
 * app.Run takes over once all of them are in place. Most of the parts are locals of main joined by
 * references, so their order of declaration matters.
 */
#include "engine/app/application.h"
#include "engine/app/command_line.h"
#include "engine/assets/resource_store.h"
#include "engine/assets/scene_file.h"
#include "engine/audio/audio_device.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/input/input_script.h"
#include "engine/input/input_system.h"
#include "engine/input/sdl_input.h"
#include "engine/platform/app_state.h"
#include "engine/platform/process_memory.h"
#include "engine/render/backend/scene_renderer.h"
#include "engine/scene/world.h"
#include "game/game_boot.h"
#include "game/state_dump_source.h"

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    qg::TuneMalloc();
    std::vector<std::string> args(argv + 1, argv + argc);
    qg::ParseResult parsed = qg::ParseCommandLine(args);
    // Empty options mean the parse failed: the reason and the usage go to stderr. Help that was
    // asked for goes to stdout and counts as success.
    if (!parsed.options)
    {
        std::fprintf(stderr, "quellgrim: %s\n%s", parsed.error.c_str(), qg::Usage().c_str());
        return 2;
    }
    if (parsed.options->help)
    {
        std::fputs(qg::Usage().c_str(), stdout);
        return 0;
    }
    qg::Application app(*parsed.options);
    if (!app.Open())
        return 1;
    qg::World world;
    // Every screen is a scene file: one that cannot be loaded ends the run.
    world.SetSceneLoader(
        [load = qg::SceneFileLoader(qg::ResourceStore::Instance())](qg::World& w, const std::string& name)
        {
            if (load(w, name))
                return true;
            qg::LogError("The scene " + name + " cannot be loaded, so the game cannot go on");
            qg::AppState::RequestFailedExit();
            return false;
        });

    std::optional<qg::InputScript> inputScript;
    // An empty path skips the load and leaves inputScript empty, which is no error; only a named
    // script that fails to load ends the run.
    if (!parsed.options->inputScript.empty() &&
        !(inputScript = qg::InputScript::Load(parsed.options->inputScript)))
        return 1;
    qg::Input& input = qg::Input::Global();
    input.SetMouseActsAsTouch(true); // the on-screen touch controls are on
    // The pointer leads into the optional's own storage, so inputScript must not be reset or
    // reassigned while inputSystem uses it.
    qg::InputSystem inputSystem(world, input, inputScript ? &*inputScript : nullptr);
    qg::SdlInput sdlInput(input);
    if (app.HasWindow())
        qg::SdlInput::LoadMappings(QG_DATA_DIR "/gamecontrollerdb.txt");
    app.SdlEvent.Add([&sdlInput](const SDL_Event& e) { sdlInput.Handle(e); });

    const qg::CommandLine& options = *parsed.options;
    auto renderer = qg::SceneRenderer::Create(app.HasWindow());
    renderer->SetScreenSizeSource([&app](int& w, int& h) { app.GetDrawableSize(w, h); });
    renderer->Device().SetDrawsToWindow(app.HasWindow());
    renderer->Attach(world);
    // The game draws through this one device for its whole run.
    renderer->Device().SetSoleDevice(true);
    // Headless runs, and machines without a sound device, play on the null device.
    qg::AudioDevice::Open(app.Headless() ? qg::AudioDevice::Kind::Null : qg::AudioDevice::Kind::OpenAL);
    qg::AudioDevice::Attach(world);
    if (!options.screenshot.empty())
    {
        renderer->SetRenderScale(options.screenshotScale);
        // A frame count of 300 is passed on as 300; zero or less becomes 1.
        renderer->RequestScreenshot(options.screenshot, options.frames > 0 ? options.frames : 1);
    }

    qg::BootGame(world, options);
    // The state after frame F is the state before frame F + 1 runs.
    int framesDone = 0;
    bool dumpsWritten = true;
    if (!options.stateDumpAt.empty())
        world.AddSystem(
            qg::FramePhase::Input,
            [&]
            {
                // The count goes up only after the check, so the first call sees 0 and a dump
                // asked for at 3 is written on the fourth call, with ".3" added to the name.
                for (int frame : options.stateDumpAt)
                    if (frame == framesDone &&
                        !qg::WriteCurrentStateDump(options.stateDump + "." + std::to_string(frame)))
                        dumpsWritten = false;
                ++framesDone;
            });
    int status = app.Run(world);
    // A failed dump replaces whatever status the run returned.
    if (!dumpsWritten)
        status = 1;
    // The closing dump uses the plain name, without a frame number.
    if (!options.stateDump.empty() && !qg::WriteCurrentStateDump(options.stateDump))
        status = 1;
    if (!options.screenshot.empty() && !renderer->ScreenshotWritten())
        status = 1;
    return status;
}
