/*
 * Polls four function keys each update and hands each press to the capture or screenshot tools.
 */
#include "core/devtools/developer_keys.h"

#include "core/devtools/gif_capture.h"
#include "core/devtools/screenshot_maker.h"
#include "engine/input/input.h"

namespace qg
{

void DeveloperKeys::Update()
{
    const Input& input = Input::Global();
    if (input.GetKeyDown(Key::F8))
        GifCapture::ToggleCapture();
    if (input.GetKeyDown(Key::F10))
        ScreenshotMaker::MakeScreenshotWithTimeString(1);
    // Runs as a routine because the interface must stay hidden until the next frame.
    if (input.GetKeyDown(Key::F11))
        StartRoutine(ScreenshotMaker::MakeScreenshotWithoutInterface(1));
    if (input.GetKeyDown(Key::F12))
        ScreenshotMaker::ToggleInterface();
}

} // namespace qg
