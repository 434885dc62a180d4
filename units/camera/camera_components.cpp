/*
 * Binds the names used in data to the members of five camera components. Each Register call opens
 * one component type, and the chained calls add its settings. The strings are independent of the
 * C++ member names: renaming a member leaves data valid, while changing a string breaks data that
 * uses it.
 */
#include "units/camera/camera_components.h"

#include "engine/assets/component_registry.h"
#include "engine/render/components/camera.h"
#include "units/camera/camera_mover.h"
#include "units/camera/circle_camera.h"
#include "units/camera/movable_cam.h"
#include "units/camera/selfie_camera.h"
#include "units/camera/third_person_cam.h"

namespace qg
{

void RegisterCameraComponents(ComponentRegistry& registry)
{
    // The running angle rota is not offered here, so each circle starts from the member's default.
    registry.Register<CircleCamera>("CircleCamera")
        .Field("radius", &CircleCamera::radius)
        .Field("rotPerSec", &CircleCamera::rotPerSec)
        .Field("yOffset", &CircleCamera::yOffset)
        .Field("lookOffset", &CircleCamera::lookOffset);
    registry.Register<ThirdPersonCam>("ThirdPersonCam")
        .Field("offset", &ThirdPersonCam::offset)
        .Field("lookYOffset", &ThirdPersonCam::lookYOffset)
        .Field("speed", &ThirdPersonCam::speed);
    // The movement type is an enum and needs its own parser. The positions and the timer are left
    // out because Start and the routine fill them at run time.
    registry.Register<CameraMover>("CameraMover")
        .Property("type",
                  [](CameraMover& mover, std::string_view text)
                  {
                      // Unknown text is refused before the assignment, so the mover keeps the type
                      // it had. The match is exact, so "camera" is refused too.
                      if (text != "Camera" && text != "LookAt")
                          return false;
                      mover.type = text == "Camera" ? CameraMover::MovementType::Camera
                                                    : CameraMover::MovementType::LookAt;
                      return true;
                  })
        .Field("offset", &CameraMover::offset)
        .Field("x", &CameraMover::x)
        .Field("y", &CameraMover::y)
        .Field("z", &CameraMover::z)
        .Field("intervals", &CameraMover::intervals)
        .Field("lookAtDistance", &CameraMover::lookAtDistance);
    registry.Register<MovableCam>("MovableCam")
        .Field("generalSpeed", &MovableCam::generalSpeed)
        .Field("offsetSpeed", &MovableCam::offsetSpeed)
        .Field("rotationSpeed", &MovableCam::rotationSpeed)
        .Field("offset", &MovableCam::offset)
        .Field("stdRotation", &MovableCam::stdRotation)
        .Field("maxZOffset", &MovableCam::maxZOffset)
        .Field("maxXOffset", &MovableCam::maxXOffset)
        .Field("maxMovementAngleX", &MovableCam::maxMovementAngleX);
    registry.Register<SelfieCamera>("SelfieCamera")
        .Reference("cam", &SelfieCamera::cam)
        .Reference("cameraDist", &SelfieCamera::cameraDist);
}

} // namespace qg
