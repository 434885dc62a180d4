/*
 * Declares the weapon list, its rows and their bonus lines. The list creates the rows, and a row
 * holds the widgets it fills plus a plain pointer to its weapon, from which all its state is
 * redrawn. Each row passes its bonuses on to its lines and later only recolours them.
 */
#pragma once

#include "core/data/props.h"
#include "progression/forge/item_slot.h"

namespace qg
{

class ButtonSelectorHandler;
class Weapon;

// One bonus line of a weapon row.
class WeaponItemAttribute : public Component
{
public:
    QG_COMPONENT(WeaponItemAttribute)

    Ref<UiSprite> icon;
    Ref<UiLabel> label;
    Ref<UiLabel> labelMod;
    // Copy of the bonus given to Init; its sign decides the colour of an owned weapon's line.
    Props::WeaponAttrProps props;

    void Init(const Props::WeaponAttrProps& bonus);
    void UpdateLabelColor(bool enable);

    void RemapReferences(const ObjectMap& map) override;
};

// A forge row of one weapon: bought, upgraded and equipped for gold.
class WeaponItemSlot : public ItemSlot
{
public:
    QG_COMPONENT(WeaponItemSlot)

    ItemSlotEvent OnBuy;
    ItemSlotEvent OnUpgrade;
    Ref<ButtonSelectorHandler> selectorButton;
    Ref<ButtonHandler> equipButton;
    Ref<UiSprite> equipSprite;
    Ref<ButtonHandler> upgradeButton;
    Ref<UiSprite> upgradeSprite;
    Ref<UiSprite> statsSprite;
    Ref<UiLabel> statsLabel;
    Ref<UiLabel> upgradeToStatsLabel;
    Ref<UiLabel> descriptionLabel;
    Ref<UiLabel> priceLabel;
    Ref<GameObject> priceTag;
    Ref<GameObject> attributeStatsContainer;
    // Its size caps the bonuses a row can show; null entries are skipped.
    std::vector<Ref<WeaponItemAttribute>> attributeStats;
    // Not owned: points into the WeaponManager's list and stays null until Init finds a weapon.
    Weapon* item = nullptr;

    // Local x of the bonus container while the next level's damage is shown beside it; the other
    // value applies in all other cases.
    static constexpr float ATTRIBUTES_X_UPGRADABLE = 28.0f;
    static constexpr float ATTRIBUTES_X_MAXED = -70.0f;

    void Start() override;
    void Init(int slotIndex) override;
    void UpdateSlot() override;
    ButtonHandler* Button() override;
    Weapon* Item() const { return item; }

    void ClickedUpgrade();
    void ClickedEquip();
    void SetEnabled(bool enable);

    void RemapReferences(const ObjectMap& map) override;
};

// The forge list of the weapons.
class WeaponSlotManager : public ItemSlotManager
{
public:
    QG_COMPONENT(WeaponSlotManager)

    void Init() override;
};

} // namespace qg
