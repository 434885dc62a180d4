/*
 * Runs the forge screen: four tabs, each with its own list, and an exit that depends on the screen
 * the player came from. Start sets the texts, markers and click handlers, initialises the lists
 * and opens the character tab. A tab click goes through ChangePanel, which stores the new state,
 * and UpdatePanels then makes lists and buttons match it. Both ways out save the game before
 * changing the screen.
 */
#include "progression/forge/forge_screen.h"

#include "core/context/scope.h"
#include "core/data/xpath_helper.h"
#include "core/records/player_stats.h"
#include "core/records/save_game.h"
#include "core/state/screen_flow.h"
#include "engine/input/input.h"
#include "engine/scene/game_object.h"
#include "engine/ui/widgets/ui_label.h"
#include "progression/forge/character_attribute_slot.h"
#include "progression/forge/gold_bar.h"
#include "progression/forge/set_item_slot.h"
#include "progression/forge/skill_item_slot.h"
#include "progression/forge/weapon_item_slot.h"
#include "progression/sets/set_collection_manager.h"
#include "progression/skills/skill_manager.h"
#include "progression/weapons/weapon_manager.h"
#include "ui/back_action.h"
#include "ui/button_handler.h"
#include "ui/exclamation.h"
#include "ui/forge_news.h"

#include <memory>

namespace qg
{

namespace
{
using Screens = ScreenFlow::Screens;

void label(const Ref<ButtonHandler>& button, const std::string& text)
{
    if (button)
        if (UiLabel* l = button->GetGameObject()->GetComponentInChildren<UiLabel>(true))
            l->SetText(text);
}

// Gives the button's marker a single source, so each tab signals only its own news.
void initMarker(const Ref<ButtonHandler>& button, IViewable* news)
{
    if (button)
        if (Exclamation* marker = button->GetGameObject()->GetComponentInChildren<Exclamation>(true))
            marker->Init({news});
}
} // namespace

// Without a screen flow this is false, which selects the way back to the menu.
bool ForgeScreen::fromStatistic() const
{
    const ScreenFlow* screens = ScopeOf(*this).Get<ScreenFlow>();
    return screens && screens->LastScreen() == Screens::Statistic;
}

void ForgeScreen::Start()
{
    if (XpathHelper* texts = ScopeOf(*this).Get<XpathHelper>())
    {
        // Labels.
        XpathHelper& xpath = *texts;
        // The helper keeps its position between uses, so it is reset and then walked down to
        // "menu" and "shopmenu"; the GetLang calls below read from there.
        xpath.Reset();
        xpath.GoToNext({"menu"});
        xpath.GoToNext({"shopmenu"});
        label(characterTab, xpath.GetLang("Character"));
        label(weaponsTab, xpath.GetLang("Weapons"));
        label(skillsTab, xpath.GetLang("Spells"));
        label(setsTab, xpath.GetLang("ArmorSets"));
        // Read once and captured by the exit handler, so the button always does what its text
        // says.
        bool toGame = fromStatistic();
        label(exitButton, xpath.GetLang(toGame ? "Continue" : "Back"));
        if (exitButton)
            exitButton->OnClickEvent = [this, toGame]
            {
                if (toGame)
                    ClickedExitToGame();
                else
                    ClickedExitToMenu();
            };

        // The tab markers.
        ForgeNews* sources = ScopeOf(*this).Get<ForgeNews>();
        // Without a news source the list is empty and no marker is set up.
        std::vector<IViewable*> news = sources ? sources->Sources() : std::vector<IViewable*>();
        const Ref<ButtonHandler>* tabs[] = {&characterTab, &weaponsTab, &skillsTab, &setsTab};
        // The order of the tabs must match the order of ForgeNews::Sources. The loop stops at the
        // shorter of the two, so an extra source is ignored and a missing one leaves its tab
        // without a marker.
        for (size_t i = 0; i < news.size() && i < std::size(tabs); ++i)
            initMarker(*tabs[i], news[i]);
    }

    // Tabs.
    if (characterTab)
        characterTab->OnClickEvent = [this] { ClickedCharacter(); };
    if (weaponsTab)
        weaponsTab->OnClickEvent = [this] { ClickedWeapons(); };
    if (skillsTab)
        skillsTab->OnClickEvent = [this] { ClickedSkills(); };
    if (setsTab)
        setsTab->OnClickEvent = [this] { ClickedSets(); };

    // Lists.
    for (ItemSlotManager* list : std::initializer_list<ItemSlotManager*>{
             characterPanel.Get(), weaponPanel.Get(), skillsPanel.Get(), setsPanel.Get()})
        if (list)
            list->Init();

    // The character list first.
    if (currentPanel != PanelState::CHARACTER)
    {
        // Comes after the lists are initialised, since UpdatePanels shows one of them and hides
        // the others.
        currentPanel = PanelState::CHARACTER;
        UpdatePanels();
    }
}

void ForgeScreen::Update()
{
    // The back action takes the same route as the exit button, but asks for the previous screen at
    // the moment it is pressed.
    if (BackPressed(Input::Global()))
        ClickedExit();
}

void ForgeScreen::ChangePanel(PanelState newPanel)
{
    // A click on the open tab changes nothing and causes no redraw.
    if (currentPanel == newPanel)
        return;
    currentPanel = newPanel;
    UpdatePanels();
}

void ForgeScreen::UpdatePanels()
{
    struct Tab
    {
        ItemSlotManager* list;
        ButtonHandler* button;
        PanelState state;
    };
    const Tab tabs[] = {{characterPanel.Get(), characterTab.Get(), PanelState::CHARACTER},
                        {weaponPanel.Get(), weaponsTab.Get(), PanelState::WEAPONS},
                        {skillsPanel.Get(), skillsTab.Get(), PanelState::SKILLS},
                        {setsPanel.Get(), setsTab.Get(), PanelState::SETS}};
    // Goes over all four tabs rather than just the old and the new one, so exactly one list is
    // shown whatever the state was before. A tab with a missing list or button is still handled
    // for the part it has.
    for (const Tab& tab : tabs)
    {
        bool current = currentPanel == tab.state;
        if (tab.list)
            tab.list->Show(current);
        if (tab.button)
            tab.button->SetSprite(current ? "button_pressed" : "button_dark", true, true, true, current);
    }
}

void ForgeScreen::ClickedExit()
{
    if (fromStatistic())
        ClickedExitToGame();
    else
        ClickedExitToMenu();
}

void ForgeScreen::ClickedExitToGame()
{
    const Context& scope = ScopeOf(*this);
    SaveGame* saves = scope.Get<SaveGame>();
    ScreenFlow* screens = scope.Get<ScreenFlow>();
    if (!saves || !screens)
        return;
    // Saved before the screen change, so points spent in the forge are stored before the player
    // leaves. Without either the save or the screen flow, neither step happens.
    saves->Save();
    screens->ChangeScreen(Screens::LevelMenu);
}

void ForgeScreen::ClickedExitToMenu()
{
    const Context& scope = ScopeOf(*this);
    SaveGame* saves = scope.Get<SaveGame>();
    ScreenFlow* screens = scope.Get<ScreenFlow>();
    if (!saves || !screens)
        return;
    // The same order as in ClickedExitToGame; only the target screen differs.
    saves->Save();
    screens->ChangeScreen(Screens::MainMenu);
}

void ForgeScreen::RemapReferences(const ObjectMap& map)
{
    // Each reference the screen holds must be passed to the map, so a newly added Ref member needs
    // an entry here as well.
    for (Ref<ButtonHandler>* button :
         {&characterTab, &weaponsTab, &skillsTab, &setsTab, &shopButton, &exitButton})
        map.Remap(*button);
    map.Remap(goldBar);
    map.Remap(characterPanel);
    map.Remap(weaponPanel);
    map.Remap(skillsPanel);
    map.Remap(setsPanel);
}

} // namespace qg
