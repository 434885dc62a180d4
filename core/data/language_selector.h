#pragma once

#include "engine/scene/component.h"

#include <functional>
#include <string>

namespace qg
{

class XpathHelper;

// The language picker of the options screen: cycles through the languages
// and shows the picked one's name and whether it can be applied here. Its
// previous and next buttons call Previous and Next; the apply button sets
// Options' language to Language() and reloads the screen.
class LanguageSelector : public Component
{
public:
    QG_COMPONENT(LanguageSelector)

    // A text the screen shows, and whether it is shown.
    struct Label
    {
        std::string text;
        bool visible = true;
    };

    void SetReader(XpathHelper* value) { xpath = value; }
    // Whether a level runs (the cannot-apply note shows only there).
    std::function<bool()> IsGameLevel;

    Label languageCurrentLabel;
    Label languageApplyLabel;
    Label languageCantApply;
    int currentLangIndex = 0;

    const std::string& Language() const;
    void Previous();
    void Next();

    void Start() override;

private:
    void updateLabels();

    XpathHelper* xpath = nullptr;
};

} // namespace qg
