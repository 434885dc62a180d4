/*
 * Carries the program from its parsed options to the exit status. The constructor applies the
 * options that need no window, Open creates the SDL window and GL context, and Run repeats events,
 * world step, presentation and pacing until something asks to quit or the frame count is used up.
 * Headless runs never start SDL, so the code guards its SDL calls by checking for the window, the
 * context or the started flag. Open has to come before Run if there is to be a window.
 */
#include "engine/app/application.h"

#include "engine/assets/resource_store.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/paint/paint_kit.h"
#include "engine/platform/app_events.h"
#include "engine/platform/app_state.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/frame_clock.h"
#include "engine/platform/loaded_libraries.h"
#include "engine/platform/process_memory.h"
#include "engine/platform/screen.h"
#include "engine/scene/world.h"

#include <SDL2/SDL.h>
#include <chrono>
#include <cstdio>
#include <memory>
#include <thread>

namespace qg
{

Application::Application(CommandLine opts) : options(std::move(opts))
{
    if (!options.assetDir.empty())
    {
        // With an error code, a path that cannot be examined counts as missing instead of
        // throwing. The folder is set even after the warning.
        std::error_code ec;
        if (!std::filesystem::is_directory(options.assetDir, ec))
            LogWarning("Asset folder " + options.assetDir + " does not exist");
        ResourceStore::Instance().SetUserAssetDir(options.assetDir);
    }
    if (!options.dataDir.empty())
        DataFolder::SetOverride(options.dataDir);
    PaintKit::SetLabels(options.standInLabels);
    PaintKit::Install();
    AppState::SetHeadless(options.headless);
}

// Tears down in reverse order of creation. Each step is guarded, so this also cleans up after an
// Open that failed halfway or was never called.
Application::~Application()
{
    if (glContext)
        SDL_GL_DeleteContext(static_cast<SDL_GLContext>(glContext));
    if (window)
        SDL_DestroyWindow(static_cast<SDL_Window*>(window));
    if (sdlStarted)
        SDL_Quit();
}

// Each handle is stored as soon as it exists, so a failure can simply return and leave the cleanup
// to the destructor.
bool Application::Open()
{
    AppState::SetHeadless(options.headless);
    if (options.headless)
        return true;
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER) != 0)
    {
        LogError(std::string("Cannot start SDL: ") + SDL_GetError());
        return false;
    }
    sdlStarted = true;
    // SDL reads these attributes when it creates the window and context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_Window* w = SDL_CreateWindow("Quellgrim", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720,
                                     SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!w)
    {
        LogError(std::string("Cannot open the window: ") + SDL_GetError());
        return false;
    }
    window = w;
    SDL_GLContext ctx = SDL_GL_CreateContext(w);
    if (!ctx)
    {
        LogError(std::string("Cannot create an OpenGL 3.3 context: ") + SDL_GetError());
        return false;
    }
    glContext = ctx;
    KeepLoadedLibrariesUntilExit();
    // Acts on the current context, which SDL_GL_CreateContext has just made current.
    SDL_GL_SetSwapInterval(1);
    return true;
}

void Application::GetDrawableSize(int& width, int& height) const
{
    // Stands when there is no window. With one, the size is in pixels and may exceed the window's
    // own size on a high-density display.
    width = 1280;
    height = 720;
    if (window)
        SDL_GL_GetDrawableSize(static_cast<SDL_Window*>(window), &width, &height);
}

namespace
{
// A scripted run plays as its script says, whatever the window's focus:
// it hears none of these.
void trackWindow(Uint8 windowEvent, bool scripted)
{
    AppEvents& events = AppEvents::Global();
    if (windowEvent == SDL_WINDOWEVENT_HIDDEN || windowEvent == SDL_WINDOWEVENT_MINIMIZED)
    {
        // Visibility is recorded in scripted runs too; only the events are held back.
        AppState::SetWindowVisible(false);
        if (!scripted)
            events.PauseChanged.Raise(true);
    }
    else if (windowEvent == SDL_WINDOWEVENT_SHOWN || windowEvent == SDL_WINDOWEVENT_RESTORED)
    {
        AppState::SetWindowVisible(true);
        if (!scripted)
            events.PauseChanged.Raise(false);
    }
    else if (scripted)
        return;
    else if (windowEvent == SDL_WINDOWEVENT_FOCUS_LOST)
        events.FocusChanged.Raise(false);
    else if (windowEvent == SDL_WINDOWEVENT_FOCUS_GAINED)
        events.FocusChanged.Raise(true);
}
// Kilobytes resident now and at most, and of malloc's heap in use and free, a line each.
void writeMemoryReport(const std::string& file)
{
    // The file closes on every way out; the deleter is not called for a null pointer.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> out(std::fopen(file.c_str(), "w"), &std::fclose);
    if (!out)
    {
        LogWarning("Cannot write the memory report to " + file);
        return;
    }
    ProcessMemory memory = ReadProcessMemory();
    std::fprintf(out.get(), "resident_kb %ld\npeak_kb %ld\nheap_kb %ld\nheap_free_kb %ld\n",
                 memory.residentKb, memory.peakKb, memory.heapKb, memory.heapFreeKb);
}
} // namespace

// Without SDL no events are polled, so a headless run ends only by its frame count, Quit or
// AppState.
int Application::Run(World& world)
{
    using Clock = std::chrono::steady_clock;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> frameTimes(nullptr, &std::fclose);
    if (!options.frameTimes.empty())
    {
        frameTimes.reset(std::fopen(options.frameTimes.c_str(), "w"));
        if (!frameTimes)
            LogWarning("Cannot write the frame times to " + options.frameTimes);
    }
    const bool scripted = !options.inputScript.empty();
    // Headless and scripted runs step fixed frames, so that they repeat.
    const bool fixedFrames = options.headless || options.frames >= 0 || scripted;
    // Only runs in real time hand the steady clock to FrameClock. It is cleared again after the
    // loop.
    FrameClock::SetReal(fixedFrames ? FrameClock::Source{} : FrameClock::Source{&FrameClock::SteadySeconds});
    auto last = Clock::now();
    bool first = true;
    int frame = 0;
    // A negative frame count means no limit, and 0 runs no frame at all. The test comes between
    // frames, so a quit during a frame still lets that frame finish.
    while (!quitRequested && !AppState::QuitRequested() && (options.frames < 0 || frame < options.frames))
    {
        auto frameStart = Clock::now();
        if (sdlStarted)
        {
            SDL_Event e;
            while (SDL_PollEvent(&e))
            {
                if (e.type == SDL_QUIT)
                {
                    quitRequested = true;
                    AppEvents::Global().Closing.Raise();
                }
                else if (e.type == SDL_WINDOWEVENT)
                    trackWindow(e.window.event, scripted);
                else if (e.type == SDL_APP_WILLENTERBACKGROUND && !scripted)
                    AppEvents::Global().PauseChanged.Raise(true);
                else if (e.type == SDL_APP_DIDENTERFOREGROUND && !scripted)
                    AppEvents::Global().PauseChanged.Raise(false);
                // Raised after the handling above, so listeners find the pause and visibility
                // state already updated.
                SdlEvent.Raise(e);
            }
        }
        float delta;
        auto now = Clock::now();
        // Read anew each frame, so a changed target rate counts from the next one; 30 stands in
        // when none is set.
        int fps = Time::TargetFrameRate() > 0 ? Time::TargetFrameRate() : 30;
        if (fixedFrames)
            delta = 1.0f / float(fps);
        else
            delta = std::chrono::duration<float>(now - last).count();
        last = now;
        // The first frame has no elapsed time.
        if (window)
        {
            // Read, changed and written back so that the other screen fields survive. It comes
            // before the step, so the world sees a resize in the same frame.
            ScreenInfo info = Screen::Info();
            GetDrawableSize(info.width, info.height);
            Screen::SetInfo(info);
        }
        world.Step(first ? 0.0f : delta);
        first = false;
        // A Present callback replaces the swap here, so it has to show the frame itself.
        if (Present)
            Present();
        else if (window)
            SDL_GL_SwapWindow(static_cast<SDL_Window*>(window));
        if (frameTimes)
        {
            // Covers events, step and presentation but not the sleep below, so the figures show
            // the work and any wait in the swap.
            std::fprintf(frameTimes.get(), "%d %.3f\n", frame,
                         std::chrono::duration<double, std::milli>(Clock::now() - frameStart).count());
            std::fflush(frameTimes.get()); // kept line by line, should the run end early
        }
        ++frame;
        if (!options.headless)
        {
            auto budget = std::chrono::duration<double>(1.0 / fps);
            // At 30 frames a second the budget is 33.3 ms, so a frame that took 12 ms sleeps about
            // 21.3. A frame over budget does not sleep, and the lost time is not made up by
            // shorter frames later.
            auto spent = Clock::now() - now;
            if (spent < budget)
                std::this_thread::sleep_for(budget - spent);
        }
    }
    FrameClock::SetReal({});
    // Taken while the caller's world still exists, so its memory is counted.
    if (!options.memoryReport.empty())
        writeMemoryReport(options.memoryReport);
    return AppState::ExitStatus();
}

} // namespace qg
