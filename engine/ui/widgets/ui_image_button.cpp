#include "engine/ui/widgets/ui_image_button.h"

#include "engine/scene/game_object.h"
#include "engine/ui/widgets/ui_sprite.h"

namespace qg
{

void UiImageButton::Awake()
{
    if (!target)
        target.Reset(GetGameObject()->GetComponentInChildren<UiSprite>(true));
}

void UiImageButton::OnEnable()
{
    isPressed = false;
    isHovered = false;
    Refresh();
}

void UiImageButton::OnHover(bool hovered)
{
    isHovered = hovered;
    Refresh();
}

void UiImageButton::OnPress(bool pressed)
{
    isPressed = pressed;
    Refresh();
}

void UiImageButton::Refresh()
{
    UiSprite* sprite = target.Get();
    if (!sprite)
        return;
    const std::string& name = isPressed ? pressedSprite : isHovered ? hoverSprite : normalSprite;
    if (!name.empty())
        sprite->spriteName = name;
}

void UiImageButton::RemapReferences(const ObjectMap& map)
{
    map.Remap(target);
}

} // namespace qg
