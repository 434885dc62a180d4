/*
 * Shows or hides the glyph through its depth and its sprite's alpha.
 */
#include "ui/button_alt_control.h"

#include "core/records/options.h"
#include "engine/scene/game_object.h"
#include "engine/ui/widgets/ui_sprite.h"

namespace qg
{

void ButtonAltControl::Awake()
{
    if (Options::HasTouchControls)
        GetGameObject()->SetActive(false);
    position = GetTransform()->LocalPosition();
}

void ButtonAltControl::SetState(bool state)
{
    // Starts from the position saved in Awake, so repeated calls don't add up: z is always 0.5 to
    // either side.
    Vec3 p = position;
    p.z += state ? DEPTH_SHIFT : -DEPTH_SHIFT;
    GetTransform()->SetLocalPosition(p);
    if (UiSprite* sprite = GetGameObject()->GetComponent<UiSprite>())
        sprite->SetAlpha(state ? 1.0f : 0.0f);
}

} // namespace qg
