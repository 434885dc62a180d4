/*
 * Remembers that the screen must stay awake and passes this on to SDL.
 */
#include "engine/platform/screensaver.h"

#include <SDL2/SDL.h>

namespace qg
{

namespace
{
bool sleepDisabled = false;
}

void Screensaver::SetSleepTimeoutNever()
{
    sleepDisabled = true;
    // Before SDL's video starts, only the flag is kept.
    if (SDL_WasInit(SDL_INIT_VIDEO))
        SDL_DisableScreenSaver();
}

bool Screensaver::SleepDisabled()
{
    return sleepDisabled;
}

} // namespace qg
