// The gear-upgrade rows of the equipped armour set: no forge tab shows them,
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
#include "progression/forge/gear_item_slot.h"
#include "progression/forge/gold_bar.h"
#include "progression/sets/set_collection.h"
#include "progression/sets/set_collection_item.h"
#include "progression/sets/set_collection_manager.h"
#include "ui/button_handler.h"

namespace qg::test
{
namespace
{

using S = ScreenManager::Screens;

class GearRows : public ProgressionScreens
{
protected:
    void SetUp() override
    {
        ProgressionScreens::SetUp();
        Boot();
        GoTo(S::Forge);
        GameObject* list = world->CreateObject("GearList");
        GameObject* rows = world->CreateObject("Rows", &list->GetTransform());
        gear = list->AddComponent<GearSlotManager>();
        gear->container = rows;
        gear->itemSlotTemplate = "UI/Forge/GearItemSlot";
        Main::SetCollectionManager().currentSetIndex = 0;
    }
    std::vector<GearItemSlot*> Rows() const { return gear->Rows<GearItemSlot>(); }
    static bool Offered(const GearItemSlot& row) { return row.upgradeButton->GetGameObject()->ActiveSelf(); }
    static std::string Tinted(const Color& c, const std::string& value)
    {
        return "  [" + GeneralHelper::ColorToHex(c) + "]" + value + "[-]";
    }
    GearSlotManager* gear = nullptr;
};

// One row per upgradable piece of the equipped set (the helmet has no
// upgrade numbers), with the level's frame and colour and the upgrade's
// value in that colour; a value its kind shows as nothing (no speed at
// level 0) adds nothing.
TEST_F(GearRows, EachUpgradablePieceOfTheEquippedSetHasARow)
{
    Main::PlayerStats().money = 1000;
    gear->Init();
    Frames(1); // the rows take their buttons on their first frame
    const std::vector<GearItemSlot*> rows = Rows();
    const SetCollection* set = Main::SetCollectionManager().CurrentSet();
    ASSERT_EQ(rows.size(), set->UpgradableItems().size());
    struct Case
    {
        const char* type;
        int level;
        std::string description;
        const Color* colour;
    };
    const Case cases[] = {{"armor", 2, Tinted(Props::COLOR_SILVER, "30"), &Props::COLOR_SILVER},
                          {"weapon", 0, Tinted(Props::COLOR_BASIC, "5"), &Props::COLOR_BASIC},
                          {"boots", 0, "", &Props::COLOR_BASIC}};
    ASSERT_EQ(rows.size(), std::size(cases));
    rows[0]->item->level = 2;
    for (GearItemSlot* row : rows)
        row->UpdateSlot();
    for (size_t i = 0; i < rows.size(); ++i)
    {
        const Case& c = cases[i];
        SCOPED_TRACE(c.type);
        const GearItemSlot& row = *rows[i];
        ASSERT_NE(row.item, nullptr);
        EXPECT_EQ(row.item->type, c.type);
        EXPECT_EQ(row.nameLabel->Text(), row.item->name);
        EXPECT_EQ(row.icon->spriteName, "sets_grimbard_" + std::string(c.type));
        EXPECT_EQ(row.frame->spriteName, "gearFrame" + std::to_string(c.level));
        EXPECT_EQ(row.nameLabel->color, *c.colour);
        EXPECT_EQ(row.descriptionLabel->Text(), c.description);
        EXPECT_TRUE(Offered(row));
        EXPECT_EQ(row.priceLabel->Text(), std::to_string(row.item->UpgradePrice()));
    }
}

// A click pays the price, raises the level, redraws the list and the gold;
// the button is offered only while the price is affordable and below the top level.
TEST_F(GearRows, AnUpgradeIsPaidAndTheButtonFollowsTheGoldAndTheLevel)
{
    PlayerStats& stats = Main::PlayerStats();
    stats.money = 150;
    gear->Init();
    Frames(1);
    std::vector<GearItemSlot*> rows = Rows();
    ASSERT_EQ(rows.size(), 3u);
    GearItemSlot& weapon = *rows[1];
    weapon.upgradeButton->Press(0);
    EXPECT_EQ(stats.money, 50);
    EXPECT_EQ(weapon.item->level, 1);
    EXPECT_EQ(weapon.frame->spriteName, "gearFrame1");
    EXPECT_EQ(weapon.nameLabel->color, Props::COLOR_COPPER);
    EXPECT_EQ(weapon.descriptionLabel->Text(), Tinted(Props::COLOR_COPPER, "10"));
    GoldBar* bar = world->FindObjectOfType<GoldBar>();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->goldLabel->Text(), "50");
    for (GearItemSlot* row : rows)
        EXPECT_FALSE(Offered(*row)) << row->item->type << ": 50 gold buys no step";
    rows[0]->ClickedUpgrade(); // reached without the button
    EXPECT_EQ(stats.money, 50);
    EXPECT_EQ(rows[0]->item->level, 0);

    stats.money = 100000;
    weapon.item->level = 3;
    weapon.UpdateSlot();
    EXPECT_FALSE(Offered(weapon)) << "the top level";
    weapon.ClickedUpgrade();
    EXPECT_EQ(stats.money, 100000);
    EXPECT_EQ(weapon.item->level, 3);
    EXPECT_EQ(weapon.nameLabel->color, Props::COLOR_GOLD);
}

// Shown after the equipped set changed, the list is made anew for it;
// shown again without a change, it keeps its rows.
TEST_F(GearRows, TheListIsRebuiltWhenShownAfterTheEquippedSetChanged)
{
    SetCollectionManager& sets = Main::SetCollectionManager();
    ASSERT_GT(sets.SetCount(), 1);
    gear->Init();
    Frames(1);
    ASSERT_EQ(Rows().size(), 3u);
    GearItemSlot* first = Rows()[0];
    gear->Show(true);
    EXPECT_EQ(Rows()[0], first);

    sets.currentSetIndex = 1; // a set whose pieces have no upgrade numbers
    gear->Show(true);
    EXPECT_TRUE(Rows().empty());
    sets.currentSetIndex = 0;
    gear->Show(true);
    EXPECT_EQ(Rows().size(), 3u);
}

} // namespace
} // namespace qg::test
