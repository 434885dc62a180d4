/*
 * Shows a text over a point in the world that rises and fades during its life and then destroys
 * itself. showText sets the label, point and camera once; LateUpdate advances the age and derives
 * height and alpha from it.
 */
#include "ui/display/text_popup.h"

#include "engine/core/time.h"
#include "engine/render/components/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/widgets/ui_label.h"

#include <algorithm>

namespace qg
{

void TextPopup::showText(const std::string& text, Transform& container, const Vec3& worldPosition,
                         Camera* camera, float ratio)
{
    // Kept and set again after the change of parent, so the popup has the same local scale under
    // the container.
    Vec3 scale = GetTransform()->LocalScale();
    GetTransform()->SetParent(&container, false);
    GetTransform()->SetLocalScale(scale);
    label.Reset(GetGameObject()->GetComponent<UiLabel>());
    if (UiLabel* l = label.Get())
    {
        l->SetText(text);
        l->pivot = UiPivot::Center;
    }
    targetPosition = worldPosition;
    mainCamera.Reset(camera);
    aspectRatio = ratio;
}

void TextPopup::LateUpdate()
{
    curLifeTime = std::clamp(curLifeTime + Time::DeltaTime(), 0.0f, lifeTime);
    // A lifeTime of zero counts as already over, which avoids dividing by zero and ends the popup
    // in its first pass.
    float t = lifeTime > 0.0f ? curLifeTime / lifeTime : 1.0f;
    if (Camera* camera = mainCamera.Get())
    {
        // Projected anew each frame, so the popup stays with its world point while the camera
        // moves.
        Vec3 screen = camera->WorldToScreenPoint(targetPosition);
        Vec3 centre = camera->ViewportToScreenPoint({0.5f, 0.5f, 0.0f});
        float r = aspectRatio;
        // The rise grows evenly with age: halfway, with r 0.5, screenSpace 0.1 and a screen 1000
        // pixels high, it is 25.
        float rise = t * (r * screenSpace * float(Camera::ScreenHeight()));
        GetTransform()->SetLocalPosition(
            {(screen.x - centre.x) * r, (screen.y - centre.y) * r + rise + yPopupOffset, 0.0f});
    }
    if (UiLabel* l = label.Get())
        l->SetAlpha(1.0f - t);
    if (t >= 1.0f)
    {
        GetTransform()->SetParent(nullptr, false);
        Destroy(GetGameObject());
    }
}

void TextPopup::RemapReferences(const ObjectMap& map)
{
    map.Remap(label);
    map.Remap(mainCamera);
}

} // namespace qg
