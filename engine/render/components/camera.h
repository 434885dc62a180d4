#pragma once

#include "engine/core/color.h"
#include "engine/core/maths.h"
#include "engine/core/ray.h"
#include "engine/render/components/active_list.h"
#include "engine/scene/component.h"

#include <cstdint>

namespace qg
{

enum class CameraClear
{
    SolidColor,
    Depth,
    Nothing
};

// A view into the world from its object's pose, looking along the object's
// forward (+z) with its up (+y) up and its right (+x) on the right of the
// picture. Screen points are pixels from the bottom-left corner of the
// screen; viewport points run from (0, 0) to (1, 1) over the camera's rect.
// The z of a projected point is its distance in front of the camera.
class Camera : public Component
{
public:
    QG_COMPONENT(Camera)
    Camera() = default;
    Camera(const Camera& other);

    void OnEnable() override { active.Join(); }
    void OnDisable() override { active.Leave(); }

    float fieldOfView = 60.0f; // vertical, degrees
    bool orthographic = false;
    float orthographicSize = 5.0f; // half the view height
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    float depth = 0.0f; // cameras draw in increasing depth
    uint32_t cullingMask = 0xFFFFFFFFu;
    CameraClear clearFlags = CameraClear::SolidColor;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
    Vec4 rect{0.0f, 0.0f, 1.0f, 1.0f}; // x, y, width, height of the screen

    // Screen size that every camera projects onto; the renderer sets it
    // each frame from the drawable size.
    static void SetScreenSize(int width, int height);
    static int ScreenWidth();
    static int ScreenHeight();

    float PixelWidth() const;
    float PixelHeight() const;
    float Aspect() const;

    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const;
    Mat4 ViewProjectionMatrix() const { return ProjectionMatrix() * ViewMatrix(); }

    Vec3 WorldToViewportPoint(const Vec3& world) const;
    Vec3 WorldToScreenPoint(const Vec3& world) const;
    Vec3 ViewportToScreenPoint(const Vec3& viewport) const;
    Vec3 ScreenToViewportPoint(const Vec3& screen) const;
    // The world point at the viewport or screen point, z units in front.
    Vec3 ViewportToWorldPoint(const Vec3& viewport) const;
    Vec3 ScreenToWorldPoint(const Vec3& screen) const;
    Ray ViewportPointToRay(const Vec2& viewport) const;
    Ray ScreenPointToRay(const Vec2& screen) const;

    // The first enabled camera tagged "MainCamera", else null.
    static Camera* Main();
    static const std::vector<Camera*>& AllCameras() { return ActiveList<Camera>::Items(); }

private:
    ActiveList<Camera> active{this};
};

} // namespace qg
