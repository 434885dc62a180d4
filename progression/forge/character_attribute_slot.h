#pragma once

#include "progression/forge/item_slot.h"

namespace qg
{

class CharacterAttribute;
class WeaponManager;

// A forge row of one character attribute: spends a skill point for an
// attribute point, up to the cap.
class CharacterAttributeSlot : public ItemSlot
{
public:
    QG_COMPONENT(CharacterAttributeSlot)

    Ref<ButtonHandler> upgradeButton;
    Ref<UiSprite> progressBar; // filled
    Ref<UiLabel> progressLabel;
    Ref<UiLabel> attributeModifier;
    CharacterAttribute* attribute = nullptr; // not owned

    void Start() override;
    void Init(int slotIndex) override;
    void UpdateSlot() override;
    ButtonHandler* Button() override { return upgradeButton.Get(); }

    void ClickedUpgrade();

    // The equipped weapon's bonuses on one attribute: "+10 (Blood axe)" in
    // white, "-5 (Blood axe)" in red, one line each.
    static std::string ModifierText(const WeaponManager& weapons, const std::string& attributeId);

    void RemapReferences(const ObjectMap& map) override;
};

// The forge list of the four character attributes.
class CharacterSlotManager : public ItemSlotManager
{
public:
    QG_COMPONENT(CharacterSlotManager)

    void Init() override;
};

} // namespace qg
