/*
 * Follows shop offers from an empty shop through buying to the boosts a level start receives.
 * InitShop fills the list, Buy acts on an offer, and CreateBoostSummary adds up the bought boosts;
 * its flag decides whether they are used up. The shop's own record is written and read here
 * directly, since the save game does not list it.
 */
#include "progression_fixture.h"

namespace qg::test
{
namespace
{

// Returns the shop's own item by reference, so a Buy through it changes the shop. An unknown id
// throws, which fails the test at once instead of handing back a null. InitShop has to run first,
// because an empty shop throws for any id.
ShopItem& Offer(ShopManager& shop, const std::string& id)
{
    for (const auto& item : shop.ShopItems())
        if (item->id == id)
            return *item;
    throw std::runtime_error("no offer " + id);
}

TEST_F(ProgressionTest, EmptyShopBoostsNothing)
{
    Progression p;
    EXPECT_TRUE(p.shop.ShopItems().empty());
    BoostSummary boosts = p.shop.CreateBoostSummary(true);
    EXPECT_FLOAT_EQ(boosts.damage, 0.0f);
    EXPECT_FLOAT_EQ(boosts.life, 0.0f);
    // Not among the saved records.
    for (const Writable* record : p.saveGame.SavingObjects())
        EXPECT_NE(record->GetWritableType(), "ShopManager");
}

TEST_F(ProgressionTest, OffersOfTheShop)
{
    Progression p;
    p.shop.InitShop();
    std::vector<std::string> ids;
    for (const auto& item : p.shop.ShopItems())
        ids.push_back(item->id);
    EXPECT_EQ(ids,
              (std::vector<std::string>{"forgepoints", "skillpoints", "damageboost", "lifeboost", "key"}));
    EXPECT_EQ(Offer(p.shop, "damageboost").value, "+15%");
    EXPECT_EQ(Offer(p.shop, "lifeboost").price, 100);
    EXPECT_EQ(Offer(p.shop, "lifeboost").sound, SoundEffectClip::GUI_SHOP_CHICKEN);
    EXPECT_EQ(Offer(p.shop, "skillpoints").price, 500);

    ShopItem& key = Offer(p.shop, "key");
    EXPECT_EQ(key.ValueStr(), "0");
    // The key's value text is a count of purchases, so it goes from "0" to "2", unlike the boost's
    // fixed "+15%".
    key.Buy();
    key.Buy();
    EXPECT_EQ(key.ValueStr(), "2");
    Offer(p.shop, "skillpoints").Buy();
    EXPECT_EQ(p.playerStats.skillPoints, 1);
    LogCapture log;
    Offer(p.shop, "forgepoints").Buy();
    EXPECT_TRUE(log.Contains(LogLevel::Message, "Nothing happens on type: Forgepoints"));

    // A bought boost lasts for the next level the hero starts.
    Offer(p.shop, "damageboost").Buy();
    // Passing false only looks: the damage boost is still there for the next summary. Passing true
    // uses the boosts up, which is why a second call with true finds both at zero.
    BoostSummary window = p.shop.CreateBoostSummary(false);
    EXPECT_FLOAT_EQ(window.damage, 7.5f);
    EXPECT_FLOAT_EQ(window.life, 0.0f);
    Offer(p.shop, "lifeboost").Buy();
    BoostSummary level = p.shop.CreateBoostSummary(true);
    EXPECT_FLOAT_EQ(level.damage, 7.5f);
    EXPECT_FLOAT_EQ(level.life, 75.0f);
    BoostSummary next = p.shop.CreateBoostSummary(true);
    EXPECT_FLOAT_EQ(next.damage + next.life, 0.0f);
}

TEST_F(ProgressionTest, ShopElementRoundTrip)
{
    Progression p;
    p.shop.InitShop();
    Offer(p.shop, "lifeboost").Buy();
    const std::string text = RecordText(p.shop);
    EXPECT_NE(text.find("<ShopItem id=\"lifeboost\" activated=\"true\" />"), std::string::npos);
    Progression q;
    // Offers must exist before the record is read, since the read matches elements to them by
    // position and id.
    q.shop.InitShop();
    LogCapture log;
    // The renamed element is the first one. Its error must neither fail the read nor stop the
    // later lifeboost element from being applied.
    ASSERT_TRUE(ReadRecord(q.shop, Edit(text, "id=\"forgepoints\"", "id=\"beer\"")));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Can't match shopItem Id beer"));
    EXPECT_TRUE(Offer(q.shop, "lifeboost").Activated());
    EXPECT_FALSE(Offer(q.shop, "damageboost").Activated());
}

} // namespace
} // namespace qg::test
