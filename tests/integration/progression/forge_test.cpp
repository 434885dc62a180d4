/*
 * Drives the forge screen of a booted game through its tabs, rows and buttons, and compares what
 * the rows draw with the records behind them. A typical test boots, puts money, points, weapons,
 * skills or sets into the state it needs, and then enters the forge, so that the rows are first
 * drawn from that state. Changes made to the records after entering reach the rows through a
 * click's own redraw or an explicit UpdatePanel call. Some tests press real buttons, while others
 * call the click handlers directly to reach cases that a button does not offer.
 */
#include "integration/progression/progression_screens.h"

#include "core/data/props.h"
#include "core/records/character_attribute.h"
#include "core/records/character_stats_manager.h"
#include "core/records/player_stats.h"
#include "engine/ui/widgets/ui_draggable_panel.h"
#include "engine/ui/widgets/ui_label.h"
#include "engine/ui/base/ui_panel.h"
#include "engine/ui/widgets/ui_sprite.h"
#include "progression/forge/character_attribute_slot.h"
#include "progression/forge/forge_screen.h"
#include "progression/forge/gold_bar.h"
#include "progression/forge/set_item_slot.h"
#include "progression/forge/skill_item_slot.h"
#include "progression/forge/weapon_item_slot.h"
#include "progression/sets/set_collection.h"
#include "progression/sets/set_collection_manager.h"
#include "progression/skills/skill.h"
#include "progression/skills/skill_manager.h"
#include "progression/weapons/weapon.h"
#include "progression/weapons/weapon_manager.h"
#include "ui/exclamation.h"
#include "ui/main_menu.h"
#include "ui/stats_win.h"

namespace qg::test
{
namespace
{

using S = ScreenManager::Screens;
using Panel = ForgeScreen::PanelState;
// Widget colour expected of weapons the player does not own yet, such as heavymace and bloodaxe in
// the table of weapon rows.
const Color GREY06{0.6f, 0.6f, 0.6f, 1.0f};
// Expected colour of a negative bonus in an attribute row. Prices and requirement texts are
// compared with Props::COLOR_RED instead, so the two constants are not interchangeable here.
const Color RED{1.0f, 0.0f, 0.0f, 1.0f};

// The forge of a booted game, entered from the main menu.
class Forge : public ProgressionScreens
{
protected:
    // Needs a booted game, and stores the screen in forge, which the row helpers below read. The
    // checks are EXPECT because ASSERT macros need a function returning void; a missing screen
    // therefore comes back as null.
    ForgeScreen* Enter()
    {
        GoTo(S::Forge);
        EXPECT_EQ(world->ActiveScene(), "Forge");
        forge = Find<ForgeScreen>();
        EXPECT_NE(forge, nullptr);
        return forge;
    }
    // Picks a row by its position in the list. An index past the last row gives null, so that a
    // test can stop on ASSERT_NE rather than read beyond the vector.
    template <class Row> Row* RowOf(ItemSlotManager& list, int index)
    {
        std::vector<Row*> rows = list.Rows<Row>();
        return index < int(rows.size()) ? rows[size_t(index)] : nullptr;
    }
    // Finds a row by the weapon's type id, not by position, so the tests do not depend on the
    // order of the list. Rows without an item are skipped, and an unknown id gives null.
    WeaponItemSlot* WeaponRow(const std::string& id)
    {
        for (WeaponItemSlot* row : forge->weaponPanel->Rows<WeaponItemSlot>())
            if (row->item && row->item->Type() == id)
                return row;
        return nullptr;
    }
    // The same search for skills, by Skill::Id. It also finds skills that are not yet discovered,
    // because their rows still hold the skill.
    SkillItemSlot* SkillRow(const std::string& id)
    {
        for (SkillItemSlot* row : forge->skillsPanel->Rows<SkillItemSlot>())
            if (row->skill && row->skill->Id() == id)
                return row;
        return nullptr;
    }
    // True when the object and its ancestors are switched on, which is what a player could see. A
    // null component counts as inactive.
    static bool Active(const Component* c) { return c && c->GetGameObject()->ActiveInHierarchy(); }
    // Reads the flag of the parent object alone. The upgrade button and the price of a row are
    // hidden through their parents, so their own flags would not tell whether they are offered.
    // The component must have a parent.
    static bool ParentActive(const Component* c)
    {
        return c && c->GetTransform()->Parent()->GetGameObject()->ActiveSelf();
    }
    // Reads the caption from the label below the button; the button must have one.
    static std::string Text(const Ref<ButtonHandler>& b)
    {
        return b->GetGameObject()->GetComponentInChildren<UiLabel>(true)->Text();
    }

    // Set by Enter. WeaponRow and SkillRow need it, so they cannot be used before the forge is
    // entered.
    ForgeScreen* forge = nullptr;
};

// The exit button's caption and its target both depend on the screen the forge was reached from,
// and Escape must behave like the button. Each of the four cases boots again, since the previous
// one has left the forge.
TEST_F(Forge, ExitSavesAndLeadsBackTheWayItCame)
{
    struct Case
    {
        const char* name;
        bool fromStatistic;
        bool escape;
        const char* label;
        S leadsTo;
    };
    const Case cases[] = {
        {"from the main menu", false, false, "Back", S::MainMenu},
        {"from the main menu, Escape", false, true, "Back", S::MainMenu},
        {"from the statistic", true, false, "Continue", S::LevelMenu},
        {"from the statistic, Escape", true, true, "Continue", S::LevelMenu},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Boot();
        // Without this detour the forge is entered straight from the main menu. Coming from the
        // statistic, the exit reads Continue and goes on to the level menu.
        if (c.fromStatistic)
        {
            GoTo(S::Story);
            GoTo(S::Statistic);
        }
        Enter();
        EXPECT_EQ(Text(forge->exitButton), c.label);
        EXPECT_EQ(Text(forge->characterTab), "Character");
        EXPECT_EQ(Text(forge->setsTab), "Armour sets");
        // The gold is changed after entering, so finding 4321 in the save shows that it was
        // written on the way out and not before.
        Main::PlayerStats().money = 4321;
        if (c.escape)
            TapKey(Key::Escape);
        else
            Tap(*forge->exitButton);
        // Read before the thirty frames that are given to the change of screen, because the save
        // must not depend on the next screen having loaded.
        EXPECT_EQ(Saved("PlayerStats", "gold"), "4321") << "saved before leaving";
        Frames(30);
        EXPECT_EQ(Main::ScreenManager().CurrentScreen(), c.leadsTo);
    }
}

TEST_F(Forge, TabsShowTheirListScrolledToTheTop)
{
    Boot();
    Enter();
    EXPECT_EQ(forge->currentPanel, Panel::CHARACTER);
    // Looks at the container that holds a list's rows, because that is the object the tabs switch
    // on and off.
    auto shown = [&](ItemSlotManager& list) { return list.ItemContainer->GetGameObject()->ActiveSelf(); };
    EXPECT_TRUE(shown(*forge->characterPanel));
    EXPECT_FALSE(shown(*forge->weaponPanel));
    EXPECT_EQ(forge->characterTab->Target()->spriteName, "button_pressed");
    EXPECT_EQ(forge->weaponsTab->Target()->spriteName, "button_dark");

    Tap(*forge->weaponsTab);
    EXPECT_EQ(forge->currentPanel, Panel::WEAPONS);
    EXPECT_TRUE(shown(*forge->weaponPanel));
    EXPECT_FALSE(shown(*forge->characterPanel));
    EXPECT_EQ(forge->weaponsTab->Target()->spriteName, "button_pressed");
    EXPECT_EQ(forge->characterTab->Target()->spriteName, "button_dark");

    // Scrolled away, the list comes back at the top when shown again.
    GameObject* view = forge->weaponPanel->draggablePanel->GetGameObject();
    // Moves the view by hand. Going to another tab and back must undo the 200 units; the forty
    // frames leave time for the list to settle, hence the small tolerance.
    forge->weaponPanel->draggablePanel->MoveRelative(Vec3(0.0f, 200.0f, 0.0f));
    Tap(*forge->setsTab);
    Tap(*forge->weaponsTab);
    Frames(40);
    EXPECT_NEAR(view->GetTransform().LocalPosition().y, 0.0f, 0.05f);

    // The current tab again changes nothing.
    forge->weaponPanel->draggablePanel->MoveRelative(Vec3(0.0f, 100.0f, 0.0f));
    float scrolled = view->GetTransform().LocalPosition().y;
    // Calls the handler for the tab that is already current. The position must stay exactly as it
    // was, so this comparison has no tolerance, unlike the one after a real change of tab.
    forge->ClickedWeapons();
    Frames(5);
    EXPECT_EQ(view->GetTransform().LocalPosition().y, scrolled);
}

// One visit traced by its numbers: 3000 gold less 2000 for the mace leaves 1000, and its first
// upgrade at 300 leaves 700. One of two skill points goes into damage. The save must then hold
// exactly these results.
TEST_F(Forge, ScriptedVisitBuysUpgradesAndEquipsThenSaves)
{
    Boot();
    PlayerStats& stats = Main::PlayerStats();
    stats.money = 3000;
    stats.skillPoints = 2;
    // Enough experience to lift the level requirement from the mace, which would otherwise disable
    // its buy button whatever the gold.
    Main::CharacterStatsManager().Level().SetExperience(100000);
    Enter();

    CharacterAttributeSlot* damage = RowOf<CharacterAttributeSlot>(*forge->characterPanel, 0);
    ASSERT_NE(damage, nullptr);
    ASSERT_TRUE(Active(damage->upgradeButton.Get()));
    Tap(*damage->upgradeButton);
    EXPECT_EQ(stats.skillPoints, 1);
    EXPECT_EQ(damage->progressLabel->Text(), "1/40");
    EXPECT_EQ(forge->goldBar->skillPointsLabel->Text(), "1");

    Tap(*forge->weaponsTab);
    Frames(20);
    WeaponItemSlot* mace = WeaponRow("heavymace");
    WeaponItemSlot* hammer = WeaponRow("hammer");
    ASSERT_NE(mace, nullptr);
    ASSERT_NE(hammer, nullptr);
    // The same button first buys the weapon and later upgrades it: this tap unlocks and equips the
    // mace, the next one raises its level from 0 to 1.
    Tap(*mace->upgradeButton);
    EXPECT_TRUE(mace->item->unlocked);
    EXPECT_EQ(Main::WeaponManager().CurrentWeapon(), mace->item) << "bought means equipped";
    EXPECT_EQ(stats.money, 1000);
    EXPECT_EQ(forge->goldBar->goldLabel->Text(), "1000");
    EXPECT_TRUE(Active(hammer->equipButton.Get())) << "the other owned weapon offers its equip button";
    Tap(*mace->upgradeButton);
    EXPECT_EQ(mace->item->level, 1);
    EXPECT_EQ(stats.money, 700);
    // Equipping is free, so the 700 gold must still be there when the save is read. The hammer
    // becomes current again, which the save records as index 0.
    Tap(*hammer->equipButton);
    EXPECT_EQ(Main::WeaponManager().CurrentWeapon(), hammer->item);

    Tap(*forge->exitButton);
    EXPECT_EQ(Saved("PlayerStats", "gold"), "700");
    EXPECT_EQ(Saved("PlayerStats", "skillPoints"), "1");
    EXPECT_EQ(Saved("WeaponManager", "currentWeapon"), "0");
    EXPECT_EQ(Saved("Weapon id=\"heavymace\"", "level"), "1");
    EXPECT_EQ(Saved("Weapon id=\"heavymace\"", "unlocked"), "true");
    EXPECT_EQ(Saved("CharacterAttribute id=\"damage\"", "spentPoints"), "1");
}

// Draws one row for each combination of owned, equipped, available and upgradable that matters to
// the display, and compares it with a table. The state is set up before Enter, so that the first
// drawing already shows it.
TEST_F(Forge, WeaponRowsByState)
{
    Boot();
    WeaponManager& weapons = Main::WeaponManager();
    Main::PlayerStats().money = 5000;
    // With no experience the bloodaxe stays below its required level 9. The mace is made available
    // by hand instead, which gives one weapon that can be bought and one that cannot.
    Main::CharacterStatsManager().Level().SetExperience(0);
    weapons.GetWeapon("heavymace")->available = true;
    weapons.GetWeapon("bloodhammer")->unlocked = true;
    weapons.GetWeapon("bloodhammer")->available = true;
    weapons.GetWeapon("bonebreaker")->available = true;
    weapons.GetWeapon("goldencepter")->unlocked = true;
    weapons.GetWeapon("bonebreaker")->unlocked = true;
    Enter();
    Tap(*forge->weaponsTab);

    // The last group of columns, from enabled to priceColor, is read only for rows that show an
    // upgrade button. The attributesX column is checked for every row.
    struct Case
    {
        const char* id;
        const char* frame;
        const char* widget;
        Color icon;
        Color look;
        bool equip;
        bool upgradeShown;
        bool enabled;
        const char* buttonIcon;
        const char* price;
        Color priceColor;
        float attributesX;
    };
    const Color gold = Props::COLOR_GOLDPRICE;
    const Color red = Props::COLOR_RED;
    // Icon colour of a weapon that is owned but not equipped; the equipped one is drawn in plain
    // white and one not owned in the dark grey below.
    const Color tint{0.85f, 0.8f, 0.85f, 1.0f};
    const Color dark{0.4f, 0.4f, 0.4f, 1.0f};
    const Color white = Color::White();
    // clang-format off
    const Case cases[] = {
        // id, frame, widget, icon, look, equip, upgrade shown, enabled, button icon, price, its colour, bonuses x
        {"hammer", "iconframeEquipped", "widgetEquipped", white, white, false, true, true, "buttonicon_upgrade", "200", gold, 28.0f},
        {"bloodhammer", "iconframe", "widget", tint, white, true, true, true, "buttonicon_upgrade", "400", gold, 28.0f},
        {"heavymace", "iconframe", "widget", dark, GREY06, false, true, true, "buttonicon_buy", "2000", gold, -70.0f},
        {"bloodaxe", "iconframe", "widget", dark, GREY06, false, true, false, "buttonicon_buy", "4000", red, -70.0f},
        {"bonebreaker", "iconframe", "widget", tint, white, true, true, true, "buttonicon_upgrade", "100", gold, 28.0f},
        {"goldencepter", "iconframe", "widget", tint, white, true, false, false, "", "", gold, -70.0f},
    };
    // clang-format on
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.id);
        WeaponItemSlot* row = WeaponRow(c.id);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->iconHolder->spriteName, c.frame);
        EXPECT_EQ(row->widget->spriteName, c.widget);
        EXPECT_EQ(row->icon->color, c.icon);
        EXPECT_EQ(row->widget->color, c.look);
        EXPECT_EQ(row->equipButton->GetGameObject()->ActiveSelf(), c.equip);
        EXPECT_EQ(ParentActive(row->upgradeButton.Get()), c.upgradeShown);
        EXPECT_EQ(row->priceTag->ActiveSelf(), c.upgradeShown);
        // The bonuses stand at 28 when an owned weapon can still be upgraded and at -70 otherwise.
        // The mace (not owned) and goldencepter (owned, nothing left to upgrade) therefore share
        // the second position.
        EXPECT_EQ(row->attributeStatsContainer->GetTransform().LocalPosition().x, c.attributesX);
        // A row without an upgrade, here goldencepter, has no button or price worth comparing, so
        // its placeholder columns are skipped.
        if (!c.upgradeShown)
            continue;
        EXPECT_EQ(row->upgradeButton->IsEnabled(), c.enabled);
        EXPECT_EQ(row->upgradeSprite->spriteName, c.buttonIcon);
        EXPECT_EQ(row->priceLabel->Text(), c.price);
        // Red does not simply mean too little gold: the bloodaxe costs 4000 and the player has
        // 5000, yet its price is red because the weapon is not available at this level.
        EXPECT_EQ(row->priceLabel->color, c.priceColor);
    }
    WeaponItemSlot* axe = WeaponRow("bloodaxe");
    EXPECT_EQ(axe->descriptionLabel->Text(), "Available at level 9");
    EXPECT_EQ(axe->descriptionLabel->color, Props::COLOR_RED);
    // A row lists the weapon's bonuses and hides the lines it does not need.
    EXPECT_TRUE(axe->attributeStats[1]->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(axe->attributeStats[2]->GetGameObject()->ActiveSelf());
    // The sign and the number are held by two labels, so they are joined before the comparison
    // with -5.
    EXPECT_EQ(axe->attributeStats[1]->labelMod->Text() + axe->attributeStats[1]->label->Text(), "-5");
}

// Calls the handlers in states where the row would show no button or a disabled one. A refusal
// must leave both sides alone: the gold or points are not taken, and the level does not rise.
TEST_F(Forge, HandlersRefuseWhatTheButtonsWouldNotOffer)
{
    Boot();
    PlayerStats& stats = Main::PlayerStats();
    stats.money = 2500;
    Main::CharacterStatsManager().Level().SetExperience(100000);
    Enter();
    Tap(*forge->weaponsTab);
    WeaponItemSlot* mace = WeaponRow("heavymace");
    ASSERT_TRUE(mace->upgradeButton->IsEnabled());
    // The gold went elsewhere after the row was drawn: the still enabled
    // button must not take the player below 0.
    stats.money = 1500;
    // The mace costs 2000. It was affordable with 2500 when the row was drawn, but 1500 is too
    // little now, so the handler has to check the gold again rather than rely on the button's
    // state.
    mace->ClickedUpgrade();
    EXPECT_EQ(stats.money, 1500);
    EXPECT_FALSE(mace->item->unlocked);
    // The same refusal through the button itself, which was enabled when last drawn and so may
    // still pass the click on.
    mace->upgradeButton->Press(0);
    EXPECT_EQ(stats.money, 1500);

    // At the last level nothing more is sold, whoever presses.
    Weapon* cepter = Main::WeaponManager().GetWeapon("goldencepter");
    // This weapon has no upgrades, so its last level is already 0. Unlocking matters: otherwise
    // the click would be an attempt to buy it rather than to upgrade it.
    cepter->unlocked = true;
    ItemSlotManager::UpdatePanel(*forge->weaponPanel);
    stats.money = 100000;
    WeaponRow("goldencepter")->ClickedUpgrade();
    EXPECT_EQ(stats.money, 100000);
    EXPECT_EQ(cepter->level, 0);

    Skill* fire = Main::SkillManager().GetSkill("fire_effect");
    fire->Discover(true);
    // Rank 3 is the highest, as the vampire_effect check in the skill row test shows. With 100000
    // gold at hand, the rank is what must stop the sale.
    fire->upgradeLevel = 3;
    ItemSlotManager::UpdatePanel(*forge->skillsPanel);
    SkillRow("fire_effect")->ClickedUpgrade();
    EXPECT_EQ(fire->upgradeLevel, 3);
    EXPECT_EQ(stats.money, 100000);

    CharacterAttribute& health = *Main::CharacterStatsManager().Attributes()[1];
    // Raises the attribute on the record itself, which spends no skill points, until the cap is
    // reached. The five points given afterwards must then remain unspent.
    while (health.SpentPoints() < health.MaxSpentPoints())
        health.Upgrade();
    stats.skillPoints = 5;
    RowOf<CharacterAttributeSlot>(*forge->characterPanel, 1)->ClickedUpgrade();
    EXPECT_EQ(health.SpentPoints(), health.MaxSpentPoints());
    EXPECT_EQ(stats.skillPoints, 5);
}

// Covers a skill that is equipped, one that is usable but not equipped, one that is known but
// still has a requirement, and one not discovered at all.
TEST_F(Forge, SkillRowsByState)
{
    Boot();
    SkillManager& skills = Main::SkillManager();
    Main::PlayerStats().money = 5000;
    skills.GetSkill("fire_effect")->Discover(true);
    skills.GetSkill("ice_effect")->Discover(true);
    // Passing false leaves the skill known but not yet usable: its row shows a dark icon, a
    // disabled button and the requirement. A skill without any Discover call, such as fire_strike,
    // hides its name as well.
    skills.GetSkill("ice_strike")->Discover(false);
    skills.GetSkill("vampire_effect")->Discover(true);
    skills.GetSkill("vampire_effect")->upgradeLevel = 2;
    // Index 0 is fire_effect, which is why its row in the table has a white icon and no equip
    // button while ice_effect offers one.
    skills.EquipSkill(0);
    Enter();
    Tap(*forge->skillsTab);

    struct Case
    {
        const char* id;
        Color icon;
        bool equip;
        bool offered;
        bool enabled;
        const char* requirement;
        Color priceColor;
    };
    const Case cases[] = {
        {"fire_effect", Color::White(), false, true, true, "", Props::COLOR_GOLDPRICE},
        {"ice_effect", {0.85f, 0.85f, 0.85f, 1.0f}, true, true, true, "", Props::COLOR_GOLDPRICE},
        {"ice_strike", {0.25f, 0.25f, 0.25f, 1.0f}, false, true, false, "Requires ", Props::COLOR_RED},
        {"fire_strike", Color::White(), false, false, false, "", Props::COLOR_RED},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.id);
        SkillItemSlot* row = SkillRow(c.id);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->icon->color, c.icon);
        EXPECT_EQ(row->equipButton->GetGameObject()->ActiveSelf(), c.equip);
        EXPECT_EQ(ParentActive(row->upgradeButton.Get()), c.offered);
        EXPECT_EQ(ParentActive(row->priceLabel.Get()), c.offered);
        // Searching backwards from position 0 can match at the very start alone, so a result of 0
        // means that the text begins with the expected words. What follows them is left open.
        EXPECT_EQ(row->requirementsLabel->Text().rfind(c.requirement, 0), 0u)
            << row->requirementsLabel->Text();
        // An undiscovered skill offers nothing, so its button state and price colour are not
        // compared.
        if (!c.offered)
            continue;
        EXPECT_EQ(row->upgradeButton->IsEnabled(), c.enabled);
        EXPECT_EQ(row->priceLabel->color, c.priceColor);
    }
    EXPECT_EQ(SkillRow("fire_strike")->icon->spriteName, "notYetDiscovered");
    EXPECT_EQ(SkillRow("fire_strike")->nameLabel->Text(), "Not yet discovered");
    EXPECT_NE(SkillRow("ice_strike")->requirementsLabel->Text().find("II"), std::string::npos);

    // Rank 2 to 3: the button and the price leave the row.
    SkillItemSlot* vampire = SkillRow("vampire_effect");
    ASSERT_TRUE(vampire->upgradeButton->IsEnabled());
    // The last step costs 500 of the 5000 gold, leaving 4500. The press must also redraw the row,
    // since no UpdatePanel call follows.
    vampire->upgradeButton->Press(0);
    EXPECT_EQ(skills.GetSkill("vampire_effect")->upgradeLevel, 3);
    EXPECT_FALSE(ParentActive(vampire->upgradeButton.Get()));
    EXPECT_FALSE(ParentActive(vampire->priceLabel.Get()));
    EXPECT_EQ(Main::PlayerStats().money, 4500);
}

// Uses three kinds of set: one with two of its four pieces, one complete, and one with no piece
// found. Pieces are unlocked before Enter so that the rows are drawn with them.
TEST_F(Forge, SetRowsByState)
{
    Boot();
    SetCollectionManager& sets = Main::SetCollectionManager();
    SetCollection* desert = sets.GetSet(1);
    SetCollection* templer = sets.GetSet(2);
    desert->setItems[0]->unlocked = true;
    desert->setItems[2]->unlocked = true;
    for (const auto& piece : templer->setItems)
        piece->unlocked = true;
    Enter();
    Tap(*forge->setsTab);
    std::vector<SetItemSlot*> rows = forge->setsPanel->Rows<SetItemSlot>();
    // Every set has a row, including those not yet discovered. Row numbers can therefore be used
    // as set indices below: rows[1] is the set from GetSet(1).
    ASSERT_EQ(rows.size(), size_t(sets.SetCount()));

    SetItemSlot* half = rows[1];
    EXPECT_EQ(half->descrLabel->Text(), "Collect 2 more pieces");
    EXPECT_EQ(half->descrLabel->color, Props::COLOR_RED);
    EXPECT_FALSE(half->equipButton->GetGameObject()->ActiveSelf());
    // Follows from unlocking pieces 0 and 2 above. Two of four are missing, which gives the text
    // about 2 more pieces.
    const bool collected[] = {true, false, true, false};
    for (size_t i = 0; i < 4; ++i)
    {
        SetPart& part = *half->setParts[i];
        EXPECT_TRUE(part.GetGameObject()->ActiveSelf());
        // Missing pieces stay visible but dark and faint. The parentheses around the Color are
        // needed because the commas within its braces would otherwise split the macro's arguments.
        EXPECT_EQ(part.icon->color, collected[i] ? Color::White() : (Color{0.2f, 0.2f, 0.2f, 0.3f})) << i;
    }
    SetItemSlot* hidden = rows[3];
    EXPECT_EQ(hidden->nameLabel->Text(), "Not yet discovered");
    EXPECT_FALSE(hidden->setParts[0]->GetGameObject()->ActiveSelf());

    SetItemSlot* complete = rows[2];
    EXPECT_TRUE(complete->equipButton->GetGameObject()->ActiveSelf());
    EXPECT_EQ(complete->iconHolder->spriteName, "iconframe");
    // Equipping redraws the other rows too: the set worn before, in row 0, has to offer its button
    // again while this one withdraws its own.
    complete->equipButton->Press(0);
    EXPECT_EQ(sets.currentSetIndex, 2);
    EXPECT_EQ(complete->iconHolder->spriteName, "iconframeEquipped");
    EXPECT_FALSE(complete->equipButton->isEnabled);
    EXPECT_FALSE(complete->equipButton->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(rows[0]->equipButton->GetGameObject()->ActiveSelf()) << "the set worn before";
}

// An attribute row shows the equipped weapon's bonus with the weapon's name, and offers its button
// only with a point to spend and room below the cap. Equipping the axe before Enter lets the first
// drawing include its +10 and -5.
TEST_F(Forge, AttributeRowsOfferPointsAndShowTheWeaponsBonuses)
{
    Boot();
    Weapon* axe = Main::WeaponManager().GetWeapon("bloodaxe");
    axe->unlocked = true;
    axe->Equip();
    Enter();
    std::vector<CharacterAttributeSlot*> rows = forge->characterPanel->Rows<CharacterAttributeSlot>();
    ASSERT_EQ(rows.size(), 4u);
    for (CharacterAttributeSlot* row : rows)
        EXPECT_FALSE(row->upgradeButton->GetGameObject()->ActiveSelf()) << "no skill point";
    EXPECT_EQ(rows[0]->attributeModifier->Text(), "+10 (" + axe->name + ")");
    EXPECT_EQ(rows[0]->attributeModifier->color, Color::White());
    EXPECT_EQ(rows[1]->attributeModifier->Text(), "-5 (" + axe->name + ")");
    EXPECT_EQ(rows[1]->attributeModifier->color, RED);
    EXPECT_EQ(rows[2]->attributeModifier->Text(), "");

    CharacterAttribute& speed = *rows[2]->attribute;
    // Brings the third attribute to its cap without spending points. The single point given next
    // can then be offered on row 0 but not on row 2.
    while (speed.SpentPoints() < speed.MaxSpentPoints())
        speed.Upgrade();
    Main::PlayerStats().skillPoints = 1;
    // The points were changed behind the screen's back, so the rows need an explicit redraw.
    ItemSlotManager::UpdatePanel(*forge->characterPanel);
    EXPECT_TRUE(rows[0]->upgradeButton->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(rows[2]->upgradeButton->GetGameObject()->ActiveSelf()) << "at the cap";

    // Chains join the rows: a top one on the first, none below the last.
    EXPECT_TRUE(rows[0]->chainsTop->ActiveSelf());
    EXPECT_FALSE(rows[1]->chainsTop->ActiveSelf());
    EXPECT_TRUE(rows[2]->chainsBottom->ActiveSelf());
    EXPECT_FALSE(rows[3]->chainsBottom->ActiveSelf());
    // A list of one row is the edge case: that row is first and last at once, so it has the top
    // chain but no bottom one. The rows are fetched again because the list has been remade.
    forge->characterPanel->CreateSlots(1);
    CharacterAttributeSlot* single = forge->characterPanel->Rows<CharacterAttributeSlot>()[0];
    EXPECT_TRUE(single->chainsTop->ActiveSelf());
    EXPECT_FALSE(single->chainsBottom->ActiveSelf());
}

// A marker on a weapon row goes once the row has been in view, and the marker on the tab goes only
// after its last new weapon has been seen.
TEST_F(Forge, MarkersFadeOnceTheirNewsWereSeen)
{
    // The edges do not belong to the band: x must lie strictly between 0 and 1 and y strictly
    // between 0.1 and 0.8. So 0.11 and 0.79 are inside while 0.1 and 0.8 are not.
    const std::pair<Vec2, bool> band[] = {
        {{0.5f, 0.5f}, true},  {{0.0f, 0.5f}, false}, {{1.0f, 0.5f}, false},  {{0.5f, 0.1f}, false},
        {{0.5f, 0.8f}, false}, {{0.5f, 0.11f}, true}, {{0.99f, 0.79f}, true}, {{0.5f, 0.9f}, false},
    };
    for (auto [point, inside] : band)
        EXPECT_EQ(Exclamation::InViewBand(point), inside) << point.x << " " << point.y;

    Boot();
    WeaponManager& weapons = Main::WeaponManager();
    // Two new weapons, one near the top of the list and one at its end, so that opening the tab
    // shows the first without the second.
    weapons.GetWeapon("heavymace")->newItem = true;
    weapons.GetWeapon("fish")->newItem = true;
    Enter();
    Exclamation* tab = forge->weaponsTab->GetGameObject()->GetComponent<Exclamation>();
    ASSERT_NE(tab, nullptr);
    EXPECT_TRUE(tab->exclamationMarker->ActiveSelf());
    Tap(*forge->weaponsTab);
    Frames(20);
    // The near row is seen; the last row lies below the band.
    auto markerOf = [&](const std::string& id)
    { return WeaponRow(id)->GetGameObject()->GetComponent<Exclamation>(); };
    EXPECT_TRUE(markerOf("heavymace")->viewed);
    EXPECT_TRUE(weapons.GetWeapon("heavymace")->Viewed());
    EXPECT_FALSE(markerOf("fish")->viewed);
    EXPECT_TRUE(markerOf("fish")->exclamationMarker->ActiveSelf());
    EXPECT_FALSE(tab->viewed) << "one weapon is still unseen";
    EXPECT_TRUE(tab->exclamationMarker->ActiveSelf());

    forge->weaponPanel->ScrollToSlot(*WeaponRow("fish"));
    Frames(40);
    EXPECT_TRUE(markerOf("fish")->viewed);
    EXPECT_TRUE(weapons.Viewed());
    // The tab learns of the change from its weapons, so it gets two more frames after the last one
    // has been seen.
    Frames(2);
    EXPECT_TRUE(tab->viewed);
}

// The main menu's forge button sums up news from four sources. A fresh save has none, and a skill
// point to spend is enough to raise the marker.
TEST_F(Forge, MainMenuMarkerAndStatsWindowOfAFreshSave)
{
    Boot();
    MainMenu* menu = Find<MainMenu>();
    Exclamation* marker = menu->forgeButton->GetGameObject()->GetComponent<Exclamation>();
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->viewable.size(), 4u);
    EXPECT_FALSE(marker->exclamationMarker->ActiveSelf()) << "nothing new on a fresh save";
    Main::PlayerStats().skillPoints = 2;
    // The points were written straight to the record, so the marker is told to look again.
    marker->UpdateMarker(true);
    EXPECT_TRUE(marker->exclamationMarker->ActiveSelf());

    menu->showStats();
    auto value = [&](const std::string& row)
    {
        for (UiLabel* l : menu->statsWin->GetGameObject()->GetComponentsInChildren<UiLabel>())
            if (l->GetGameObject()->Name() == row + "Value")
                return l->Text();
        return std::string("<none>");
    };
    // The hero's own damage with the equipped hammer's.
    float damage = Props::PLAYER_DAMAGE + float(Main::WeaponManager().CurrentWeapon()->Damage());
    EXPECT_NE(value("Damage").find(StatsWin::FormatValue(damage)), std::string::npos) << value("Damage");
    EXPECT_NE(value("Health").find(StatsWin::FormatValue(Props::PLAYER_HEALTH)), std::string::npos)
        << value("Health");
    EXPECT_EQ(value("Speed").find("-100"), std::string::npos) << value("Speed");
}

} // namespace
} // namespace qg::test
