/*
 * Places an object at a screen point worked out from the current screen size, through the root
 * found for its transform.
 */
#include "engine/ui/base/ui_anchor.h"

#include "engine/scene/transform.h"
#include "engine/ui/base/ui_root.h"

namespace qg
{

Vec2 UiAnchor::ScreenPoint() const
{
    Vec2 screen = UiRoot::ScreenSize();
    return PivotOffset(side) * screen + relativeOffset * screen + pixelOffset;
}

void UiAnchor::Apply()
{
    Transform* t = GetTransform();
    UiRoot* root = UiRoot::Find(t);
    if (!root)
        return;
    Vec3 p = t->Position();
    Vec3 target = root->ScreenToWorld(ScreenPoint(), p.z);
    // Setting the position makes the cached poses below stale and tells listeners, so an object
    // already in place is left alone.
    if (glm::any(glm::greaterThan(glm::abs(target - p), Vec3(1e-6f))))
        t->SetPosition(target);
}

} // namespace qg
