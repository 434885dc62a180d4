#pragma once

#include "core/sound/sound_effect_clip.h"
#include "core/records/writable.h"

#include <string>

namespace qg
{

class PlayerStats;
class XpathHelper;

// One offer of the gold shop.
class ShopItem : public Writable
{
public:
    enum class ItemType
    {
        Forgepoints = 0,
        Skillpoints = 1,
        Key = 2,
        Healthpotion = 3,
        SetItem = 4,
        Lifeboost = 5,
        Damageboost = 6,
        Speedboost = 7
    };
    static std::string TypeName(ItemType type);

    static constexpr const char* KEY_ID = "id";
    static constexpr const char* KEY_ACTIVATED = "activated";

    // Reads the name and description of "shop/<id>" in the current language.
    ShopItem(XpathHelper& xpath, PlayerStats& playerStats, ItemType type, std::string id, std::string icon,
             std::string value, int price, SoundEffectClip sound);

    // Gives what was bought; paying is the buyer's job.
    void Buy();
    bool Activated() const { return activated; }
    void SetActivated(bool value) { activated = value; }
    ItemType BoostType() const { return itemType; }
    // The value text; for a key the player's number of keys.
    const std::string& ValueStr();

    void WriteToXml(SaveWriter& writer) override;
    void ReadFromXml(SaveReader& reader) override;
    std::string GetWritableType() const override { return "ShopItem"; }

    ItemType itemType;
    std::string id;
    std::string name;
    std::string descr;
    std::string icon;
    std::string value;
    int price;
    SoundEffectClip sound;
    bool activated = false;

private:
    static const SavedAttributes<ShopItem>& savedAttributes();
    PlayerStats& playerStats;
};

} // namespace qg
