/*
 * Steps an index through the language table and redraws the labels after each step, without
 * changing the active language: the pick is only read through Language(). Inside a level a note
 * that the language can't be applied replaces the apply label. That note is written in the picked
 * language, so its font is swapped along with its text.
 */
#include "ui/windows/language_selector.h"

#include "core/context/scope.h"
#include "core/data/props.h"
#include "core/data/xpath_helper.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/ui/base/ui_font.h"
#include "engine/ui/widgets/ui_label.h"
#include "ui/button_handler.h"
#include "world/services/level_driver.h"

#include <algorithm>

namespace qg
{

const std::string& LanguageSelector::Language() const
{
    // The index is not checked here; Start(), Previous() and Next() keep it within the table.
    return Props::LANGUAGES[size_t(currentLangIndex)];
}

void LanguageSelector::Start()
{
    LogMessage("CURRENT_LANG: " + XpathHelper::Language());
    // A negative index, as for a language not in the table, falls back to the first entry.
    currentLangIndex = std::max(0, Props::LanguageIndex(XpathHelper::Language()));
    if (languagePrev)
        languagePrev->OnClickEvent = [this] { Previous(); };
    if (languageNext)
        languageNext->OnClickEvent = [this] { Next(); };
    bool inLevel = bool(ScopeOf(*this).Find<LevelDriver>());
    if (languageCantApply)
    {
        languageCantApply->GetGameObject()->SetActive(inLevel);
        // Kept before updateLabels() replaces the label's font, so the original can be restored.
        cantApplyFont = languageCantApply->font;
    }
    if (languageApplyLabel)
        languageApplyLabel->GetGameObject()->SetActive(!inLevel);
    updateLabels();
}

void LanguageSelector::Previous()
{
    // Adding the count first keeps the sum from going negative: with five languages, index 0 gives
    // (0 + 5 - 1) % 5 = 4, the last one.
    currentLangIndex = (currentLangIndex + Props::LANGUAGE_COUNT - 1) % Props::LANGUAGE_COUNT;
    updateLabels();
}

void LanguageSelector::Next()
{
    currentLangIndex = (currentLangIndex + 1) % Props::LANGUAGE_COUNT;
    updateLabels();
}

void LanguageSelector::updateLabels()
{
    if (languageCurrentLabel)
        languageCurrentLabel->SetText(Props::LANGUAGES_DESCR[size_t(currentLangIndex)]);
    XpathHelper* texts = ScopeOf(*this).Get<XpathHelper>();
    if (!texts)
        return;
    XpathHelper& xpath = *texts;
    xpath.Reset();
    xpath.GoToNext({"menu", "options"});
    // This label reads in English whichever language is picked.
    if (languageApplyLabel)
        languageApplyLabel->SetText(xpath.GetLang("LanguageApply", XpathHelper::InLanguage{"en"}));
    // Read in the language being picked, so drawn with that language's font.
    if (languageCantApply)
    {
        languageCantApply->SetText(xpath.GetLang("LanguageCantApply", XpathHelper::InLanguage{Language()}));
        std::string suffix = Props::LANG_ATLAS_SUFFIX(Language());
        // The variant's name is built from the original font's name, not from the font now on the
        // label, so suffixes don't pile up as the player steps through.
        if (cantApplyFont && cantApplyFont->IsReference())
            languageCantApply->font = suffix == Props::LANG_ATLAS_SUFFIX()
                                          ? cantApplyFont
                                          : UiFont::Load(cantApplyFont->Name() + suffix);
    }
}

void LanguageSelector::RemapReferences(const ObjectMap& map)
{
    map.Remap(languagePrev);
    map.Remap(languageNext);
    map.Remap(languageCurrentLabel);
    map.Remap(languageApplyLabel);
    map.Remap(languageCantApply);
}

} // namespace qg
