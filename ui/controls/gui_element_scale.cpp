#include "ui/controls/gui_element_scale.h"

#include "core/records/options.h"
#include "core/startup/main.h"
#include "engine/scene/transform.h"

namespace qg
{

void GUIElementScale::Awake()
{
    Apply(Options::GuiElementScale(), Options::HasTouchControls, Main::IsGameLevel());
}

void GUIElementScale::Apply(float elementScale, bool hasTouchControls, bool inLevel)
{
    float share = inLevel && !hasTouchControls && overrideForStandalone ? overrideInfluence : influence;
    Vec3 scale = GetTransform()->LocalScale();
    GetTransform()->SetLocalScale(scale + (scale * elementScale - scale) * share);
}

} // namespace qg
