#pragma once

#include <map>
#include <string>

union SDL_Event;
struct _SDL_GameController;

namespace qg
{

class Input;

// Turns SDL's events into input events: keys by scancode, mouse, fingers and
// game controllers, which it opens and closes as they come and go.
class SdlInput
{
public:
    explicit SdlInput(Input& input);
    ~SdlInput();
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;

    void Handle(const SDL_Event& event);

    // Adds the mappings of a controller database file (SDL's
    // gamecontrollerdb.txt format). Returns how many were added, -1 on error.
    static int LoadMappings(const std::string& path);

private:
    int fingerSlot(long long finger, bool release);

    Input& input;
    std::map<int, _SDL_GameController*> controllers; // by joystick instance id
    std::map<int, float> stickX, stickY;
    std::map<long long, int> fingers;
};

} // namespace qg
