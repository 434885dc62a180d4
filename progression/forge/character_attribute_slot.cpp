/*
 * Fills the forge's attribute rows and spends skill points on them. CharacterSlotManager makes one
 * slot per attribute, Init binds each slot to the attribute at its index, and UpdateSlot redraws
 * it from the records. A click on the upgrade button changes the player's points and the
 * attribute, then refreshes the panel and the gold bar.
 */
#include "progression/forge/character_attribute_slot.h"

#include "core/context/scope.h"
#include "core/records/character_attribute.h"
#include "core/records/character_stats_manager.h"
#include "core/records/player_stats.h"
#include "engine/scene/world.h"
#include "engine/ui/widgets/ui_label.h"
#include "engine/ui/widgets/ui_sprite.h"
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
    const CharacterStatsManager* character = ScopeOf(*this).Get<CharacterStatsManager>();
    if (!character)
        return;
    const auto& attributes = character->Attributes();
    // An index outside the list leaves the attribute null, which UpdateSlot and ClickedUpgrade
    // both check.
    if (slotIndex < 0 || slotIndex >= int(attributes.size()))
        return;
    // A plain pointer into the list that the character records own, so it is valid only while that
    // entry exists.
    attribute = attributes[size_t(slotIndex)].get();
    if (icon)
        icon->spriteName = attribute->Icon();
    if (nameLabel)
        nameLabel->SetText(attribute->Name());
}

// Goes through the equipped weapon's bonuses and keeps those for this attribute, giving an empty
// text when there is no weapon or no match.
std::string CharacterAttributeSlot::ModifierText(const WeaponManager& weapons, const std::string& attributeId)
{
    std::string text;
    const Weapon* weapon = weapons.CurrentWeapon();
    if (!weapon)
        return text;
    for (const Props::WeaponAttrProps& bonus : weapon->AttributeProps())
    {
        if (bonus.attribute_name != attributeId)
            continue;
        if (!text.empty())
            text += "\n";
        int points = bonus.attribute_value;
        // to_string writes the minus sign itself, so only the plus is added: 10 gives "+10 (name)"
        // and -5 gives "-5 (name)".
        text += (points > 0 ? "+" : "") + std::to_string(points) + " (" + weapon->name + ")";
    }
    return text;
}

void CharacterAttributeSlot::UpdateSlot()
{
    const Context& scope = ScopeOf(*this);
    const PlayerStats* stats = scope.Get<PlayerStats>();
    const WeaponManager* weapons = scope.Get<WeaponManager>();
    if (!attribute || !stats || !weapons)
        return;
    if (progressBar)
        progressBar->fillAmount = attribute->ProgressBase();
    if (progressLabel)
        progressLabel->SetText(std::to_string(attribute->SpentPoints()) + "/" +
                               std::to_string(attribute->MaxSpentPoints()));
    // The button shows only while the attribute is below its cap and a point is left to spend. At
    // 10 of 10 it is hidden however many points remain.
    if (upgradeButton)
        upgradeButton->GetGameObject()->SetActive(attribute->SpentPoints() < attribute->MaxSpentPoints() &&
                                                  stats->skillPoints >= 1);
    if (UiLabel* label = attributeModifier.Get())
    {
        label->SetText(ModifierText(*weapons, attribute->Id()));
        // Without a matching bonus the colour stays as it was, which does not show because the
        // text is then empty.
        if (const Weapon* weapon = weapons->CurrentWeapon())
            for (const Props::WeaponAttrProps& bonus : weapon->AttributeProps())
                if (bonus.attribute_name == attribute->Id())
                    label->color = bonus.attribute_value > 0 ? Color::White() : Color{1.0f, 0.0f, 0.0f, 1.0f};
    }
}

void CharacterAttributeSlot::ClickedUpgrade()
{
    PlayerStats* records = ScopeOf(*this).Get<PlayerStats>();
    if (!attribute || !records)
        return;
    PlayerStats& stats = *records;
    // Refused here too, whatever pressed the button.
    if (stats.skillPoints < 1 || attribute->SpentPoints() >= attribute->MaxSpentPoints())
        return;
    // Both conditions were checked above, so the points cannot drop below zero here and the
    // attribute cannot pass its cap.
    stats.skillPoints -= 1;
    attribute->Upgrade();
    // The button of each row depends on the same pool of points, so spending the last one affects
    // the other rows too.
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
    const CharacterStatsManager* character = ScopeOf(*this).Get<CharacterStatsManager>();
    // One slot per attribute keeps the indices within the range that the slot's Init accepts.
    // Without character records the list is empty.
    CreateSlots(character ? int(character->Attributes().size()) : 0);
    ItemSlotManager::Init();
}

} // namespace qg
