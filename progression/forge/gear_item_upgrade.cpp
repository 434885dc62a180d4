/*
 * Shows a piece's level as a token and offers the next step's button, leaving what a click does to
 * whoever sets OnSelect.
 */
#include "progression/forge/gear_item_upgrade.h"

#include "engine/scene/game_object.h"
#include "engine/ui/widgets/ui_sprite.h"
#include "ui/button_handler.h"

#include <string>

namespace qg
{

const char* GearItemUpgrade::StepSprite(int level)
{
    switch (level)
    {
    case 0:
        return "upgradeBtnCopper";
    case 1:
        return "upgradeBtnSilver";
    case 2:
        return "upgradeBtnGold";
    default:
        return "";
    }
}

void GearItemUpgrade::SetLevel(int value)
{
    level = value;
    if (token)
        token->spriteName = "forgedToken" + std::to_string(level);
    if (ButtonHandler* button = upgradeButton.Get())
    {
        // Level 1 shows forgedToken1 with the silver button. Level 3 has no step sprite, so the
        // button is hidden and keeps its last picture.
        std::string step = StepSprite(level);
        button->GetGameObject()->SetActive(!step.empty());
        if (!step.empty())
            button->SetSprite(step, true, true, true, false);
    }
}

void GearItemUpgrade::Start()
{
    if (upgradeButton)
        upgradeButton->OnClickEvent = [this]
        {
            // Tested at click time, so OnSelect may be set after Start.
            if (OnSelect)
                OnSelect(*this);
        };
}

void GearItemUpgrade::RemapReferences(const ObjectMap& map)
{
    map.Remap(token);
    map.Remap(upgradeButton);
}

} // namespace qg
