// The gold shop's rows on a shop that is set up: the forge shows no shop tab,
// so a list is made in the forge scene for the test.

#include "integration/progression/progression_screens.h"

#include "core/data/props.h"
#include "core/helpers/general_helper.h"
#include "core/records/player_stats.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/widgets/ui_label.h"
#include "engine/ui/widgets/ui_sprite.h"
#include "progression/forge/forge_screen.h"
#include "progression/forge/shop_item_slot.h"
#include "progression/shop/shop_item.h"
#include "progression/shop/shop_manager.h"
#include "ui/button_handler.h"

namespace qg::test
{
namespace
{

using S = ScreenManager::Screens;

// Leaves the list unfilled after SetUp: each test first sets the gold and keys it needs, then
// calls shop->Init() and runs one frame. Row() finds nothing before that, and a button has nothing
// to press until the frame has passed.
class ShopRows : public ProgressionScreens
{
protected:
    void SetUp() override
    {
        ProgressionScreens::SetUp();
        Boot();
        GoTo(S::Forge);
        Main::ShopManager().InitShop();
        // The list is wired by hand: the container the rows belong in, the template they are made
        // from and the manager that holds the offers. All three must be set before a test calls
        // Init(), and InitShop() has run by then, so there are offers to show.
        GameObject* list = world->CreateObject("ShopList");
        GameObject* rows = world->CreateObject("Rows", &list->GetTransform());
        shop = list->AddComponent<ShopSlotManager>();
        shop->container = rows;
        shop->itemSlotTemplate = "UI/Forge/ShopItemSlot";
        shop->shopManager = &Main::ShopManager();
    }
    // Looks a row up by its offer's id, not by its place in the list, so the tests do not depend
    // on the order of the offers. Rows without an item are passed over. An unknown id gives null,
    // which a caller has to check before using the row.
    ShopItemSlot* Row(const std::string& id)
    {
        for (ShopItemSlot* row : shop->Rows<ShopItemSlot>())
            if (row->item && row->item->id == id)
                return row;
        return nullptr;
    }
    static bool Shown(const Ref<GameObject>& o) { return o && o->ActiveSelf(); }
    ShopSlotManager* shop = nullptr;
};

TEST_F(ShopRows, EachOfferHasARowWithItsNameValueAndPrice)
{
    // 5000 gold covers the dearest offer in the table below, 1000 for the key, so every listed row
    // must be open for buying. The 3 keys come back as the value expected in the key row's
    // description.
    Main::PlayerStats().money = 5000;
    Main::PlayerStats().keys = 3;
    shop->Init();
    Frames(1); // the rows take their buttons on their first frame
    ASSERT_EQ(shop->Rows<ShopItemSlot>().size(), Main::ShopManager().ShopItems().size());
    // A value stands in the description wrapped in colour markup: the gold colour's hex code in
    // brackets, the value, then "[-]" to end the colour. For the boosts the search text is thus
    // the code followed by "+15%[-]".
    const std::string gold = "[" + GeneralHelper::ColorToHex(Props::COLOR_GOLD) + "]";
    struct Case
    {
        const char* id;
        const char* value;
        int price;
    };
    const Case cases[] = {{"forgepoints", "1", 300},
                          {"skillpoints", "1", 500},
                          {"damageboost", "+15%", 100},
                          {"lifeboost", "+15%", 100},
                          {"key", "3", 1000}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.id);
        ShopItemSlot* row = Row(c.id);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->nameLabel->Text(), row->item->name);
        EXPECT_EQ(row->icon->spriteName, row->item->icon);
        EXPECT_EQ(row->priceLabel->Text(), std::to_string(c.price));
        // Only an offer whose raw description has the "{0}" placeholder shows a value. For one
        // without it, the value in the table goes unchecked.
        if (row->item->descr.find("{0}") != std::string::npos)
        {
            EXPECT_NE(row->descriptionLabel->Text().find(gold + c.value + "[-]"), std::string::npos)
                << row->descriptionLabel->Text();
        }
        EXPECT_TRUE(row->buyButton->IsEnabled());
        EXPECT_EQ(row->priceLabel->color, Props::COLOR_GOLDPRICE);
        EXPECT_TRUE(Shown(row->price));
        EXPECT_FALSE(Shown(row->boughtMarker));
    }
}

TEST_F(ShopRows, ABoughtBoostIsPaidMarkedAndNotOfferedAgain)
{
    // 150 gold pays for one boost at 100 and leaves 50, less than any price in the first test's
    // table, so a single purchase must close the other rows too.
    Main::PlayerStats().money = 150;
    shop->Init();
    Frames(1); // the rows take their buttons on their first frame
    ShopItemSlot* beer = Row("damageboost");
    ASSERT_NE(beer, nullptr);
    int bought = 0;
    // Counts only calls that hand over this very row, compared by address. The 1 expected below
    // therefore means one call with the right row; a call for another row would add 0.
    beer->OnBuy = [&](ShopItemSlot& row) { bought += &row == beer; };
    beer->buyButton->Press(0);
    EXPECT_EQ(Main::PlayerStats().money, 50);
    EXPECT_TRUE(beer->item->Activated());
    EXPECT_EQ(bought, 1);
    EXPECT_FALSE(beer->buyButton->IsEnabled());
    EXPECT_FALSE(Shown(beer->price));
    EXPECT_TRUE(Shown(beer->boughtMarker));
    // The other rows follow the gold left: 50 buys nothing.
    for (const char* id : {"lifeboost", "skillpoints", "key"})
    {
        SCOPED_TRACE(id);
        EXPECT_FALSE(Row(id)->buyButton->IsEnabled());
    }
    // A click that reaches a row without the gold takes nothing.
    ShopItemSlot* chicken = Row("lifeboost");
    // Calls the handler directly, since the row's button is already disabled. This checks that the
    // purchase itself compares price and gold and does not rely on the button alone.
    chicken->ClickedBuy();
    EXPECT_EQ(Main::PlayerStats().money, 50);
    EXPECT_FALSE(chicken->item->Activated());
}

TEST_F(ShopRows, TheKeyAndSkillPointOffersGiveWhatTheySell)
{
    PlayerStats& stats = Main::PlayerStats();
    // Exactly the price of both offers: 1000 for the key and 500 for the skill point. The 0 at the
    // end shows that each was charged once and in full.
    stats.money = 1500;
    stats.keys = 0;
    // Taken before the purchase, so the test holds for whatever number of points a booted game
    // starts with.
    const int points = stats.skillPoints;
    shop->Init();
    Frames(1); // the rows take their buttons on their first frame
    Row("key")->buyButton->Press(0);
    EXPECT_EQ(stats.keys, 1);
    EXPECT_NE(Row("key")->descriptionLabel->Text().find("1"), std::string::npos) << "the key count shown";
    Row("skillpoints")->buyButton->Press(0);
    EXPECT_EQ(stats.skillPoints, points + 1);
    EXPECT_EQ(stats.money, 0);
}

} // namespace
} // namespace qg::test
