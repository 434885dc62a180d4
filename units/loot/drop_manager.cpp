/*
 * Spreads a level's loot budget over its monsters and breakables, then turns an inventory into
 * pick-ups and money when DropAt is called for its owner. StartUnit runs Init, which reads the
 * UnitManager's lists and the budget, so both have to be filled by then. Emblems are placed first,
 * health globes next and gold bags last, and a container that receives one of these leaves the
 * lists the later steps draw from. DropAt spawns the items under the Drops object and passes gold
 * to PayGold. The units and destructables lists hold plain pointers that own nothing.
 */
#include "units/loot/drop_manager.h"

#include "core/context/scope.h"
#include "core/helpers/asset_library.h"
#include "core/helpers/general_helper.h"
#include "core/records/player_stats.h"
#include "core/records/statistic.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "units/loot/collectable.h"
#include "units/loot/collecting_object.h"
#include "units/loot/destructable.h"
#include "units/parts/item_container.h"
#include "units/parts/unit_manager.h"
#include "units/services/ui_services.h"
#include "world/monsters/monster_template.h"
#include "world/services/level_driver.h"

#include <cmath>

namespace qg
{

namespace
{

// Nearest integer, halves to the even neighbour.
int roundEven(double value)
{
    // Ties go to even under the default rounding mode, which nearbyint follows: 2.5 gives 2, 3.5
    // gives 4.
    return int(std::nearbyint(value));
}

// The list must not be empty, as an index is drawn and read without a check; callers test this in
// their loop conditions.
template <class T> T popRandom(std::vector<T>& list, Random& random)
{
    int index = random.Range(0, int(list.size()));
    T taken = list[size_t(index)];
    list.erase(list.begin() + index);
    return taken;
}

const char* emblemPath(LootBudget::Emblem kind)
{
    switch (kind)
    {
    case LootBudget::Emblem::Fire:
        return DropManager::EMBLEM_FIRE;
    case LootBudget::Emblem::Ice:
        return DropManager::EMBLEM_ICE;
    case LootBudget::Emblem::Vampire:
        break;
    }
    return DropManager::EMBLEM_VAMPIRE;
}

GameObject* libraryTemplate(const char* path)
{
    AssetLibrary* library = AssetLibrary::Current();
    return library ? library->Get(path) : nullptr;
}

} // namespace

void DropManager::Awake()
{
    Reset();
}

void DropManager::Reset()
{
    if (World* world = GetGameObject() ? GetGameObject()->GetWorld() : World::Current())
        dropParent = world->CreateObject("Drops");
    dropTemplates.clear();
    units.clear();
    destructables.clear();
}

void DropManager::Add(DropTemplate dropTemplate)
{
    dropTemplates.push_back(std::move(dropTemplate));
}

void DropManager::RecalculateDropChances()
{
    float sum = 0.0f;
    for (const DropTemplate& t : dropTemplates)
        sum += t.curChance;
    // Weights 1 and 3 become 0.25 and 0.75; a sum of zero gives 0 to each instead of dividing by
    // it.
    for (DropTemplate& t : dropTemplates)
        t.normalizedChance = sum > 0.0f ? t.curChance / sum : 0.0f;
}

// Read from the globe's template, so a change to its lifeRefresh also changes how many globes Init
// hands out. Without a template it is 0, which Init takes as no globes.
float DropManager::healthPerDrop() const
{
    GameObject* globe = libraryTemplate(HEALTH_GLOBE);
    CollectableLife* life = globe ? globe->GetComponentInChildren<CollectableLife>(true) : nullptr;
    return life ? life->lifeRefresh : 0.0f;
}

float DropManager::manaPerDrop() const
{
    GameObject* globe = libraryTemplate(MANA_GLOBE);
    CollectableMana* mana = globe ? globe->GetComponentInChildren<CollectableMana>(true) : nullptr;
    return mana ? mana->manaRefresh : 0.0f;
}

std::shared_ptr<InventoryItem> DropManager::SecretKey()
{
    return std::make_shared<InventoryItem>(SECRET_KEY);
}

void DropManager::StartUnit()
{
    Init(Random::Global());
}

void DropManager::Init(Random& random)
{
    units.clear();
    destructables.clear();
    if (UnitManager* registry = UnitManager::Of(*this))
    {
        for (const auto& monster : registry->Templates())
        {
            if (!monster)
                continue;
            // A monster that already carries items keeps just those and is left out of the
            // distribution.
            if (monster->inventory && monster->inventory->HasItems())
            {
                LogMessage("Detected Inventory-Item at: " +
                           (monster->model ? monster->model->Name() : std::string()));
                continue;
            }
            units.push_back(monster.get());
        }
        for (Destructable* breakable : registry->Destructables())
            destructables.push_back(breakable);
    }
    ItemList emblems;
    if (!budget.emblemTypes.empty())
        for (int i = 0; i < budget.emblemDrop; ++i)
        {
            // Each draw is independent, so a kind can come up more than once.
            LootBudget::Emblem kind =
                budget.emblemTypes[size_t(random.Range(0, int(budget.emblemTypes.size())))];
            emblems.push_back(std::make_shared<InventoryItem>(emblemPath(kind)));
        }
    if (!emblems.empty())
        PlaceItemsLinear(units, std::move(emblems), random);

    const float perGlobe = healthPerDrop();
    // The cast cuts off the fraction: a healthDrop of 2.5 with globes worth 1.0 gives 2. The test
    // also prevents a division by zero.
    const int globes = perGlobe > 0.0f ? int(budget.healthDrop / perGlobe) : 0;
    for (int i = 0; i < globes && !units.empty(); ++i)
        popRandom(units, random)->GetInventory().Add(std::make_shared<InventoryItem>(HEALTH_GLOBE));

    // Monsters still without an emblem or globe join the breakables here, so gold can go to
    // either, one bag per container at most.
    destructables.insert(destructables.end(), units.begin(), units.end());
    units.clear();
    ItemList bags = GetGoldBags(budget.goldDrop, int(destructables.size()), minimumGoldAverage, random);
    while (!destructables.empty() && !bags.empty())
    {
        IInventoryOwner* container = popRandom(destructables, random);
        container->GetInventory().Add(popRandom(bags, random));
    }
}

void DropManager::PlaceItemsLinear(std::vector<IInventoryOwner*>& containers, ItemList items, Random& random)
{
    const size_t count = items.size();
    if (count == 0)
        return;
    // Too few containers means no item is placed at all, and the list stays whole for the later
    // steps.
    if (containers.size() < count)
    {
        LogWarning("Cant place Inventory Items because there are too few containers!");
        return;
    }
    // Ten containers and three items give a step of 3 and the indices 1, 4 and 7. The last index
    // stays below count times step, which never exceeds the size.
    const size_t step = containers.size() / count;
    std::vector<IInventoryOwner*> filled;
    for (size_t index = step / 2; !items.empty(); index += step)
    {
        containers[index]->GetInventory().Add(popRandom(items, random));
        filled.push_back(containers[index]);
    }
    // Removal waits until the end because erasing inside the loop would shift the positions the
    // step counts on.
    std::erase_if(containers, [&](IInventoryOwner* c)
                  { return std::find(filled.begin(), filled.end(), c) != filled.end(); });
}

ItemList DropManager::GetGoldBags(int total, int containers, float minimumAverage, Random& random)
{
    ItemList bags;
    if (containers <= 0)
        return bags;
    // Above 70 containers the total grows with their number. 700 gold for 100 containers becomes
    // 1000, split over 80 bags at an average of 12.5, so one bag holds 9 to 16.
    if (containers > 70)
        total = roundEven(double(total) * containers / 70.0);
    const int count = roundEven(containers * 0.8);
    if (count <= 0)
        return bags;
    double average = double(total) / count;
    // Raising the average can make the bags add up to more than the total.
    if (average < minimumAverage)
        average = minimumAverage;
    for (int i = 0; i < count; ++i)
        bags.push_back(std::make_shared<Gold>(roundEven(average * random.Range(0.7f, 1.3f))));
    return bags;
}

void DropManager::DropAt(ItemContainer* target)
{
    if (target)
        DropAt(target, target->GetTransform()->Position(), target->GetTransform());
}

void DropManager::DropAt(ItemContainer* target, const Vec3& position)
{
    if (target)
        DropAt(target, position, target->GetTransform());
}

void DropManager::DropAt(IInventoryOwner* owner, const Vec3& position, const Transform* popupAt)
{
    if (!owner)
        return;
    Inventory& inventory = owner->GetInventory();
    if (!inventory.HasItems())
        return;
    for (const auto& item : inventory.CollectAll())
    {
        if (GameObject* copy = spawnDrop(*item, position))
            if (Collectable* pickup = copy->GetComponentInChildren<Collectable>(true))
                pickup->GetInventory().Add(item);
        // Gold is paid at once, even if no pick-up could be spawned for it.
        if (const Gold* gold = dynamic_cast<const Gold*>(item.get()))
            PayGold(*gold, popupAt);
    }
}

GameObject* DropManager::spawnDrop(const InventoryItem& item, const Vec3& position)
{
    GameObject* original = item.Template();
    World* world = World::Current();
    if (!original || !world)
        return nullptr;
    GameObject* parent = dropParent.Get();
    return world->Instantiate(*original, position, Quat(1.0f, 0.0f, 0.0f, 0.0f),
                              parent ? &parent->GetTransform() : nullptr);
}

GameObject* DropManager::DropOjectAtWithOffset(const GameObject& original, const GameObject& target,
                                               float offset)
{
    World* world = World::Current();
    if (!world)
        return nullptr;
    Vec3 at = GeneralHelper::GetRandomPosAroundCenter(target.GetTransform().Position(), offset);
    GameObject* parent = dropParent.Get();
    return world->Instantiate(original, at, Quat(1.0f, 0.0f, 0.0f, 0.0f),
                              parent ? &parent->GetTransform() : nullptr);
}

// The hero's multiplier applies before rounding, so 5 gold at 1.5 is 7.5 and pays 8. Purse,
// statistic and popup are each skipped when absent, and the amount is returned either way.
int DropManager::PayGold(const Gold& gold, const Transform* at)
{
    float multiplier = 1.0f;
    if (UnitManager* registry = UnitManager::Of(*this))
        if (GameObject* hero = registry->HeroObject())
            if (CollectingObject* collector = hero->GetComponentInChildren<CollectingObject>())
                multiplier = collector->goldDropMultiplier;
    const int amount = roundEven(double(multiplier) * gold.Amount());
    if (auto stats = ScopeOf(*this).Find<PlayerStats>())
        stats->AddMoney(amount);
    auto running = ScopeOf(*this).Find<LevelDriver>();
    if (Statistic* statistic = running ? running->LevelStatistic() : nullptr)
        statistic->collectedMoney += amount;
    if (auto display = ScopeOf(*this).Find<LevelDisplay>())
        if (at)
            display->ShowGoldPopup(*at, std::to_string(amount));
    return amount;
}

} // namespace qg
