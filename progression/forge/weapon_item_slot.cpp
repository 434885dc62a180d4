/*
 * Shows weapons as rows with damage, bonus lines and prices, and carries out buying, upgrading and
 * equipping. WeaponSlotManager makes one row per weapon, and WeaponItemSlot::Init picks the weapon
 * by index and fills its WeaponItemAttribute lines. UpdateSlot redraws the row from the weapon,
 * the equipped weapon and the player's gold. Clicks recheck the conditions, change the weapon and
 * PlayerStats, and only then refresh the panel and the gold bar.
 */
#include "progression/forge/weapon_item_slot.h"

#include "core/context/scope.h"
#include "core/records/player_stats.h"
#include "core/sound/sound_manager.h"
#include "engine/scene/world.h"
#include "engine/ui/base/ui_box_collider.h"
#include "engine/ui/widgets/ui_label.h"
#include "engine/ui/widgets/ui_sprite.h"
#include "progression/forge/gold_bar.h"
#include "progression/weapons/weapon.h"
#include "progression/weapons/weapon_manager.h"
#include "ui/button_handler.h"

namespace qg
{

namespace
{
constexpr Color GREY_NOT_OWNED{0.6f, 0.6f, 0.6f, 1.0f};

void colour(const Ref<UiLabel>& label, const Color& c)
{
    if (label)
        label->color = c;
}
} // namespace

// The sign and the number go to separate labels: a value of -15 becomes "-" and "15", a value of
// 15 becomes "+" and "15". The line starts grey until the row's UpdateSlot colours it by
// ownership.
void WeaponItemAttribute::Init(const Props::WeaponAttrProps& bonus)
{
    // Kept because UpdateLabelColor needs the sign of the value on later refreshes.
    props = bonus;
    if (icon)
        icon->spriteName = "attributeicon_" + bonus.attribute_name;
    if (labelMod)
        labelMod->SetText(bonus.attribute_value > 0 ? "+" : "-");
    if (label)
        label->SetText(
            std::to_string(bonus.attribute_value < 0 ? -bonus.attribute_value : bonus.attribute_value));
    UpdateLabelColor(false);
}

void WeaponItemAttribute::UpdateLabelColor(bool enable)
{
    // Grey for a weapon not owned, whatever the value. On an owned one, values of 0 or less are
    // red and positive ones white.
    Color text = !enable                      ? Color{0.5f, 0.5f, 0.5f, 1.0f}
                 : props.attribute_value <= 0 ? Color{1.0f, 0.0f, 0.0f, 1.0f}
                                              : Color::White();
    colour(label, text);
    colour(labelMod, text);
    if (icon)
        icon->color = enable ? Color::White() : Color{0.5f, 0.5f, 0.5f, 1.0f};
}

void WeaponItemAttribute::RemapReferences(const ObjectMap& map)
{
    map.Remap(icon);
    map.Remap(label);
    map.Remap(labelMod);
}

void WeaponItemSlot::Start()
{
    if (upgradeButton)
        upgradeButton->OnClickEvent = [this] { ClickedUpgrade(); };
    if (equipButton)
        equipButton->OnClickEvent = [this] { ClickedEquip(); };
}

// Defined here and not inline because turning a ButtonSelectorHandler pointer into a ButtonHandler
// pointer needs the full class, which the header only forward-declares.
ButtonHandler* WeaponItemSlot::Button()
{
    return selectorButton.Get();
}

// Without a manager, or with an index outside its list, item keeps its earlier value, null on a
// fresh row, and the weapon part is skipped. The base Init runs in either case.
void WeaponItemSlot::Init(int slotIndex)
{
    if (const WeaponManager* manager = ScopeOf(*this).Get<WeaponManager>())
    {
        const auto& weapons = manager->Weapons();
        if (slotIndex >= 0 && slotIndex < int(weapons.size()))
            item = weapons[size_t(slotIndex)].get();
    }
    if (item)
    {
        InitMarker(*item);
        const auto& bonuses = item->AttributeProps();
        for (size_t i = 0; i < attributeStats.size(); ++i)
            if (WeaponItemAttribute* line = attributeStats[i].Get())
            {
                line->GetGameObject()->SetActive(i < bonuses.size());
                if (i < bonuses.size())
                    line->Init(bonuses[i]);
            }
        // Has to follow the loop, since each line's Init turns it grey and UpdateSlot gives an
        // owned weapon's lines their real colours.
        UpdateSlot();
    }
    ItemSlot::Init(slotIndex);
}

void WeaponItemSlot::UpdateSlot()
{
    const Context& scope = ScopeOf(*this);
    const WeaponManager* manager = scope.Get<WeaponManager>();
    const PlayerStats* stats = scope.Get<PlayerStats>();
    if (!item || !manager || !stats)
        return;
    const Weapon* current = manager->CurrentWeapon();
    bool owned = item->unlocked;
    bool equipped = current && current->Type() == item->Type();
    // False for two different cases, a weapon at its top level and one not owned; maxed below
    // tells them apart.
    bool upgradable = owned && item->level < item->MaxLevel();

    // Icon, frame and widget.
    if (icon)
    {
        icon->spriteName = item->Icon();
        icon->color = !owned     ? Color{0.4f, 0.4f, 0.4f, 1.0f}
                      : equipped ? Color::White()
                                 : Color{0.85f, 0.8f, 0.85f, 1.0f};
    }
    if (equipSprite)
        equipSprite->spriteName = item->Icon();
    ApplyOwnedLook(owned, equipped, nullptr);

    // 2-3. Name and damage.
    Color nameColor = owned ? Color::White() : GREY_NOT_OWNED;
    if (nameLabel)
    {
        nameLabel->SetText(item->name);
        nameLabel->color = nameColor;
    }
    if (statsLabel)
    {
        statsLabel->SetText(std::to_string(item->Damage()));
        statsLabel->color = nameColor;
    }
    if (statsSprite)
        statsSprite->color = nameColor;

    // The damage one level up.
    if (UiLabel* next = upgradeToStatsLabel.Get())
    {
        // Hides the parent, so the decoration around the next damage value goes with it when there
        // is no upgrade to preview.
        if (Transform* parent = next->GetTransform()->Parent())
            parent->GetGameObject()->SetActive(upgradable);
        next->SetText(std::to_string(item->UpgradeDamage()));
    }

    // Description.
    if (descriptionLabel)
    {
        descriptionLabel->SetText(item->Description());
        // Unavailability is tested first, so its red wins over the colour for ownership.
        descriptionLabel->color = !item->IsAvailable() ? Props::COLOR_RED
                                  : owned              ? Color::White()
                                                       : GREY_NOT_OWNED;
    }

    // 6-7. Bonus lines.
    for (const Ref<WeaponItemAttribute>& line : attributeStats)
        if (line)
            line->UpdateLabelColor(owned);
    if (GameObject* lines = attributeStatsContainer.Get())
    {
        Vec3 p = lines->GetTransform().LocalPosition();
        // The lines move to the left position whenever no upgrade preview is shown, which includes
        // weapons not owned yet.
        p.x = upgradable ? ATTRIBUTES_X_UPGRADABLE : ATTRIBUTES_X_MAXED;
        lines->GetTransform().SetLocalPosition(p);
    }

    // Buy or upgrade button with its price.
    ButtonHandler* button = upgradeButton.Get();
    GameObject* buttonParent = button && button->GetTransform()->Parent()
                                   ? button->GetTransform()->Parent()->GetGameObject()
                                   : nullptr;
    // At level 3 of 3 an owned weapon is maxed and loses its button and price. A weapon not owned
    // keeps them, whatever its level, because it can still be bought.
    bool maxed = owned && !upgradable;
    if (buttonParent)
        buttonParent->SetActive(!maxed);
    if (GameObject* tag = priceTag.Get())
        tag->SetActive(!maxed);
    if (!maxed && button)
    {
        if (upgradeSprite)
        {
            upgradeSprite->spriteName = owned ? "buttonicon_upgrade" : "buttonicon_buy";
            upgradeSprite->MakePixelPerfect();
        }
        // One button serves both actions, so the price must follow the same owned test as
        // ClickedUpgrade.
        int price = owned ? item->UpgradePrice() : item->Price();
        if (priceLabel)
            priceLabel->SetText(std::to_string(price));
        if (UiSprite* face = button->Target())
            face->color = owned ? Props::COLOR_BUTTON_UPGRADE : Props::COLOR_BUTTON_BUY;
        // The button needs both gold and availability. With a price of 100 and 250 gold, an
        // unavailable weapon still shows a red price and a disabled button.
        bool affordable = stats->HasMoney(price) && item->IsAvailable();
        button->SetEnable(affordable, affordable);
        Color priceColor = affordable ? Props::COLOR_GOLDPRICE : Props::COLOR_RED;
        colour(priceLabel, priceColor);
        if (upgradeSprite)
            upgradeSprite->color = priceColor;
    }

    // Equip button.
    if (equipButton)
        equipButton->GetGameObject()->SetActive(owned && !equipped);
}

// Buys a locked weapon or raises an owned one by ownership at the time of the click. All the
// services are fetched up front, so a missing one stops the click before any gold is taken.
void WeaponItemSlot::ClickedUpgrade()
{
    const Context& scope = ScopeOf(*this);
    PlayerStats* records = scope.Get<PlayerStats>();
    SoundManager* sounds = scope.Get<SoundManager>();
    if (!item || !records || !sounds || !upgradeButton || !upgradeButton->IsEnabled())
        return;
    PlayerStats& stats = *records;
    // Checked again here: the button's state may be stale, or something
    // other than a click may press it.
    if (item->unlocked)
    {
        if (item->level >= item->MaxLevel() || !stats.HasMoney(item->UpgradePrice()))
            return;
        // Paid before Upgrade(), so the amount taken is the one just checked even if
        // UpgradePrice() depends on the level.
        stats.TakeMoney(item->UpgradePrice());
        item->Upgrade();
    }
    else
    {
        if (!item->IsAvailable() || !stats.HasMoney(item->Price()))
            return;
        stats.TakeMoney(item->Price());
        item->Buy();
        // A newly bought weapon is equipped at once; an upgrade leaves the equipped weapon alone.
        item->Equip();
    }
    UpdatePanel();
    if (GoldBar* bar = GetGameObject()->GetWorld()->FindObjectOfType<GoldBar>())
        bar->UpdateGold();
    sounds->PlayClip(SoundEffectClip::GUI_SHOP_BUY, 0.8f);
}

void WeaponItemSlot::ClickedEquip()
{
    // Only an owned weapon can be equipped, even when the call does not come from the visible
    // button.
    if (!item || !item->unlocked)
        return;
    item->Equip();
    UpdatePanel();
}

// Switches the upgrade button together with the row's own collider. UpdateSlot sets the button
// again from gold and availability, so a later refresh can override the state given here.
void WeaponItemSlot::SetEnabled(bool enable)
{
    if (upgradeButton)
        upgradeButton->SetEnable(enable, true);
    if (UiBoxCollider* collider = GetGameObject()->GetComponent<UiBoxCollider>())
        collider->SetEnabled(enable);
}

void WeaponItemSlot::RemapReferences(const ObjectMap& map)
{
    ItemSlot::RemapReferences(map);
    map.Remap(selectorButton);
    map.Remap(equipButton);
    map.Remap(equipSprite);
    map.Remap(upgradeButton);
    map.Remap(upgradeSprite);
    map.Remap(statsSprite);
    map.Remap(statsLabel);
    map.Remap(upgradeToStatsLabel);
    map.Remap(descriptionLabel);
    map.Remap(priceLabel);
    map.Remap(priceTag);
    map.Remap(attributeStatsContainer);
    // Taken by reference so that the vector's own entries are remapped and not copies of them.
    for (Ref<WeaponItemAttribute>& line : attributeStats)
        map.Remap(line);
}

void WeaponSlotManager::Init()
{
    const WeaponManager* manager = ScopeOf(*this).Get<WeaponManager>();
    // Row count and weapon count match, so each slot index finds its weapon; without a manager
    // there are no rows.
    CreateSlots(manager ? int(manager->Weapons().size()) : 0);
    ItemSlotManager::Init();
}

} // namespace qg
