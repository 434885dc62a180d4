#pragma once

#include "engine/core/handle.h"
#include "engine/scene/object_map.h"
#include "ui/windows/window.h"

namespace qg
{

class ButtonHandler;
class UiLabel;

// Asks whether to leave the level; yes adds the level's figures to the
// totals and goes to the level menu without saving.
class QuitDialogue : public Window
{
public:
    QG_COMPONENT(QuitDialogue)

    Ref<UiLabel> bodyText;
    Ref<ButtonHandler> yesButton;
    Ref<ButtonHandler> noButton;

    void Start() override;
    void Update() override;
    void ClickedYes();
    void ClickedNo() { Close(); }

    void RemapReferences(const ObjectMap& map) override;
};

} // namespace qg
