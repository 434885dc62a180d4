#include "ui/windows/window_texts.h"

#include "core/data/xpath_helper.h"
#include "engine/scene/game_object.h"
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
    if (button)
        if (UiLabel* label = button->GetGameObject()->GetComponentInChildren<UiLabel>(true))
            label->SetText(text);
}

} // namespace qg
