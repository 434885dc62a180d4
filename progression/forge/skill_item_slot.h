#pragma once

#include "progression/forge/item_slot.h"

namespace qg
{

class Skill;

// A forge row of one emblem skill: bought, ranked up and equipped.
class SkillItemSlot : public ItemSlot
{
public:
    QG_COMPONENT(SkillItemSlot)

    Ref<UiLabel> descrLabel;
    Ref<UiLabel> requirementsLabel;
    Ref<ButtonHandler> equipButton;
    Ref<ButtonHandler> upgradeButton;
    Ref<UiSprite> upgradeSprite;
    Ref<UiLabel> priceLabel;
    Ref<GameObject> unlockedGo;
    Ref<GameObject> lockedGo;
    Ref<UiSprite> progressBar; // filled
    Ref<UiLabel> upgradeDescription;
    Skill* skill = nullptr;

    void Start() override;
    void Init(int slotIndex) override;
    void UpdateSlot() override;
    ButtonHandler* Button() override { return upgradeButton.Get(); }

    void ClickedUpgrade();
    void ClickedEquip();

    void RemapReferences(const ObjectMap& map) override;
};

// The forge list of the emblem skills.
class SkillsSlotManager : public ItemSlotManager
{
public:
    QG_COMPONENT(SkillsSlotManager)

    void Init() override;
};

} // namespace qg
