#pragma once

#include "engine/core/maths.h"

#include <memory>
#include <vector>

namespace qg
{

class Context;
class DoodadManager;
class LevelAbstract;
class LevelSection;
class MapBlock;
class MonsterTemplate;
class MonsterUnit;
struct Rect;

// Turns the sections' monster groups into monster templates on reachable
// ground of their blocks (LevelAbstract::monsterTemplates).
class MonsterSpawner
{
public:
    // On the scope's scenery grid, as dense as its level driver says.
    static void SpawnMobs(LevelAbstract& level, const Context& scope);

    // Free spawn points (world x, z of scenery tiles) in a ground rectangle
    // of cells: protection at most 1 and a reachable 2 by 2 footprint.
    static std::vector<Vec2> getRandomValidMobPosition(const DoodadManager& grid, const Rect& rect);

private:
    using Unit = std::shared_ptr<MonsterUnit>;

    void spawnMobs(LevelAbstract& level, const DoodadManager& grid, float mobDensity);
    std::shared_ptr<MonsterTemplate> CreateTemplate(MonsterUnit& unit, const Vec2& pos);
    void place(LevelAbstract& level, const LevelSection& section, MapBlock& block, MonsterUnit& unit,
               const Vec2& pos);
};

} // namespace qg
