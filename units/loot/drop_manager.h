#pragma once

#include "engine/core/handle.h"
#include "engine/core/maths.h"
#include "engine/scene/component.h"
#include "units/loot/drop_template.h"
#include "world/loot/inventory.h"
#include "world/services/level_loot.h"

#include <memory>
#include <string>
#include <vector>

namespace qg
{

class ItemContainer;
class Random;
class Transform;

// What the level's balance record grants as loot.
struct LootBudget
{
    enum class Emblem
    {
        Fire,
        Ice,
        Vampire
    };
    int goldDrop = 0;
    float healthDrop = 0.0f;
    int emblemDrop = 0;
    std::vector<Emblem> emblemTypes;
};

// Distribution of the level's loot into the waiting monsters and the
// breakables when play starts, and the drops when they die.
class DropManager : public Component, public LevelLoot
{
public:
    QG_COMPONENT(DropManager)

    static constexpr const char* GOLD_DROP = "Gameitems/GoldRunes/CoinSpawner";
    static constexpr const char* HEALTH_GLOBE = "Gameitems/HealthItems/HealthGlobe";
    static constexpr const char* MANA_GLOBE = "Gameitems/HealthItems/ManaGlobe";
    static constexpr const char* EMBLEM_FIRE = "Gameitems/PowerUps/EmblemOfFire";
    static constexpr const char* EMBLEM_ICE = "Gameitems/PowerUps/EmblemOfIce";
    static constexpr const char* EMBLEM_VAMPIRE = "Gameitems/PowerUps/EmblemOfVampire";
    static constexpr const char* SECRET_KEY = "Gameitems/Keys/KeySecret";
    static constexpr float minimumGoldAverage = 5.0f;

    void Awake() override;

    // A new "Drops" object; empties the templates and containers.
    void Reset();
    void Add(DropTemplate dropTemplate);
    void RecalculateDropChances() override;
    // Distributes the budget's loot once play starts.
    void StartUnit();
    // Drops the container's inventory as pick-ups and pays its gold.
    void DropAt(ItemContainer* target);
    // The same at a position of the caller's choice (a dying enemy's feet).
    void DropAt(ItemContainer* target, const Vec3& position);
    void DropAt(IInventoryOwner* owner, const Vec3& position, const Transform* popupAt);
    GameObject* DropOjectAtWithOffset(const GameObject& original, const GameObject& target, float offset);

    float healthPerDrop() const;
    float manaPerDrop() const;
    static std::shared_ptr<InventoryItem> SecretKey();

    // Puts the items evenly over the containers; the filled ones leave the list.
    static void PlaceItemsLinear(std::vector<IInventoryOwner*>& containers, ItemList items, Random& random);
    static ItemList GetGoldBags(int total, int containers, float minimumAverage, Random& random);
    // Pays gold at once: the player's purse, the level statistic and the popup.
    int PayGold(const Gold& gold, const Transform* at);

    std::vector<DropTemplate> dropTemplates;
    Ref<GameObject> dropParent;
    // The budget of the level, set by the level driver before play starts.
    LootBudget budget;
    std::vector<IInventoryOwner*> units;
    std::vector<IInventoryOwner*> destructables;

private:
    void Init(Random& random);
    GameObject* spawnDrop(const InventoryItem& item, const Vec3& position);
};

} // namespace qg
