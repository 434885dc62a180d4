#include "progression/forge/character_attribute_slot.h"

#include "core/records/character_attribute.h"
#include "core/records/character_stats_manager.h"
#include "core/records/player_stats.h"
#include "core/startup/main.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_sprite.h"
#include "progression/forge/gold_bar.h"
#include "progression/weapons/weapon.h"
#include "progression/weapons/weapon_manager.h"
#include "ui/button_handler.h"

namespace qg
{

void CharacterAttributeSlot::Start()
{
    if (upgradeButton)
        upgradeButton->OnClickEvent = [this] { ClickedUpgrade(); };
}

void CharacterAttributeSlot::Init(int slotIndex)
{
    ItemSlot::Init(slotIndex);
    if (!Main::Instance())
        return;
    const auto& attributes = Main::CharacterStatsManager().Attributes();
    if (slotIndex < 0 || slotIndex >= int(attributes.size()))
        return;
    attribute = attributes[size_t(slotIndex)].get();
    if (icon)
        icon->spriteName = attribute->Icon();
    if (nameLabel)
        nameLabel->SetText(attribute->Name());
}

std::string CharacterAttributeSlot::ModifierText(const std::string& attributeId)
{
    std::string text;
    const Weapon* weapon = Main::Instance() ? Main::WeaponManager().CurrentWeapon() : nullptr;
    if (!weapon)
        return text;
    for (const Props::WeaponAttrProps& bonus : weapon->AttributeProps())
    {
        if (bonus.attribute_name != attributeId)
            continue;
        if (!text.empty())
            text += "\n";
        int points = bonus.attribute_value;
        text += (points > 0 ? "+" : "") + std::to_string(points) + " (" + weapon->name + ")";
    }
    return text;
}

void CharacterAttributeSlot::UpdateSlot()
{
    if (!attribute || !Main::Instance())
        return;
    if (progressBar)
        progressBar->fillAmount = attribute->ProgressBase();
    if (progressLabel)
        progressLabel->SetText(std::to_string(attribute->SpentPoints()) + "/" +
                               std::to_string(attribute->MaxSpentPoints()));
    if (upgradeButton)
        upgradeButton->GetGameObject()->SetActive(attribute->SpentPoints() < attribute->MaxSpentPoints() &&
                                                  Main::PlayerStats().skillPoints >= 1);
    if (UiLabel* label = attributeModifier.Get())
    {
        label->SetText(ModifierText(attribute->Id()));
        if (const Weapon* weapon = Main::WeaponManager().CurrentWeapon())
            for (const Props::WeaponAttrProps& bonus : weapon->AttributeProps())
                if (bonus.attribute_name == attribute->Id())
                    label->color = bonus.attribute_value > 0 ? Color::White() : Color{1.0f, 0.0f, 0.0f, 1.0f};
    }
}

void CharacterAttributeSlot::ClickedUpgrade()
{
    if (!attribute || !Main::Instance())
        return;
    PlayerStats& stats = Main::PlayerStats();
    // Refused here too, whatever pressed the button.
    if (stats.skillPoints < 1 || attribute->SpentPoints() >= attribute->MaxSpentPoints())
        return;
    stats.skillPoints -= 1;
    attribute->Upgrade();
    UpdatePanel();
    if (GoldBar* bar = GetGameObject()->GetWorld()->FindObjectOfType<GoldBar>())
        bar->UpdateSkillPoints();
}

void CharacterAttributeSlot::RemapReferences(const ObjectMap& map)
{
    ItemSlot::RemapReferences(map);
    map.Remap(upgradeButton);
    map.Remap(progressBar);
    map.Remap(progressLabel);
    map.Remap(attributeModifier);
}

void CharacterSlotManager::Init()
{
    CreateSlots(Main::Instance() ? int(Main::CharacterStatsManager().Attributes().size()) : 0);
    ItemSlotManager::Init();
}

} // namespace qg
