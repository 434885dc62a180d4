/*
 * Fills and redraws the rows for the equipped set's upgradable pieces and sells their upgrades.
 * The manager makes one row per piece, and each row looks its piece up again by index in the same
 * set. A click takes the gold, raises the level, then redraws the whole list and the gold bar. The
 * manager remembers which set the rows were built for, so that showing the list after a change of
 * set rebuilds it.
 */
#include "progression/forge/gear_item_slot.h"

#include "core/context/scope.h"
#include "core/data/props.h"
#include "core/helpers/general_helper.h"
#include "core/records/player_stats.h"
#include "core/sound/sound_manager.h"
#include "engine/scene/world.h"
#include "engine/ui/widgets/ui_label.h"
#include "engine/ui/widgets/ui_sprite.h"
#include "progression/forge/gold_bar.h"
#include "progression/sets/set_collection.h"
#include "progression/sets/set_collection_item.h"
#include "progression/sets/set_collection_manager.h"
#include "progression/upgrades/upgrade.h"
#include "ui/button_handler.h"

#include <algorithm>

namespace qg
{

namespace
{
SetCollection* equippedSet(const Context& scope)
{
    const SetCollectionManager* sets = scope.Get<SetCollectionManager>();
    return sets ? sets->CurrentSet() : nullptr;
}
} // namespace

const Color& GearItemSlot::LevelColor(int level)
{
    static const Color* const colours[] = {&Props::COLOR_BASIC, &Props::COLOR_COPPER, &Props::COLOR_SILVER,
                                           &Props::COLOR_GOLD};
    // Levels outside the table take the nearest end: -1 gives the basic colour and 5 gives gold.
    return *colours[std::clamp(level, 0, 3)];
}

void GearItemSlot::Start()
{
    if (upgradeButton)
        upgradeButton->OnClickEvent = [this] { ClickedUpgrade(); };
}

void GearItemSlot::Init(int slotIndex)
{
    // Cleared first, so a repeated Init with no set or an index past the last piece cannot leave
    // the row on its former piece.
    item = nullptr;
    if (SetCollection* set = equippedSet(ScopeOf(*this)))
    {
        std::vector<SetCollectionItem*> pieces = set->UpgradableItems();
        if (slotIndex >= 0 && size_t(slotIndex) < pieces.size())
            item = pieces[size_t(slotIndex)];
    }
    if (item)
    {
        if (nameLabel)
            nameLabel->SetText(item->name);
        if (icon)
            icon->spriteName = item->Icon();
        UpdateSlot();
    }
    ItemSlot::Init(slotIndex);
}

bool GearItemSlot::affordable() const
{
    const PlayerStats* stats = ScopeOf(*this).Get<PlayerStats>();
    // False at the top level as well as when gold is short, so a finished piece offers neither
    // price nor button. The item test comes first because the later terms dereference it.
    return item && stats && item->level < item->MaxLevel() && stats->HasMoney(item->UpgradePrice());
}

void GearItemSlot::UpdateSlot()
{
    if (!item)
        return;
    const Color& colour = LevelColor(item->level);
    if (frame)
        frame->spriteName = "gearFrame" + std::to_string(item->level);
    if (nameLabel)
        nameLabel->color = colour;
    if (descriptionLabel)
    {
        // The value follows the upgrade's name in the level's colour, written as inline markup
        // that [-] closes. A piece without an upgrade starts from an empty text.
        std::string text = item->upgrade ? item->upgrade->name : std::string();
        std::string value = item->UpgradeValueStr();
        if (!value.empty())
            text += "  [" + GeneralHelper::ColorToHex(colour) + "]" + value + "[-]";
        descriptionLabel->SetText(text);
    }
    bool offered = affordable();
    if (priceLabel)
    {
        priceLabel->SetText(std::to_string(item->UpgradePrice()));
        priceLabel->GetGameObject()->SetActive(offered);
    }
    if (upgradeButton)
        upgradeButton->GetGameObject()->SetActive(offered);
}

void GearItemSlot::ClickedUpgrade()
{
    const Context& scope = ScopeOf(*this);
    PlayerStats* stats = scope.Get<PlayerStats>();
    // Checked again: something other than a click may press the button.
    if (!affordable() || !stats)
        return;
    // Charged before LevelUp, so the price taken is the one affordable() has just checked, not one
    // read after the level has changed.
    stats->TakeMoney(item->UpgradePrice());
    item->LevelUp();
    // The whole list is redrawn, not just this row, because the gold spent may put other pieces
    // out of reach.
    UpdatePanel();
    if (GoldBar* bar = GetGameObject()->GetWorld()->FindObjectOfType<GoldBar>())
        bar->UpdateGold();
    if (SoundManager* sounds = scope.Get<SoundManager>())
        sounds->PlayClip(SoundEffectClip::GUI_SHOP_BUY, 0.8f);
}

void GearItemSlot::RemapReferences(const ObjectMap& map)
{
    ItemSlot::RemapReferences(map);
    map.Remap(frame);
    map.Remap(descriptionLabel);
    map.Remap(upgradeButton);
    map.Remap(priceLabel);
}

void GearSlotManager::Init()
{
    SetCollection* set = equippedSet(ScopeOf(*this));
    // Recorded even when no set is equipped, as -1, so Show can tell that state from a real set's
    // index.
    builtForSet = set ? set->Index() : -1;
    CreateSlots(set ? int(set->UpgradableItems().size()) : 0);
    ItemSlotManager::Init();
}

void GearSlotManager::Show(bool visible)
{
    SetCollection* set = equippedSet(ScopeOf(*this));
    // The rebuild comes before the base Show, which then redraws the new rows and registers their
    // buttons.
    if (visible && (set ? set->Index() : -1) != builtForSet)
        Init();
    ItemSlotManager::Show(visible);
}

} // namespace qg
