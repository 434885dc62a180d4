/*
 * Describes one article of the shop and applies its effect when bought. Buy either changes the
 * player's stats at once or marks a boost as activated, and that mark is saved together with the
 * id. The name and description are looked up by id when the item is created.
 */
#include "progression/shop/shop_item.h"

#include "core/data/xpath_helper.h"
#include "core/records/player_stats.h"
#include "core/records/saved_attributes.h"
#include "engine/core/log.h"

namespace qg
{

std::string ShopItem::TypeName(ItemType type)
{
    switch (type)
    {
    case ItemType::Forgepoints:
        return "Forgepoints";
    case ItemType::Skillpoints:
        return "Skillpoints";
    case ItemType::Key:
        return "Key";
    case ItemType::Healthpotion:
        return "Healthpotion";
    case ItemType::SetItem:
        return "SetItem";
    case ItemType::Lifeboost:
        return "Lifeboost";
    case ItemType::Damageboost:
        return "Damageboost";
    case ItemType::Speedboost:
        return "Speedboost";
    }
    // Reached only by a value without a name above, which is shown as its number.
    return std::to_string(int(type));
}

ShopItem::ShopItem(XpathHelper& xpath, PlayerStats& playerStats, ItemType type, std::string id,
                   std::string icon, std::string value, int price, SoundEffectClip sound)
    : itemType(type), id(std::move(id)), icon(std::move(icon)), value(std::move(value)), price(price),
      sound(sound), playerStats(playerStats)
{
    // The parameter id has been moved from by now, so the path must use the member.
    name = xpath.GetLangRoot("shop/" + this->id + "/name");
    descr = xpath.GetLangRoot("shop/" + this->id + "/description");
}

void ShopItem::Buy()
{
    // The price is neither checked nor taken here; this applies the effect alone.
    switch (itemType)
    {
    case ItemType::Skillpoints:
        playerStats.AddSkillpoints(1);
        break;
    case ItemType::Key:
        playerStats.AddKey();
        break;
    // Boosts leave the stats alone and only set the saved flag.
    case ItemType::Lifeboost:
    case ItemType::Damageboost:
        activated = true;
        break;
    default:
        LogMessage("Nothing happens on type: " + TypeName(itemType));
        break;
    }
}

const std::string& ShopItem::ValueStr()
{
    // The key item shows how many keys the player holds, so its text is renewed on each call;
    // other items keep the value they were created with.
    if (itemType == ItemType::Key)
        value = std::to_string(playerStats.keys);
    return value;
}

const SavedAttributes<ShopItem>& ShopItem::savedAttributes()
{
    // The id is saved to tell whether a saved entry belongs to this item; the second function
    // words the mismatch message.
    static const SavedAttributes<ShopItem> table = {
        saved::Identity<ShopItem>(
            KEY_ID, [](const ShopItem& i) { return i.id; },
            [](const ShopItem&, const std::string& read) { return "Can't match shopItem Id " + read; }),
        saved::Value(KEY_ACTIVATED, &ShopItem::activated),
    };
    return table;
}

void ShopItem::WriteToXml(SaveWriter& writer)
{
    writer.WriteStartElement(GetWritableType());
    savedAttributes().Write(*this, writer);
    writer.WriteEndElement();
}

void ShopItem::ReadFromXml(SaveReader& reader)
{
    savedAttributes().Read(*this, reader);
    // Leaves the reader after this item's element.
    reader.Skip();
}

} // namespace qg
