/*
 * Draws a level entry and decides whether it can be chosen. Either Init stores the id and the kind
 * of entry, binds the button and calls UpdateButton, which checks wins and rune fragments
 * separately and sets texts, sprites and the button's state. Clicks and focus are passed on with
 * the level id through the two callbacks.
 */
#include "progression/levelmenu/level_button.h"

#include "core/context/scope.h"
#include "core/data/props.h"
#include "core/data/xpath_helper.h"
#include "core/records/player_stats.h"
#include "engine/scene/game_object.h"
#include "engine/ui/base/ui_box_collider.h"
#include "engine/ui/widgets/ui_label.h"
#include "engine/ui/widgets/ui_sprite.h"
#include "ui/button_handler.h"
#include "ui/counted_text.h"

#include <algorithm>

namespace qg
{

bool LevelButton::IsOpenByWins(int id, const PlayerStats& stats)
{
    if (id <= 0)
        return true;
    size_t before = size_t(id - 1);
    // Level 3 opens when the wins at index 2 reach LEVELWINS[2]. The size test must come first, as
    // it guards the table read and keeps levels past the table closed.
    return before < Props::LEVELWINS.size() && stats.winsPerLevel[before] >= Props::LEVELWINS[before];
}

bool LevelButton::IsRuneLocked(int id, const PlayerStats& stats)
{
    bool runeLevel = id == 1 || id == 4 || id == 7 || id == 10 || id == 13;
    // Indexed by the id itself, unlike LEVELWINS above. The id test comes first, so the table is
    // read only for these five levels.
    return runeLevel && stats.runeFragments < Props::LEVELRUNES_NEEDED[size_t(id)];
}

void LevelButton::Init(int id, const std::string& name, const std::string& descr)
{
    levelId = id;
    isProgress = false;
    if (nameLabel)
        nameLabel->SetText(name);
    if (descriptionLabel)
        descriptionLabel->SetText(descr);
    // The id and isProgress must be set by now, because UpdateButton reads both.
    bindButton();
    UpdateButton();
}

void LevelButton::Init(int id, const std::string& name)
{
    levelId = id;
    isProgress = true;
    if (nameLabel)
        nameLabel->SetText(name);
    bindButton();
    UpdateButton();
}

void LevelButton::bindButton()
{
    if (ButtonHandler* b = button.Get())
    {
        b->OnClickEvent = [this] { ClickedButton(); };
        // Focus handlers add up, unlike the assigned click handler, so they are cleared first; a
        // second Init would otherwise report each focus twice.
        b->OnFocus.Clear();
        b->OnFocus.Add([this] { HandleFocus(); });
    }
}

void LevelButton::UpdateButton()
{
    if (const PlayerStats* stats = ScopeOf(*this).Get<PlayerStats>())
        UpdateButton(*stats);
}

void LevelButton::UpdateButton(const PlayerStats& stats)
{
    bool open = IsOpenByWins(levelId, stats);
    bool runeLocked = IsRuneLocked(levelId, stats);
    // Description and progress are never shown together: wins appear only on an open progress
    // entry.
    if (description)
        description->SetActive(!(isProgress && open));
    if (progress)
        progress->SetActive(isProgress && open);

    XpathHelper* xpath = ScopeOf(*this).Get<XpathHelper>();
    // Takes precedence over the plain locked text when a level lacks both wins and fragments.
    if (runeLocked)
    {
        if (descriptionLabel)
        {
            // With 5 fragments needed and 3 found, the text is built for 2.
            int missing = Props::LEVELRUNES_NEEDED[size_t(levelId)] - stats.runeFragments;
            if (xpath)
            {
                xpath->Reset();
                // The helper is shared and keeps its position, so it is reset before moving to the
                // menu texts.
                xpath->GoToNext({"menu", "levelmenu"});
                descriptionLabel->SetText(CountedText(*xpath, "RuneLocked", missing));
            }
            descriptionLabel->color = Props::COLOR_RED;
        }
        if (UiSprite* holder = descriptionHolder.Get())
        {
            Vec3 scale = holder->GetTransform()->LocalScale();
            if (const UiBoxCollider* box = GetGameObject()->GetComponent<UiBoxCollider>())
                scale.x = std::max(scale.x, box->size.x - 2.0f * RUNE_LOCKED_HOLDER_MARGIN);
            holder->GetTransform()->SetLocalScale(scale);
        }
    }
    else if (!open && descriptionLabel)
    {
        if (xpath)
        {
            xpath->Reset();
            xpath->GoToNext({"menu", "levelmenu"});
            descriptionLabel->SetText(xpath->GetLang("Locked"));
        }
        descriptionLabel->color = Props::COLOR_RED;
    }

    if (ButtonHandler* b = button.Get())
    {
        bool enabled = open && !runeLocked;
        b->SetEnable(enabled, true);
        // The sprite follows wins alone, so a level short only of runes is disabled but does not
        // get the locked sprite.
        if (!open)
            b->SetSprite("buttonLong_locked", true, true, true, true);
        else
            b->SetSprite(levelId == stats.unlockedLevel ? "buttonLong_normal" : "buttonLong_dark", true, true,
                         true, false);
    }
    if (isProgress && open)
        for (size_t i = 0; i < progressRunes.size(); ++i)
            if (UiSprite* rune = progressRunes[i].Get())
                rune->GetGameObject()->SetActive(int(i) < stats.winsPerLevel[size_t(levelId)]);
}

void LevelButton::ClickedButton()
{
    // Calling an empty std::function throws, so an entry without a listener ignores the click.
    if (OnSelectLevel)
        OnSelectLevel(levelId);
}

void LevelButton::HandleFocus()
{
    if (OnFocusLevel)
        OnFocusLevel(levelId);
}

void LevelButton::RemapReferences(const ObjectMap& map)
{
    map.Remap(nameLabel);
    map.Remap(description);
    map.Remap(descriptionLabel);
    map.Remap(descriptionHolder);
    map.Remap(progress);
    for (Ref<UiSprite>& rune : progressRunes)
        map.Remap(rune);
    map.Remap(button);
}

} // namespace qg
