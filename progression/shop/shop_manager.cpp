/*
 * Builds the gold shop's offers from the price constants and turns the activated boosts into extra
 * life and damage. InitShop fills the one list that the summary, saving and loading all work on,
 * so a summary made before it keeps the defaults of BoostSummary. Saving and loading both hand
 * keptSave to the shared list helpers.
 */
#include "progression/shop/shop_manager.h"

#include "core/data/props.h"
#include "core/records/player_stats.h"
#include "progression/number_text.h"
#include "progression/save_list.h"

namespace qg
{

ShopManager::ShopManager(XpathHelper& xpath, PlayerStats& playerStats)
    : xpath(xpath), playerStats(playerStats)
{
}

void ShopManager::InitShop()
{
    using T = ShopItem::ItemType;
    // Clearing first lets a second call rebuild the offers instead of doubling them; pointers to
    // the old items end here.
    shopItems.clear();
    auto add = [this](T type, const char* id, const char* icon, std::string value, int price,
                      SoundEffectClip sound) {
        shopItems.push_back(
            std::make_unique<ShopItem>(xpath, playerStats, type, id, icon, value, price, sound));
    };
    add(T::Forgepoints, "forgepoints", "forgepoints_amboss", "1", Props::SHOP_PRICE_FORGEPOINTS,
        SoundEffectClip::NONE);
    add(T::Skillpoints, "skillpoints", "skillpoints_scroll", "1", Props::SHOP_PRICE_SKILLPOINTS,
        SoundEffectClip::NONE);
    add(T::Damageboost, "damageboost", "shop_beer", "+" + NumberText(100.0f * Props::SHOP_DAMAGEBOOST) + "%",
        Props::SHOP_PRICE_DAMAGEBOOST, SoundEffectClip::GUI_SHOP_BEER);
    add(T::Lifeboost, "lifeboost", "shop_chicken", "+" + NumberText(100.0f * Props::SHOP_LIFEBOOST) + "%",
        Props::SHOP_PRICE_LIFEBOOST, SoundEffectClip::GUI_SHOP_CHICKEN);
    add(T::Key, "key", "secret_key", "", Props::SHOP_PRICE_KEY, SoundEffectClip::NONE);
}

BoostSummary ShopManager::CreateBoostSummary(bool resetBoosts)
{
    BoostSummary summary;
    for (const auto& item : shopItems)
    {
        // The summary holds the gain, not the new total: 200 health with a boost of 0.25 gives 50.
        if (item->BoostType() == ShopItem::ItemType::Lifeboost)
            summary.life = item->Activated() ? playerStats.health * Props::SHOP_LIFEBOOST : 0.0f;
        else if (item->BoostType() == ShopItem::ItemType::Damageboost)
            summary.damage = item->Activated() ? playerStats.damage * Props::SHOP_DAMAGEBOOST : 0.0f;
    }
    // Resetting must follow the loop above, which reads the same flags. It clears every offer, not
    // just the two kinds summed.
    if (resetBoosts)
        for (const auto& item : shopItems)
            item->SetActivated(false);
    return summary;
}

void ShopManager::WriteToXml(SaveWriter& writer)
{
    WriteEntries(writer, GetWritableType(), shopItems, keptSave);
}

void ShopManager::ReadFromXml(SaveReader& reader)
{
    ReadEntries(reader, GetWritableType(), "ShopItem", shopItems, keptSave);
}

} // namespace qg
