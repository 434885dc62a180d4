/*
 * Finds a window's captions in the text data and puts them on its buttons. GoToTexts has to run
 * before the captions are read, as it sets the reader's position.
 */
#include "ui/windows/window_texts.h"

#include "core/data/xpath_helper.h"
#include "engine/scene/game_object.h"
#include "engine/ui/base/ui_box_collider.h"
#include "engine/ui/widgets/ui_label.h"
#include "ui/button_handler.h"

namespace qg
{

void GoToTexts(XpathHelper& xpath, const char* window)
{
    xpath.Reset();
    xpath.GoToNext({"menu"});
    xpath.GoToNext({window});
}

void LabelButton(ButtonHandler* button, const std::string& text)
{
    if (!button)
        return;
    UiLabel* label = button->GetGameObject()->GetComponentInChildren<UiLabel>(true);
    if (!label)
        return;
    label->SetText(text);
    const UiBoxCollider* box = button->GetGameObject()->GetComponent<UiBoxCollider>();
    // Only a direct child is fitted, as its scale applies right below the button.
    if (!box || label->GetTransform()->Parent() != button->GetTransform())
        return;
    float room = box->size.x - 2.0f * CAPTION_PADDING;
    float width = label->PrintedSize().x;
    if (room <= 0.0f || width <= room)
        return;
    Transform* t = label->GetTransform();
    Vec3 scale = t->LocalScale();
    // A box 108 wide leaves room 100; a caption 125 wide gets k = 0.8 on both axes, keeping its
    // proportions.
    float k = room / width;
    t->SetLocalScale(Vec3(scale.x * k, scale.y * k, scale.z));
}

} // namespace qg
