/*
 * Sets the interface root's manual height from the display aspect on Start, then has the root
 * apply its scale.
 */
#include "ui/controls/gui_scale.h"

#include "core/records/options.h"
#include "engine/scene/game_object.h"
#include "engine/ui/base/ui_root.h"

namespace qg
{

int GUIScale::ReferenceHeight(const ScreenInfo& screen)
{
    // An aspect other than Narrow gets the wide height.
    return Options::DisplayAspect(screen) == Options::Aspect::Narrow ? NARROW_HEIGHT : WIDE_HEIGHT;
}

void GUIScale::ApplyScale()
{
    if (UiRoot* root = GetGameObject()->GetComponent<UiRoot>())
    {
        root->manualHeight = ReferenceHeight();
        root->ApplyScale();
    }
}

} // namespace qg
