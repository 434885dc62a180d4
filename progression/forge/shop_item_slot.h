#pragma once

#include "progression/forge/item_slot.h"

#include <functional>

namespace qg
{

class ShopItem;
class ShopManager;

// A row of one gold-shop offer: its name, description with the value in
// gold, its price and a buy button, or the bought marker while a boost waits
// for the next level.
class ShopItemSlot : public ItemSlot
{
public:
    QG_COMPONENT(ShopItemSlot)

    std::function<void(ShopItemSlot&)> OnBuy;
    Ref<ButtonHandler> buyButton;
    Ref<UiLabel> descriptionLabel;
    Ref<UiLabel> priceLabel;
    Ref<GameObject> boughtMarker;
    Ref<GameObject> price;
    ShopItem* item = nullptr;

    void Start() override;
    void UpdateSlot() override;
    ButtonHandler* Button() override { return buyButton.Get(); }

    // Pays the price when the player has it, then hands the offer over.
    void ClickedBuy();

    void RemapReferences(const ObjectMap& map) override;
};

// The list of the gold shop's offers, one row each, of the shop it is given.
class ShopSlotManager : public ItemSlotManager
{
public:
    QG_COMPONENT(ShopSlotManager)

    ShopManager* shopManager = nullptr; // not owned

    void Init() override;
};

} // namespace qg
