#include "engine/render/components/camera.h"

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

namespace qg
{

namespace
{
int screenWidth = 1280;
int screenHeight = 720;
} // namespace

Camera::Camera(const Camera& other)
    : Component(other), fieldOfView(other.fieldOfView), orthographic(other.orthographic),
      orthographicSize(other.orthographicSize), nearClipPlane(other.nearClipPlane),
      farClipPlane(other.farClipPlane), depth(other.depth), cullingMask(other.cullingMask),
      clearFlags(other.clearFlags), backgroundColor(other.backgroundColor), rect(other.rect)
{
}

void Camera::SetScreenSize(int width, int height)
{
    screenWidth = std::max(1, width);
    screenHeight = std::max(1, height);
}

int Camera::ScreenWidth()
{
    return screenWidth;
}

int Camera::ScreenHeight()
{
    return screenHeight;
}

float Camera::PixelWidth() const
{
    return std::max(1.0f, rect.z * float(screenWidth));
}

float Camera::PixelHeight() const
{
    return std::max(1.0f, rect.w * float(screenHeight));
}

float Camera::Aspect() const
{
    return PixelWidth() / PixelHeight();
}

Mat4 Camera::ViewMatrix() const
{
    const Transform* t = GetTransform();
    Mat4 pose = glm::translate(Mat4(1.0f), t->Position()) * glm::mat4_cast(t->Rotation());
    // The game looks along +z with +x to the right; GL looks along -z.
    return glm::scale(Mat4(1.0f), Vec3(1.0f, 1.0f, -1.0f)) * glm::inverse(pose);
}

Mat4 Camera::ProjectionMatrix() const
{
    float n = std::max(1e-4f, nearClipPlane);
    float f = std::max(n + 1e-3f, farClipPlane);
    if (orthographic)
    {
        float h = orthographicSize;
        float w = h * Aspect();
        return glm::ortho(-w, w, -h, h, n, f);
    }
    return glm::perspective(fieldOfView * Deg2Rad, Aspect(), n, f);
}

Vec3 Camera::WorldToViewportPoint(const Vec3& world) const
{
    Vec4 view = ViewMatrix() * Vec4(world, 1.0f);
    Vec4 clip = ProjectionMatrix() * view;
    float w = std::fabs(clip.w) > 1e-12f ? clip.w : 1e-12f;
    Vec3 ndc = Vec3(clip) / w;
    return {ndc.x * 0.5f + 0.5f, ndc.y * 0.5f + 0.5f, -view.z};
}

Vec3 Camera::ViewportToScreenPoint(const Vec3& v) const
{
    return {rect.x * float(screenWidth) + v.x * PixelWidth(),
            rect.y * float(screenHeight) + v.y * PixelHeight(), v.z};
}

Vec3 Camera::ScreenToViewportPoint(const Vec3& s) const
{
    return {(s.x - rect.x * float(screenWidth)) / PixelWidth(),
            (s.y - rect.y * float(screenHeight)) / PixelHeight(), s.z};
}

Vec3 Camera::WorldToScreenPoint(const Vec3& world) const
{
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Ray Camera::ViewportPointToRay(const Vec2& viewport) const
{
    Mat4 inverse = glm::inverse(ViewProjectionMatrix());
    Vec2 ndc = viewport * 2.0f - 1.0f;
    Vec4 nearPoint = inverse * Vec4(ndc, -1.0f, 1.0f);
    Vec4 farPoint = inverse * Vec4(ndc, 1.0f, 1.0f);
    Vec3 a = Vec3(nearPoint) / nearPoint.w;
    Vec3 b = Vec3(farPoint) / farPoint.w;
    return Ray(a, b - a);
}

Ray Camera::ScreenPointToRay(const Vec2& screen) const
{
    Vec3 v = ScreenToViewportPoint(Vec3(screen, 0.0f));
    return ViewportPointToRay(Vec2(v));
}

Vec3 Camera::ViewportToWorldPoint(const Vec3& viewport) const
{
    Ray ray = ViewportPointToRay(Vec2(viewport));
    // Distance along the ray for the wanted depth in front of the camera.
    Vec3 forward = GetTransform()->Forward();
    float along = glm::dot(ray.direction, forward);
    float fromNear = viewport.z - glm::dot(ray.origin - GetTransform()->Position(), forward);
    return ray.GetPoint(along > 1e-6f ? fromNear / along : 0.0f);
}

Vec3 Camera::ScreenToWorldPoint(const Vec3& screen) const
{
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Camera* Camera::Main()
{
    for (Camera* c : AllCameras())
        if (c->GetGameObject() && c->GetGameObject()->CompareTag("MainCamera"))
            return c;
    return nullptr;
}

} // namespace qg
