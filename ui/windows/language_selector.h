#pragma once

#include "engine/core/handle.h"
#include "engine/scene/component.h"
#include "engine/scene/object_map.h"

#include <memory>
#include <string>

namespace qg
{

class ButtonHandler;
class UiFont;
class UiLabel;

// The language picker of the options screen: its buttons step through the
// languages; it shows the picked one's name and whether it can be applied
// here. The options screen's apply button sets the language to Language().
class LanguageSelector : public Component
{
public:
    QG_COMPONENT(LanguageSelector)

    Ref<ButtonHandler> languagePrev;
    Ref<ButtonHandler> languageNext;
    Ref<UiLabel> languageCurrentLabel;
    Ref<UiLabel> languageApplyLabel;
    Ref<UiLabel> languageCantApply;
    int currentLangIndex = 0;

    const std::string& Language() const;
    void Previous();
    void Next();

    void Start() override;
    void RemapReferences(const ObjectMap& map) override;

private:
    void updateLabels();

    // The cannot-apply note's own font; the note is drawn in the picked
    // language's variant of it.
    std::shared_ptr<UiFont> cantApplyFont;
};

} // namespace qg
