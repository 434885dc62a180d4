#pragma once

#include "engine/core/handle.h"
#include "engine/core/routine.h"

#include <string>

namespace qg
{

class GameObject;

// Developer screenshots of the running game, with or without the interface.
class ScreenshotMaker
{
public:
    // The hidden interface root, or none.
    static inline Ref<GameObject> interfaceObject;

    // "Screenshots/screenshot_<width>x<height>_<yyyy-MM-dd_HH-mm-ss>.png" in
    // the data folder, the folder made when missing; the picture is drawn
    // supersize times larger (1 to 8) than the screen its name gives.
    // Returns the file's path, empty when nothing could be asked for.
    static std::string MakeScreenshotWithTimeString(int supersize);
    static void HideInterface();
    static void ShowInterface();
    static void ToggleInterface();
    // Hides the interface, takes the picture, waits a frame, shows it again.
    static Routine MakeScreenshotWithoutInterface(int supersize);
    // Every skinned mesh's shared material loses its outline colour.
    static void RemoveUnitOutlineShader();

    // The local time in the given strftime format.
    static std::string LocalTime(const char* format);
};

} // namespace qg
