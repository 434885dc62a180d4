/*
 * Tells the component registry which components the forge, its shop and the chest pick are made
 * of, and ties the names used in scene and template files to C++ members.
 * RegisterProgressionComponents runs straight through, one registration after another. Two helpers
 * bind what several types inherit: slot covers the members of ItemSlot, after which a type chains
 * its own, and list covers those of ItemSlotManager and ends the registration there. The compiler
 * checks the member pointers but not the strings, so a renamed string has to be changed in the
 * files that use it as well.
 */
#include "progression/progression_components.h"

#include "engine/assets/component_registry.h"
#include "engine/ui/base/ui_panel.h"
#include "engine/ui/widgets/ui_draggable_panel.h"
#include "engine/ui/widgets/ui_label.h"
#include "engine/ui/widgets/ui_sprite.h"
#include "progression/chest/chest_pick.h"
#include "progression/forge/character_attribute_slot.h"
#include "progression/forge/forge_screen.h"
#include "progression/forge/forge_tech_tree.h"
#include "progression/forge/gear_item_slot.h"
#include "progression/forge/gear_item_upgrade.h"
#include "progression/forge/gold_bar.h"
#include "progression/forge/item_button.h"
#include "progression/forge/set_item_slot.h"
#include "progression/forge/shop_item_slot.h"
#include "progression/forge/skill_item_slot.h"
#include "progression/forge/weapon_item_slot.h"
#include "ui/button_handler.h"

#include <charconv>
#include <string_view>

namespace qg
{

namespace
{
// Registers a type based on ItemSlot with the seven members it inherits, and hands back the
// builder so that the caller can chain the type's own. SetItemSlot, for example, adds three and
// ends up with ten.
template <class T> ComponentRegistry::Builder<T> slot(ComponentRegistry& registry, const std::string& name)
{
    auto b = registry.Register<T>(name);
    // A pointer to an inherited member has the base as its class, even when written &T::nameLabel.
    // Each cast turns it into a member pointer of T, the type this builder is for, and compiles
    // only when T is ItemSlot or derives from it.
    b.Reference("nameLabel", static_cast<Ref<UiLabel> T::*>(&ItemSlot::nameLabel))
        .Reference("icon", static_cast<Ref<UiSprite> T::*>(&ItemSlot::icon))
        .Reference("iconHolder", static_cast<Ref<UiSprite> T::*>(&ItemSlot::iconHolder))
        .Reference("widget", static_cast<Ref<UiSprite> T::*>(&ItemSlot::widget))
        .Reference("widgetBackground", static_cast<Ref<UiSprite> T::*>(&ItemSlot::widgetBackground))
        .Reference("chainsTop", static_cast<Ref<GameObject> T::*>(&ItemSlot::chainsTop))
        .Reference("chainsBottom", static_cast<Ref<GameObject> T::*>(&ItemSlot::chainsBottom));
    return b;
}

// The counterpart of slot for types based on ItemSlotManager. It returns nothing, so a list type
// that gains a member of its own can't chain it here and needs the builder handed out, as slot
// does.
template <class T> void list(ComponentRegistry& registry, const std::string& name)
{
    // The casts serve the same purpose as in slot. itemSlotTemplate and itemOffset are a plain
    // string and number and go through Field; the other members are Refs to objects or components
    // and go through Reference.
    registry.Register<T>(name)
        .Reference("ItemContainer", static_cast<Ref<UiPanel> T::*>(&ItemSlotManager::ItemContainer))
        .Reference("draggablePanel",
                   static_cast<Ref<UiDraggablePanel> T::*>(&ItemSlotManager::draggablePanel))
        .Field("itemSlotTemplate", static_cast<std::string T::*>(&ItemSlotManager::itemSlotTemplate))
        .Reference("container", static_cast<Ref<GameObject> T::*>(&ItemSlotManager::container))
        .Field("itemOffset", static_cast<float T::*>(&ItemSlotManager::itemOffset));
}
} // namespace

void RegisterProgressionComponents(ComponentRegistry& registry)
{
    // Gold, skill points and keys each have a label and a HiLite twin. Gold and skill points have
    // one more reference each; keys have the two labels only.
    registry.Register<GoldBar>("GoldBar")
        .Reference("gold", &GoldBar::gold)
        .Reference("skillPoints", &GoldBar::skillPoints)
        .Reference("goldLabel", &GoldBar::goldLabel)
        .Reference("goldLabelHiLite", &GoldBar::goldLabelHiLite)
        .Reference("skillPointsLabel", &GoldBar::skillPointsLabel)
        .Reference("skillPointsLabelHiLite", &GoldBar::skillPointsLabelHiLite)
        .Reference("keysLabel", &GoldBar::keysLabel)
        .Reference("keysLabelHiLite", &GoldBar::keysLabelHiLite);

    // The shared members are already bound when slot returns, so these chains name only what the
    // type adds. Listing nameLabel or icon again would bind the same name twice.
    slot<CharacterAttributeSlot>(registry, "CharacterAttributeSlot")
        .Reference("upgradeButton", &CharacterAttributeSlot::upgradeButton)
        .Reference("progressBar", &CharacterAttributeSlot::progressBar)
        .Reference("progressLabel", &CharacterAttributeSlot::progressLabel)
        .Reference("attributeModifier", &CharacterAttributeSlot::attributeModifier);
    // Not bound through slot: only its own three references can be set from a file, and none of
    // the ItemSlot names.
    registry.Register<WeaponItemAttribute>("WeaponItemAttribute")
        .Reference("icon", &WeaponItemAttribute::icon)
        .Reference("label", &WeaponItemAttribute::label)
        .Reference("labelMod", &WeaponItemAttribute::labelMod);
    // attributeStats holds several references and so needs ReferenceList; attributeStatsContainer
    // beside it is a single one.
    slot<WeaponItemSlot>(registry, "WeaponItemSlot")
        .Reference("selectorButton", &WeaponItemSlot::selectorButton)
        .Reference("equipButton", &WeaponItemSlot::equipButton)
        .Reference("equipSprite", &WeaponItemSlot::equipSprite)
        .Reference("upgradeButton", &WeaponItemSlot::upgradeButton)
        .Reference("upgradeSprite", &WeaponItemSlot::upgradeSprite)
        .Reference("statsSprite", &WeaponItemSlot::statsSprite)
        .Reference("statsLabel", &WeaponItemSlot::statsLabel)
        .Reference("upgradeToStatsLabel", &WeaponItemSlot::upgradeToStatsLabel)
        .Reference("descriptionLabel", &WeaponItemSlot::descriptionLabel)
        .Reference("priceLabel", &WeaponItemSlot::priceLabel)
        .Reference("priceTag", &WeaponItemSlot::priceTag)
        .Reference("attributeStatsContainer", &WeaponItemSlot::attributeStatsContainer)
        .ReferenceList("attributeStats", &WeaponItemSlot::attributeStats);
    // The description label is named descrLabel here and in SetItemSlot, but descriptionLabel in
    // the weapon, shop and gear slots. A file has to use the name of the type at hand.
    slot<SkillItemSlot>(registry, "SkillItemSlot")
        .Reference("descrLabel", &SkillItemSlot::descrLabel)
        .Reference("requirementsLabel", &SkillItemSlot::requirementsLabel)
        .Reference("equipButton", &SkillItemSlot::equipButton)
        .Reference("upgradeButton", &SkillItemSlot::upgradeButton)
        .Reference("upgradeSprite", &SkillItemSlot::upgradeSprite)
        .Reference("priceLabel", &SkillItemSlot::priceLabel)
        .Reference("unlockedGo", &SkillItemSlot::unlockedGo)
        .Reference("lockedGo", &SkillItemSlot::lockedGo)
        .Reference("progressBar", &SkillItemSlot::progressBar)
        .Reference("upgradeDescription", &SkillItemSlot::upgradeDescription);
    registry.Register<SetPart>("SetPart")
        .Reference("frame", &SetPart::frame)
        .Reference("icon", &SetPart::icon);
    slot<SetItemSlot>(registry, "SetItemSlot")
        .Reference("descrLabel", &SetItemSlot::descrLabel)
        .ReferenceList("setParts", &SetItemSlot::setParts)
        .Reference("equipButton", &SetItemSlot::equipButton);

    // price is a reference like priceLabel, not the amount itself; a number would be bound through
    // Field, as itemOffset is.
    slot<ShopItemSlot>(registry, "ShopItemSlot")
        .Reference("buyButton", &ShopItemSlot::buyButton)
        .Reference("descriptionLabel", &ShopItemSlot::descriptionLabel)
        .Reference("priceLabel", &ShopItemSlot::priceLabel)
        .Reference("boughtMarker", &ShopItemSlot::boughtMarker)
        .Reference("price", &ShopItemSlot::price);

    slot<GearItemSlot>(registry, "GearItemSlot")
        .Reference("frame", &GearItemSlot::frame)
        .Reference("descriptionLabel", &GearItemSlot::descriptionLabel)
        .Reference("upgradeButton", &GearItemSlot::upgradeButton)
        .Reference("priceLabel", &GearItemSlot::priceLabel);
    registry.Register<GearItemUpgrade>("GearItemUpgrade")
        .Reference("token", &GearItemUpgrade::token)
        .Reference("upgradeButton", &GearItemUpgrade::upgradeButton);
    // selected is written straight into its member, while id goes through a parser, because it has
    // to reach the button through SetId.
    registry.Register<ItemButton>("ItemButton")
        .Reference("itemSprite", &ItemButton::itemSprite)
        .Field("selected", &ItemButton::selected)
        .Property("id",
                  [](ItemButton& b, std::string_view text)
                  {
                      // from_chars accepts neither leading blanks nor a plus sign, and reports
                      // text without digits or a number too large for int as an error.
                      int value = 0;
                      auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
                      // The whole text must be the number: "12" gives 12, while "12a" stops at the
                      // a and is refused, as is an empty text.
                      if (error != std::errc() || end != text.data() + text.size())
                          return false;
                      // Reached only with a complete number, so a refused text leaves the button's
                      // id as it was.
                      b.SetId(value);
                      return true;
                  });
    registry.Register<ForgeTechTree>("ForgeTechTree").ReferenceList("arrows", &ForgeTechTree::arrows);

    // Six types with the same five settings. Each needs a registration of its own, since a file
    // names the concrete type.
    list<CharacterSlotManager>(registry, "CharacterSlotManager");
    list<WeaponSlotManager>(registry, "WeaponSlotManager");
    list<SkillsSlotManager>(registry, "SkillsSlotManager");
    list<SetsSlotManager>(registry, "SetsSlotManager");
    list<ShopSlotManager>(registry, "ShopSlotManager");
    list<GearSlotManager>(registry, "GearSlotManager");

    // The four tabs have a panel each. The shop and exit buttons have none among these members.
    registry.Register<ForgeScreen>("ForgeScreen")
        .Reference("characterTab", &ForgeScreen::characterTab)
        .Reference("weaponsTab", &ForgeScreen::weaponsTab)
        .Reference("skillsTab", &ForgeScreen::skillsTab)
        .Reference("setsTab", &ForgeScreen::setsTab)
        .Reference("shopButton", &ForgeScreen::shopButton)
        .Reference("exitButton", &ForgeScreen::exitButton)
        .Reference("goldBar", &ForgeScreen::goldBar)
        .Reference("characterPanel", &ForgeScreen::characterPanel)
        .Reference("weaponPanel", &ForgeScreen::weaponPanel)
        .Reference("skillsPanel", &ForgeScreen::skillsPanel)
        .Reference("setsPanel", &ForgeScreen::setsPanel);

    // Registered without slot, so nameLabel and icon are listed here with the rest. Skill points
    // and gold each bring a label, a sprite and a container.
    registry.Register<ChestPickItem>("ChestPickItem")
        .Reference("nameLabel", &ChestPickItem::nameLabel)
        .Reference("descriptionLabel", &ChestPickItem::descriptionLabel)
        .Reference("icon", &ChestPickItem::icon)
        .Reference("iconFrame", &ChestPickItem::iconFrame)
        .Reference("iconShadow", &ChestPickItem::iconShadow)
        .Reference("iconContainer", &ChestPickItem::iconContainer)
        .Reference("skillpointsLabel", &ChestPickItem::skillpointsLabel)
        .Reference("skillpointsSprite", &ChestPickItem::skillpointsSprite)
        .Reference("skillpointsContainer", &ChestPickItem::skillpointsContainer)
        .Reference("goldLabel", &ChestPickItem::goldLabel)
        .Reference("goldSprite", &ChestPickItem::goldSprite)
        .Reference("goldContainer", &ChestPickItem::goldContainer)
        .ReferenceList("buttonBackgrounds", &ChestPickItem::buttonBackgrounds)
        .Reference("button", &ChestPickItem::button);
    registry.Register<ChestPick>("ChestPick")
        .Reference("headline", &ChestPick::headline)
        .Reference("goldBar", &ChestPick::goldBar)
        .ReferenceList("items", &ChestPick::items);
}

} // namespace qg
