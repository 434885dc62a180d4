/*
 * Declares the forge's root component, which maps tab clicks to panel states. Each of the four tab
 * handlers passes its own PanelState to ChangePanel, so switching has a single entry point, and
 * currentPanel holds the state between calls.
 */
#pragma once

#include "engine/core/handle.h"
#include "engine/scene/component.h"
#include "engine/scene/object_map.h"

namespace qg
{

// Forward declarations are enough while the header only names these types inside Ref; code that
// dereferences a handle has to include the full type.
class ButtonHandler;
class CharacterSlotManager;
class GoldBar;
class ItemSlotManager;
class SetsSlotManager;
class SkillsSlotManager;
class WeaponSlotManager;

// The forge: four tabs, each a scrolling list (character attributes,
// weapons, spells, armour sets), the currency bar and the exit, which saves
// first.
class ForgeScreen : public Component
{
public:
    QG_COMPONENT(ForgeScreen)

    enum class PanelState
    {
        NONE = 0,
        CHARACTER = 1,
        WEAPONS = 2,
        SKILLS = 3,
        SETS = 4,
        SHOP = 5
    };

    Ref<ButtonHandler> characterTab;
    Ref<ButtonHandler> weaponsTab;
    Ref<ButtonHandler> skillsTab;
    Ref<ButtonHandler> setsTab;
    Ref<ButtonHandler> shopButton; // never wired
    Ref<ButtonHandler> exitButton;
    Ref<GoldBar> goldBar;
    Ref<CharacterSlotManager> characterPanel;
    Ref<WeaponSlotManager> weaponPanel;
    Ref<SkillsSlotManager> skillsPanel;
    Ref<SetsSlotManager> setsPanel;
    // NONE matches none of the four tab states, so before the first switch no tab's list counts as
    // the current one.
    PanelState currentPanel = PanelState::NONE;

    void Start() override;
    void Update() override;

    void ClickedCharacter() { ChangePanel(PanelState::CHARACTER); }
    void ClickedWeapons() { ChangePanel(PanelState::WEAPONS); }
    void ClickedSkills() { ChangePanel(PanelState::SKILLS); }
    void ClickedSets() { ChangePanel(PanelState::SETS); }
    void ClickedShop() {}
    void ChangePanel(PanelState newPanel);
    void UpdatePanels();
    void ClickedExit();
    void ClickedExitToGame();
    void ClickedExitToMenu();

    void RemapReferences(const ObjectMap& map) override;

private:
    bool fromStatistic() const;
};

} // namespace qg
