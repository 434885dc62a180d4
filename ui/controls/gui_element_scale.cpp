/*
 * Scales an element once, on Awake, by a blend between no change and the full device scale.
 */
#include "ui/controls/gui_element_scale.h"

#include "core/context/scope.h"
#include "core/records/options.h"
#include "engine/scene/transform.h"
#include "world/services/level_driver.h"

namespace qg
{

void GUIElementScale::Awake()
{
    Apply(Options::GuiElementScale(), Options::HasTouchControls, bool(ScopeOf(*this).Find<LevelDriver>()));
}

void GUIElementScale::Apply(float elementScale, bool hasTouchControls, bool inLevel)
{
    float share = inLevel && !hasTouchControls && overrideForStandalone ? overrideInfluence : influence;
    Vec3 scale = GetTransform()->LocalScale();
    // An element scale of 1.5 with a share of 0.5 gives 1.25 times the current scale; a second
    // call would compound it.
    GetTransform()->SetLocalScale(scale + (scale * elementScale - scale) * share);
}

} // namespace qg
