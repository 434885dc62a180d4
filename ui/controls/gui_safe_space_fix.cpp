/*
 * Insets an anchored element on Start by half the width that a very wide screen has beyond 16:9.
 */
#include "ui/controls/gui_safe_space_fix.h"

#include "engine/scene/game_object.h"
#include "engine/ui/base/ui_anchor.h"

namespace qg
{

float GUISafeSpaceFix::Offset(const ScreenInfo& screen)
{
    if (screen.height <= 0 || screen.width / screen.height < 2)
        return 0.0f;
    // At 2400 by 1080 the 16:9 area is 1920 wide, leaving 240 pixels a side, or 0.1 of the width.
    return (float(screen.width) - float(screen.height) / 9.0f * 16.0f) / 2.0f;
}

float GUISafeSpaceFix::RelativeOffset(const ScreenInfo& screen)
{
    return screen.width > 0 ? Offset(screen) / float(screen.width) : 0.0f;
}

void GUISafeSpaceFix::Start()
{
    UiAnchor* anchor = GetGameObject()->GetComponent<UiAnchor>();
    if (!anchor)
        return;
    // Right-hand anchors move left by the inset; the remaining sides move right.
    bool right = anchor->side == UiPivot::TopRight || anchor->side == UiPivot::Right ||
                 anchor->side == UiPivot::BottomRight;
    anchor->relativeOffset = Vec2(right ? -RelativeOffset() : RelativeOffset(), 0.0f);
}

} // namespace qg
