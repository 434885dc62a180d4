#pragma once

#include "engine/core/color.h"
#include "progression/forge/item_slot.h"

namespace qg
{

class SetCollectionItem;

// A row of one upgradable piece of the equipped armour set: its level shown
// by the frame and the name's colour, its upgrade's value, and a button that
// raises the level for the piece's gold price.
class GearItemSlot : public ItemSlot
{
public:
    QG_COMPONENT(GearItemSlot)

    Ref<UiSprite> frame;
    Ref<UiLabel> descriptionLabel;
    Ref<ButtonHandler> upgradeButton;
    Ref<UiLabel> priceLabel;
    SetCollectionItem* item = nullptr; // not owned

    // The name's colour of a piece's level, 0 to 3.
    static const Color& LevelColor(int level);

    void Start() override;
    void Init(int slotIndex) override;
    void UpdateSlot() override;
    ButtonHandler* Button() override { return upgradeButton.Get(); }

    void ClickedUpgrade();

    void RemapReferences(const ObjectMap& map) override;

private:
    bool affordable() const;
};

// The list of the equipped set's upgradable pieces, rebuilt when shown after
// the equipped set changed. No screen shows it.
class GearSlotManager : public ItemSlotManager
{
public:
    QG_COMPONENT(GearSlotManager)

    void Init() override;
    void Show(bool visible) override;

private:
    int builtForSet = -1;
};

} // namespace qg
