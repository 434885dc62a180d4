/*
 * Draws how many monsters of a kind spawn, finds their model, and groups kinds into a mob with a
 * size estimate, a boss test and loot for its front unit.
 */
#include "world/definition/monster_unit.h"

#include "core/helpers/asset_library.h"
#include "engine/core/random.h"
#include "world/loot/inventory.h"

namespace qg
{

MonsterUnit::MonsterUnit(std::string modelPath, int32_t min, int32_t max, bool isBoss)
    : modelPath(std::move(modelPath)), min(min), max(max == 0 ? min : max), isBoss(isBoss)
{
    // Drawn once, after min and max are set, since the draw reads both.
    spawnCount = CalculateSpawnSize();
}

int MonsterUnit::CalculateSpawnSize() const
{
    return Random::Global().Range(min, max + 1);
}

GameObject* MonsterUnit::Model() const
{
    AssetLibrary* library = AssetLibrary::Current();
    return library ? library->Get(modelPath) : nullptr;
}

MonsterMob::MonsterMob(std::vector<std::shared_ptr<MonsterUnit>> groupUnits) : units(std::move(groupUnits))
{
    // The halving is in whole numbers: a unit of 2 to 5 adds 3.
    for (const auto& unit : units)
        estimatedSize += (unit->min + unit->max) / 2;
}

void MonsterMob::PlaceItem(const std::shared_ptr<InventoryItem>& item)
{
    if (units.empty())
        return;
    // The inventory is created on the first item, so it can be null before that.
    MonsterUnit& first = *units.front();
    if (!first.inventory)
        first.inventory = std::make_shared<Inventory>();
    first.inventory->Add(item);
}

bool MonsterMob::ContainsBoss() const
{
    for (const auto& unit : units)
        if (unit->isBoss)
            return true;
    return false;
}

} // namespace qg
