#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace qg
{

class GameObject;
class Inventory;
class InventoryItem;

// A monster kind of a section: model, weight range, optional loot, boss flag.
class MonsterUnit
{
public:
    // A max of 0 takes min; draws spawnCount in [min, max + 1).
    MonsterUnit(std::string modelPath, int32_t min, int32_t max = 0, bool isBoss = false);

    // One draw in [min, max + 1).
    int CalculateSpawnSize() const;
    int SpawnCount() const { return spawnCount; }
    // The object template of modelPath from the current asset library.
    GameObject* Model() const;

    std::string modelPath;
    int32_t min = 0;
    int32_t max = 0;
    std::shared_ptr<Inventory> inventory;
    bool isBoss = false;
    int32_t spawnCount = 0;
};

// A group of monster kinds given to a section.
class MonsterMob
{
public:
    explicit MonsterMob(std::vector<std::shared_ptr<MonsterUnit>> units);

    // Gives the item to the first unit.
    void PlaceItem(const std::shared_ptr<InventoryItem>& item);
    bool ContainsBoss() const;

    std::vector<std::shared_ptr<MonsterUnit>> units;
    int32_t estimatedSize = 0;
};

} // namespace qg
