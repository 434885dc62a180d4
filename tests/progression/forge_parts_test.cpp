#include "engine/assets/component_registry.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/widgets/ui_image_button.h"
#include "engine/ui/widgets/ui_sprite.h"
#include "progression/forge/forge_tech_tree.h"
#include "progression/forge/gear_item_upgrade.h"
#include "progression/forge/item_button.h"
#include "progression/levelmenu/level_button_old.h"
#include "progression/levelmenu/level_menu_components.h"
#include "progression/progression_components.h"

#include <gtest/gtest.h>

#include <memory>

namespace qg::test
{
namespace
{

// The arrows of trees of various shapes: the split's picture by the
// columns, each link drawn up to the column's length and lit up to the
// reached step.
TEST(ForgeTechTree, PicksEachArrowsPictureByTheColumnsAndTheReachedSteps)
{
    struct Case
    {
        const char* what;
        int leftNum, rightNum, leftIndex, rightIndex;
        std::array<const char*, ForgeTechTree::ARROWS> sprites;
    };
    const char* split = "techtreeArrowSplitJoin";
    const char* uneven = "techtreeArrowSplitJoin2";
    const char* linear = "techtreeArrowLinear";
    const char* lit = "techtreeArrowLinearAct";
    const Case cases[] = {
        {"empty", 0, 0, 0, 0, {"", "", "", "", "", "", ""}},
        {"even, nothing reached", 2, 2, 0, 0, {split, linear, "", "", linear, "", ""}},
        {"even, two left reached", 2, 2, 2, 0, {"techtreeArrowSplitJoinAct", lit, "", "", linear, "", ""}},
        {"uneven, one right reached",
         4,
         1,
         0,
         1,
         {"techtreeArrowSplitJoin2Act", linear, linear, linear, "", "", ""}},
        {"uneven, nothing reached", 1, 3, 0, 0, {uneven, "", "", "", linear, linear, ""}},
        {"left column only", 3, 0, 3, 0, {"techtreeArrowLinearAct", lit, lit, "", "", "", ""}},
        {"right column only, all reached", 0, 4, 0, 4, {"techtreeArrowLinearAct", "", "", "", lit, lit, lit}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        for (int a = 0; a < ForgeTechTree::ARROWS; ++a)
            EXPECT_EQ(ForgeTechTree::ArrowSprite(a, c.leftNum, c.rightNum, c.leftIndex, c.rightIndex),
                      c.sprites[size_t(a)])
                << "arrow " << a;
    }
}

class ForgePartsTest : public ::testing::Test
{
protected:
    UiSprite* Sprite(const char* name, GameObject* parent)
    {
        GameObject* o = world.CreateObject(name, &parent->GetTransform());
        auto* sprite = o->AddComponent<UiSprite>();
        sprite->spriteName = "old";
        return sprite;
    }
    World world;
};

// Arrows that are not drawn are switched off; drawn ones take their picture.
TEST_F(ForgePartsTest, InitTreeShowsTheDrawnArrowsOnly)
{
    GameObject* o = world.CreateObject("Tree");
    auto* tree = o->AddComponent<ForgeTechTree>();
    for (int a = 0; a < ForgeTechTree::ARROWS; ++a)
        tree->arrows.emplace_back(Sprite("Arrow", o));
    tree->InitTree(2, 1, 1, 0);
    EXPECT_EQ(tree->arrows[0]->spriteName, "techtreeArrowSplitJoin2Act");
    EXPECT_EQ(tree->arrows[1]->spriteName, "techtreeArrowLinear");
    EXPECT_TRUE(tree->arrows[1]->GetGameObject()->ActiveSelf());
    for (int a : {2, 3, 4, 5, 6})
        EXPECT_FALSE(tree->arrows[size_t(a)]->GetGameObject()->ActiveSelf()) << "arrow " << a;
    tree->InitTree(2, 2, 0, 0);
    EXPECT_TRUE(tree->arrows[4]->GetGameObject()->ActiveSelf()) << "shown again";
}

// The token shows the level; its button offers the next step's metal and
// is gone at the top level; a click selects the token.
TEST_F(ForgePartsTest, AGearTokenShowsItsLevelAndTheNextStep)
{
    GameObject* o = world.CreateObject("Token");
    auto* token = o->AddComponent<GearItemUpgrade>();
    token->token.Reset(Sprite("Token", o));
    GameObject* b = world.CreateObject("Button", &o->GetTransform());
    auto* image = b->AddComponent<UiImageButton>();
    image->target.Reset(Sprite("Face", b));
    token->upgradeButton.Reset(b->AddComponent<ButtonHandler>());
    world.Step(1.0f / 30.0f);
    int selected = 0;
    token->OnSelect = [&](GearItemUpgrade& t) { selected += &t == token; };
    struct Case
    {
        int level;
        const char* token;
        const char* button; // empty: no button
    };
    for (Case c : {Case{0, "forgedToken0", "upgradeBtnCopper"}, Case{1, "forgedToken1", "upgradeBtnSilver"},
                   Case{2, "forgedToken2", "upgradeBtnGold"}, Case{3, "forgedToken3", ""}})
    {
        SCOPED_TRACE(c.level);
        token->SetLevel(c.level);
        EXPECT_EQ(token->token->spriteName, c.token);
        EXPECT_EQ(b->ActiveSelf(), *c.button != '\0');
        if (*c.button)
        {
            EXPECT_EQ(image->target->spriteName, c.button);
            EXPECT_EQ(image->normalSprite, c.button);
        }
    }
    token->SetLevel(1);
    token->upgradeButton->Press(0);
    EXPECT_EQ(selected, 1);
}

// The level menu's earlier button kind is a button under its own name: a
// file names it and sets the fields every button has.
TEST(LevelButtonOld, IsAButtonThatFilesCanName)
{
    ComponentRegistry registry;
    RegisterLevelMenuComponents(registry);
    std::unique_ptr<Component> made = registry.Create("LevelButtonOld");
    ASSERT_NE(made, nullptr);
    auto* button = dynamic_cast<ButtonHandler*>(made.get());
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(registry.SetValue(*made, "LevelButtonOld", "alwaysSelectable", "false"));
    EXPECT_TRUE(registry.SetValue(*made, "LevelButtonOld", "clickSound", "GUI_SHOP_BUY"));
    EXPECT_FALSE(button->alwaysSelectable);
    EXPECT_EQ(button->clickSound, SoundEffectClip::GUI_SHOP_BUY);
}

// A file sets an item button's id through its accessor; text that is not a
// whole number is refused and leaves the id.
TEST(ItemButton, AFileSetsItsId)
{
    ComponentRegistry registry;
    RegisterProgressionComponents(registry);
    std::unique_ptr<Component> made = registry.Create("ItemButton");
    auto* button = dynamic_cast<ItemButton*>(made.get());
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(registry.SetValue(*made, "ItemButton", "id", "-7"));
    EXPECT_EQ(button->Id(), -7);
    for (const char* bad : {"", "7x", "seven"})
        EXPECT_FALSE(registry.SetValue(*made, "ItemButton", "id", bad)) << bad;
    EXPECT_EQ(button->Id(), -7);
}

} // namespace
} // namespace qg::test
