/*
 * Tells the component registry which loot, pick-up and breakable components exist and which of
 * their members a template can set. Plain members are bound directly, while enums and sound clips
 * go through small parsers that return false for text they refuse and then leave the member as it
 * was. The pick-up kinds all pass through one helper for their common settings before adding their
 * own.
 */
#include "units/loot/loot_components.h"

#include "engine/assets/component_registry.h"
#include "engine/assets/property_values.h"
#include "units/loot/coin_spawner.h"
#include "units/loot/collectable.h"
#include "units/loot/collectable_buff.h"
#include "units/loot/collecting_object.h"
#include "units/loot/destructable.h"
#include "units/loot/dropping_object.h"
#include "units/parts/item_container.h"
#include "units/parts/sprite_picker.h"

namespace qg
{

namespace
{

// The settings every pick-up kind reads from its template.
template <class T> ComponentRegistry::Builder<T> pickupValues(ComponentRegistry::Builder<T> builder)
{
    // The builder is handed back so that a caller can chain the values only its kind has. T is the
    // concrete pick-up, so each kind passed in must have all these members, or the call does not
    // compile.
    return builder.template Field<bool>("removeOnPickup", &T::removeOnPickup)
        .template Field<bool>("storeInInventory", &T::storeInInventory)
        .template Field<std::string>("xmlPopupName", &T::xmlPopupName)
        .template Field<std::string>("pickupFX", &T::pickupFX)
        .Property("notificationType",
                  [](T& pickup, std::string_view text)
                  {
                      int value = 0;
                      // The range is checked before the cast, because a cast from int would accept
                      // a number that names no enumerator. Text \"2\" is stored, while \"3\"
                      // parses but is refused.
                      if (!ParseInto(text, value) || value < 0 || value > 2)
                          return false;
                      pickup.notificationType = Collectable::NotificationType(value);
                      return true;
                  })
        .template Reference<SpritePicker>("picker", &T::picker);
}

bool readClip(std::string_view text, SoundEffectClip& out)
{
    // The clip is written only when the name is known, so an unknown name keeps the clip the
    // component already had.
    std::optional<SoundEffectClip> clip = SoundEffect::FromName(text);
    if (clip)
        out = *clip;
    return clip.has_value();
}

} // namespace

void RegisterLootComponents(ComponentRegistry& registry)
{
    registry.Register<ItemContainer>("ItemContainer")
        .Field("items", &ItemContainer::itemPaths)
        .Field("gold", &ItemContainer::gold);
    registry.Register<Destructable>("Destructable")
        .Reference("normal", &Destructable::normal)
        .Reference("destroy", &Destructable::destroy)
        .Reference("destructed", &Destructable::destructed);
    // Registered by name alone: it takes no values from a template here.
    registry.Register<DestructableSet>("DestructableSet");
    registry.Register<DroppingObject>("DroppingObject")
        .Field("throwDuration", &DroppingObject::throwDuration);
    registry.Register<CoinSpawner>("CoinSpawner")
        .Reference("coinObject", &CoinSpawner::coinObject)
        .Field("numberOfCoins", &CoinSpawner::numberOfCoins)
        .Field("lifeTime", &CoinSpawner::lifeTime)
        .Field("animationSpeedScale", &CoinSpawner::animationSpeedScale)
        .Field("velocity", &CoinSpawner::velocity)
        .Field("gravity", &CoinSpawner::gravity)
        .Field("distributionRadius", &CoinSpawner::distributionRadius);
    registry.Register<CollectingObject>("CollectingObject")
        .Field("goldDropMultiplier", &CollectingObject::goldDropMultiplier)
        .Field("orbHealthFactor", &CollectingObject::orbHealthFactor);
    pickupValues(registry.Register<Collectable>("Collectable"));
    // Both clips are given by name, so they need readClip instead of a direct binding. The
    // ultimate clip is a separate value and does not fall back to the normal one here.
    pickupValues(registry.Register<CollectableBuff>("CollectableBuff"))
        .Property("soundEffect",
                  [](CollectableBuff& e, std::string_view t) { return readClip(t, e.soundEffect); })
        .Property("soundEffectUltimate",
                  [](CollectableBuff& e, std::string_view t) { return readClip(t, e.soundEffectUltimate); });
    pickupValues(registry.Register<CollectableKey>("CollectableKey"));
    pickupValues(registry.Register<CollectableLife>("CollectableLife"))
        .Field("lifeRefresh", &CollectableLife::lifeRefresh);
    pickupValues(registry.Register<CollectableMana>("CollectableMana"))
        .Field("manaRefresh", &CollectableMana::manaRefresh);
    pickupValues(registry.Register<CollectableQuestItem>("CollectableQuestItem"))
        .Property("questType",
                  [](CollectableQuestItem& item, std::string_view text)
                  {
                      int value = 0;
                      // Quest types start at 1, unlike the notification types, so the 0 that value
                      // starts with is not a legal result either.
                      if (!ParseInto(text, value) || value < 1 || value > 3)
                          return false;
                      item.questType = CollectableQuestItem::QuestType(value);
                      return true;
                  });
    pickupValues(registry.Register<CollectableSecretKey>("CollectableSecretKey"));
    pickupValues(registry.Register<CollectableWeapon>("CollectableWeapon"));
}

} // namespace qg
