#pragma once

#include <string>
#include <vector>

namespace qg
{

class LevelAbstract;

// One loot entry of a level: what drops, how likely, and from which kinds of
// unit. The level's drop manager takes these when it distributes loot.
struct LevelDrop
{
    enum class Type
    {
        Gold = 0,
        Health = 2,
        Mana = 3,
        Nothing = 5
    };
    enum class Tag
    {
        Destructible = 1,
        Enemy = 2
    };

    Type type = Type::Nothing;
    float stdChance = 0.0f;
    float increase = 0.0f;
    std::vector<Tag> gameTags;
    // The dropped object's resource path below "Models/"; empty for none.
    std::string dropObject;
};

// The loot entries a level definition registers, in order.
class LevelDrops
{
public:
    explicit LevelDrops(const LevelAbstract& level) : level(level) {}

    // Also registered with the drop manager of the level being set up, if any.
    void Add(LevelDrop drop);
    // Nothing, gold, health and mana at the rates most levels use.
    void AddStandardDropItems();
    const std::vector<LevelDrop>& Entries() const { return entries; }

    static constexpr const char* coinSpawner = "Gameitems/GoldRunes/CoinSpawner";
    static constexpr const char* healthGlobe = "Gameitems/HealthItems/HealthGlobe";
    static constexpr const char* manaGlobe = "Gameitems/HealthItems/ManaGlobe";

private:
    const LevelAbstract& level;
    std::vector<LevelDrop> entries;
};

} // namespace qg
