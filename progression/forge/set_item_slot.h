#pragma once

#include "engine/core/color.h"
#include "progression/forge/item_slot.h"

namespace qg
{

class SetCollection;

// One piece icon of a set row.
class SetPart : public Component
{
public:
    QG_COMPONENT(SetPart)

    Ref<UiSprite> frame;
    Ref<UiSprite> icon;
    Color disabledColor{0.6f, 0.6f, 0.6f, 1.0f};

    void UpdatePart(bool collected, int upgrade);

    void RemapReferences(const ObjectMap& map) override;
};

// A forge row of one armour set: its pieces, and the equip button once
// complete.
class SetItemSlot : public ItemSlot
{
public:
    QG_COMPONENT(SetItemSlot)

    Ref<UiLabel> descrLabel;
    std::vector<Ref<SetPart>> setParts;
    Ref<ButtonHandler> equipButton;
    SetCollection* set = nullptr;

    void Start() override;
    void Init(int slotIndex) override;
    void UpdateSlot() override;
    ButtonHandler* Button() override { return equipButton.Get(); }

    void ClickedEquip();

    void RemapReferences(const ObjectMap& map) override;

private:
    void updateParts();
};

// The forge list of the armour sets.
class SetsSlotManager : public ItemSlotManager
{
public:
    QG_COMPONENT(SetsSlotManager)

    void Init() override;
};

} // namespace qg
