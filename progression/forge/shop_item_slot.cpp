/*
 * Lists the shop's offers and carries out purchases. The manager creates one row per offer, then
 * binds each row to its offer and draws it. A purchase takes the price, activates the offer
 * through Buy, redraws the list and the currency bar, and only then calls OnBuy, so a listener
 * sees the finished state.
 */
#include "progression/forge/shop_item_slot.h"

#include "core/context/scope.h"
#include "core/data/props.h"
#include "core/helpers/general_helper.h"
#include "core/records/player_stats.h"
#include "core/sound/sound_manager.h"
#include "engine/scene/game_object.h"
#include "engine/scene/object_map.h"
#include "engine/scene/world.h"
#include "engine/ui/widgets/ui_label.h"
#include "engine/ui/widgets/ui_sprite.h"
#include "progression/forge/gold_bar.h"
#include "progression/shop/shop_item.h"
#include "progression/shop/shop_manager.h"
#include "ui/button_handler.h"

namespace qg
{

namespace
{
// Replaces every {0} in the text: "+{0} now, {0} later" with 5 becomes "+5 now, 5 later".
std::string replaceValue(std::string text, const std::string& value)
{
    const std::string mark = "{0}";
    // The search resumes behind the inserted value, so a value that itself contained the mark
    // would not be expanded again and the loop ends.
    for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value.size()))
        text.replace(at, mark.size(), value);
    return text;
}
} // namespace

void ShopItemSlot::Start()
{
    if (ButtonHandler* button = buyButton.Get())
        button->OnClickEvent = [this] { ClickedBuy(); };
}

void ShopItemSlot::UpdateSlot()
{
    const PlayerStats* stats = ScopeOf(*this).Get<PlayerStats>();
    // Until the manager has bound an offer there is nothing to draw, so a redraw that comes
    // earlier leaves the row as it is.
    if (!item || !stats)
        return;
    if (icon)
        icon->spriteName = item->icon;
    if (nameLabel)
        nameLabel->SetText(item->name);
    if (descriptionLabel)
        descriptionLabel->SetText(replaceValue(item->descr, "[" +
                                                                GeneralHelper::ColorToHex(Props::COLOR_GOLD) +
                                                                "]" + item->ValueStr() + "[-]"));
    if (priceLabel)
        priceLabel->SetText(std::to_string(item->price));
    // A row can be bought only while the gold suffices and the offer is not yet active; failing
    // either gives the same pressed, disabled button.
    const bool buyable = stats->HasMoney(item->price) && !item->Activated();
    if (ButtonHandler* button = buyButton.Get())
    {
        if (buyable)
        {
            if (priceLabel)
                priceLabel->color = Props::COLOR_GOLDPRICE;
            button->SetEnable(true, true);
        }
        else
        {
            button->SetEnable(false, false);
            button->SetSprite("upgradeBtn_pressed", true, true, true, true);
        }
    }
    // The price tag and the bought marker are opposites, so an offer that is merely too dear still
    // shows its price.
    if (GameObject* tag = price.Get())
        tag->SetActive(!item->Activated());
    if (GameObject* marker = boughtMarker.Get())
        marker->SetActive(item->Activated());
}

void ShopItemSlot::ClickedBuy()
{
    PlayerStats* stats = ScopeOf(*this).Get<PlayerStats>();
    if (!item || !stats || !stats->HasMoney(item->price))
        return;
    stats->TakeMoney(item->price);
    item->Buy();
    // The gold left may no longer cover other offers, so every row is redrawn.
    UpdatePanel();
    if (GoldBar* bar = GetGameObject()->GetWorld()->FindObjectOfType<GoldBar>())
        bar->UpdateAll();
    if (OnBuy)
        OnBuy(*this);
    // Offers without a sound of their own play none.
    const bool silent = item->sound == SoundEffectClip::NONE || item->sound == SoundEffectClip::UNDEFINED;
    if (SoundManager* sounds = ScopeOf(*this).Get<SoundManager>(); sounds && !silent)
        sounds->PlayClip(item->sound, 0.8f);
}

void ShopItemSlot::RemapReferences(const ObjectMap& map)
{
    ItemSlot::RemapReferences(map);
    map.Remap(buyButton);
    map.Remap(descriptionLabel);
    map.Remap(priceLabel);
    map.Remap(boughtMarker);
    map.Remap(price);
}

void ShopSlotManager::Init()
{
    // Without a shop manager the count is 0, which also keeps the loop below from dereferencing
    // it.
    const int offers = shopManager ? int(shopManager->ShopItems().size()) : 0;
    CreateSlots(offers);
    // Binding has to follow CreateSlots, which makes the rows, and each row is drawn again once it
    // has its offer.
    for (ShopItemSlot* row : Rows<ShopItemSlot>())
        if (row->Index() >= 0 && row->Index() < offers)
        {
            // Borrowed from the manager's list, which keeps ownership; the row must not use it
            // after that offer is destroyed.
            row->item = shopManager->ShopItems()[size_t(row->Index())].get();
            row->UpdateSlot();
        }
    ItemSlotManager::Init();
}

} // namespace qg
