#pragma once

#include "engine/app/command_line.h"
#include "engine/core/event.h"

#include <functional>
#include <memory>

union SDL_Event;

namespace qg
{

class World;

// Owns the window (none when headless) and runs the frame loop at the target
// frame rate until quit or the frame count is reached.
class Application
{
public:
    explicit Application(CommandLine options);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Opens the window and GL context unless headless. False on failure.
    bool Open();
    // Returns the process exit status.
    int Run(World& world);
    void Quit() { quitRequested = true; }

    const CommandLine& Options() const { return options; }
    bool Headless() const { return options.headless; }
    bool HasWindow() const { return window != nullptr; }
    void* Window() const { return window; }
    void GetDrawableSize(int& width, int& height) const;

    // Every SDL event of a frame, before the world's input phase.
    Event<const SDL_Event&> SdlEvent;
    // After each frame; a GL backend presents here.
    std::function<void()> Present;

private:
    CommandLine options;
    void* window = nullptr;
    void* glContext = nullptr;
    bool quitRequested = false;
    bool sdlStarted = false;
};

} // namespace qg
