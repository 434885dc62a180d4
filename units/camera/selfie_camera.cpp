/*
 * Switches its camera off at start, if one is set.
 */
#include "units/camera/selfie_camera.h"

#include "engine/render/components/camera.h"

namespace qg
{

void SelfieCamera::Start()
{
    if (Camera* camera = cam.Get())
        camera->SetEnabled(false);
}

} // namespace qg
