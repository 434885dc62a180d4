/*
 * Counts the pressed buttons of one set, tells the player how many remain and raises an event when
 * none do. The owner polls CheckAllButtons; buttonsPressed holds the last count, so a notice shows
 * on a change and not on each poll. Reset rewinds the set for another round.
 */
#include "enemies/bosses/button_group.h"

#include "core/context/context.h"
#include "core/data/xpath_helper.h"
#include "units/services/ui_services.h"

#include <algorithm>

namespace qg
{

ButtonGroup::ButtonGroup(const Context& scope, PartRef<ArenaGate> gate,
                         std::vector<PartRef<ArenaButton>> buttons)
    : gate(std::move(gate)), buttons(std::move(buttons))
{
    if (Maybe<XpathHelper> texts = scope.Find<XpathHelper>())
    {
        const std::string root = "ingameGui/notifications/bossfightActIII/";
        oneRemainingText = texts->GetLangRoot(root + "oneButtonRemaining");
        remainingText = texts->GetLangRoot(root + "buttonsRemaining");
    }
}

// The count, a blank and the text; a text with a placeholder "{0}" takes
// the count where its language puts it.
std::string ButtonGroup::remainingNotice(int remaining) const
{
    const std::string count = std::to_string(remaining);
    if (remainingText.find("{0}") == std::string::npos)
        return count + " " + remainingText;
    return XpathHelper::ReplaceText(remainingText, {count});
}

void ButtonGroup::CheckAllButtons(const Context& scope)
{
    // While one button still rewinds, neither the notice nor the event may react to a half-reset
    // set.
    const auto resetting = [](const PartRef<ArenaButton>& b) { return b && b->IsResetting(); };
    if (std::any_of(buttons.begin(), buttons.end(), resetting))
        return;
    const int pressed =
        int(std::count_if(buttons.begin(), buttons.end(),
                          [](const PartRef<ArenaButton>& b) { return b && b->ButtonPressed(); }));
    const int n = int(buttons.size());
    if (pressed >= n)
    {
        // Stored before the event, because a listener may call Reset, and a later write would undo
        // its zero.
        buttonsPressed = pressed;
        allButtonsPressed.Raise(*this);
        return;
    }
    // In a set of four, the first press gives "3" with the plural text and the third the singular
    // text. A fall to zero shows nothing but is stored, so the next press is announced again.
    if (pressed != 0 && pressed != buttonsPressed)
        if (LevelDisplay* display = scope.Get<LevelDisplay>())
        {
            display->ShowNotification(n - pressed == 1 ? oneRemainingText : remainingNotice(n - pressed), "");
        }
    buttonsPressed = pressed;
}

void ButtonGroup::Reset()
{
    buttonsPressed = 0;
    for (const PartRef<ArenaButton>& button : buttons)
        if (ArenaButton* b = button.Get())
            b->Reset();
}

} // namespace qg
