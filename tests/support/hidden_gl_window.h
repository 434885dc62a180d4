#pragma once

#include "engine/platform/loaded_libraries.h"

#include <SDL2/SDL.h>

#include <cstdlib>
#include <string>

namespace qg::test
{

// A hidden window with a GL 3.3 core context for picture tests; Ok() is
// false (with the reason in error) where there is no display.
class HiddenGlWindow
{
public:
    HiddenGlWindow(int width = 1280, int height = 720)
    {
        if (SDL_Init(SDL_INIT_VIDEO) != 0)
        {
            error = SDL_GetError();
            return;
        }
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        window = SDL_CreateWindow("test", 0, 0, width, height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        if (window)
            context = SDL_GL_CreateContext(window);
        if (!context)
            error = SDL_GetError();
        else
            KeepLoadedLibrariesUntilExit();
    }
    ~HiddenGlWindow()
    {
        if (context)
            SDL_GL_DeleteContext(context);
        if (window)
            SDL_DestroyWindow(window);
        SDL_Quit();
    }
    HiddenGlWindow(const HiddenGlWindow&) = delete;
    HiddenGlWindow& operator=(const HiddenGlWindow&) = delete;

    bool Ok() const { return context != nullptr; }
    std::string error;

private:
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
};

} // namespace qg::test

// In a test's SetUp: skip without a display, unless QG_REQUIRE_GL is set
// (the run under Xvfb), where it fails.
#define QG_SKIP_WITHOUT_GL(window)                                                                           \
    if (!(window).Ok())                                                                                      \
    {                                                                                                        \
        if (std::getenv("QG_REQUIRE_GL"))                                                                    \
            FAIL() << "no OpenGL 3.3 context: " << (window).error;                                           \
        GTEST_SKIP() << "no display for OpenGL: " << (window).error;                                         \
    }
