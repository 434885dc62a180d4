#pragma once

#include "core/records/writable.h"
#include "progression/shop/shop_item.h"
#include "units/services/progression_services.h"

#include <memory>
#include <vector>

namespace qg
{

class PlayerStats;
class XpathHelper;

// The gold shop's offers and the boosts bought. Not saved, and the offers
// are only made by InitShop, which the game does not call.
class ShopManager : public Writable, public HeroBoosts
{
public:
    ShopManager(XpathHelper& xpath, PlayerStats& playerStats);

    void InitShop();
    // The activated boosts; with resetBoosts they are used up afterwards.
    BoostSummary CreateBoostSummary(bool resetBoosts) override;
    const std::vector<std::unique_ptr<ShopItem>>& ShopItems() const { return shopItems; }

    void WriteToXml(SaveWriter& writer) override;
    void ReadFromXml(SaveReader& reader) override;
    std::string GetWritableType() const override { return "ShopManager"; }

private:
    XpathHelper& xpath;
    PlayerStats& playerStats;
    std::vector<std::unique_ptr<ShopItem>> shopItems;
    // The saved list, kept while the game data lists none.
    std::string keptSave;
};

} // namespace qg
