/*
 * Places an element at its other local position on Awake when touch controls are absent and the
 * option is set.
 */
#include "ui/controls/gui_reposition.h"

#include "core/records/options.h"
#include "engine/scene/game_object.h"
#include "ui/button_tweener.h"

namespace qg
{

void GUIReposition::Awake()
{
    Apply(Options::HasTouchControls);
}

void GUIReposition::Apply(bool hasTouchControls)
{
    if (hasTouchControls || !repositionOnStandalone)
        return;
    // The move has to come before Init, which starts the slide from here.
    GetTransform()->SetLocalPosition(repositionPos);
    if (ButtonTweener* tween = GetGameObject()->GetComponent<ButtonTweener>())
        tween->Init();
}

} // namespace qg
