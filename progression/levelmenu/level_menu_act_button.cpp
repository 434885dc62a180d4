/*
 * Decides whether an act is within reach and sets up the button that jumps to it. LevelMenu calls
 * Init first and then sets OnActSelect, through which a click hands back the act number.
 */
#include "progression/levelmenu/level_menu_act_button.h"

#include "core/context/scope.h"
#include "core/records/player_stats.h"
#include "ui/button_handler.h"

#include <array>

namespace qg
{

bool LevelMenuActButton::IsUnlocked(int actIndex, const PlayerStats& stats)
{
    // With unlockedLevel 5, acts 0 and 1 pass (5 > 4) and act 2 fails (5 > 7).
    // LevelMenu::limitScrolling relies on index 4 passing.
    static constexpr std::array<int, 4> levelBefore{1, 4, 7, 10};
    if (actIndex < 0 || actIndex >= int(levelBefore.size()))
        return true;
    return stats.unlockedLevel > levelBefore[size_t(actIndex)];
}

void LevelMenuActButton::Init(int index)
{
    actIndex = index;
    if (ButtonHandler* b = button.Get())
    {
        b->OnClickEvent = [this] { ClickedButton(); };
        const PlayerStats* stats = ScopeOf(*this).Get<PlayerStats>();
        if (stats && !IsUnlocked(actIndex, *stats))
        {
            b->SetEnable(false, true);
            b->SetSprite("level_act" + std::to_string(actIndex + 1) + "_1", true, true, true, true);
            isEnabled = false;
        }
    }
}

void LevelMenuActButton::ClickedButton()
{
    if (OnActSelect)
        OnActSelect(actIndex);
}

void LevelMenuActButton::RemapReferences(const ObjectMap& map)
{
    map.Remap(button);
}

} // namespace qg
