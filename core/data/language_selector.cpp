/*
 * Holds the picked language as an index into the Props language tables and rewrites the labels
 * after each step. Picking changes only this component, not the language XpathHelper reports.
 */
#include "core/data/language_selector.h"

#include "core/data/props.h"
#include "core/data/xpath_helper.h"
#include "engine/core/log.h"

#include <algorithm>

namespace qg
{

const std::string& LanguageSelector::Language() const
{
    return Props::LANGUAGES[size_t(currentLangIndex)];
}

void LanguageSelector::Start()
{
    LogMessage("CURRENT_LANG: " + XpathHelper::Language());
    // An unknown code gives -1, which is raised to 0 ("en"), so the index is valid in both tables.
    currentLangIndex = std::max(0, Props::LanguageIndex(XpathHelper::Language()));
    bool inLevel = IsGameLevel && IsGameLevel();
    languageCantApply.visible = inLevel;
    languageApplyLabel.visible = !inLevel;
    updateLabels();
}

void LanguageSelector::Previous()
{
    // Adding the count first keeps the remainder from going negative: from 0, (0 + 10 - 1) % 10
    // wraps to 9.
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
    languageCurrentLabel.text = Props::LANGUAGES_DESCR[size_t(currentLangIndex)];
    if (!xpath)
        return;
    // The reader may stand anywhere after earlier use, so it goes back to the start before
    // stepping into the options texts.
    xpath->Reset();
    xpath->GoToNext({"menu", "options"});
    languageApplyLabel.text = xpath->GetLang("LanguageApply", XpathHelper::InLanguage{"en"});
    // Read in the language being picked.
    languageCantApply.text = xpath->GetLang("LanguageCantApply", XpathHelper::InLanguage{Language()});
}

} // namespace qg
