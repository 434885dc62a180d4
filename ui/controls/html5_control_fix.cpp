#include "ui/controls/html5_control_fix.h"

#include "core/records/options.h"
#include "engine/ui/base/ui_camera.h"

namespace qg
{

void HTML5ControlFix::Start()
{
    if (!Options::IsMobilePlatform)
        return;
    // The input camera is its own pointer event system and raycaster.
    if (UiCamera* camera = uiCamera.Get())
        camera->sendPointerEvents = true;
}

} // namespace qg
