/*
 * Switches tabs like radio buttons: on waking, a tab gathers the tabs on its parent's children,
 * itself included, and a press clears that group before marking the pressed one.
 */
#include "ui/ui_tab_button.h"

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/widgets/ui_sprite.h"

namespace qg
{

void UITabButton::Awake()
{
    if (!target)
        target.Reset(GetGameObject()->GetComponentInChildren<UiSprite>(true));
    buttonGroup.clear();
    // A tab without a parent forms a group of its own.
    if (Transform* parent = GetTransform()->Parent())
    {
        for (Transform* child : parent->Children())
            for (UITabButton* tab : child->GetGameObject()->GetComponents<UITabButton>())
                buttonGroup.emplace_back(tab);
    }
    else
        buttonGroup.emplace_back(this);
}

void UITabButton::OnEnable()
{
    show(normalSprite);
}

void UITabButton::show(const std::string& sprite)
{
    if (UiSprite* s = target.Get())
        s->spriteName = sprite;
}

void UITabButton::OnPress(bool)
{
    // The press flag is ignored, and further calls on an active tab do nothing.
    if (IsActiveAndEnabled() && target && !tabActivated)
        SetTabActivated(true);
}

void UITabButton::deactivate()
{
    tabActivated = false;
    show(normalSprite);
}

void UITabButton::SetTabActivated(bool value)
{
    // This tab is cleared too, so passing false leaves the whole group inactive.
    for (Ref<UITabButton>& tab : buttonGroup)
        if (tab)
            tab->deactivate();
    tabActivated = value;
    if (value)
        show(pressedSprite);
}

void UITabButton::RemapReferences(const ObjectMap& map)
{
    map.Remap(target);
    for (Ref<UITabButton>& tab : buttonGroup)
        map.Remap(tab);
}

} // namespace qg
