/*
 * Plans a level's monsters as templates, section by section. Units are sorted into a boss, loot
 * carriers and a weighted pool of ordinary kinds; each block then collects its free positions and
 * uses them up in the order loot, ordinary, boss. Kinds met in earlier sections are carried along
 * for sections that have none of their own. Nothing is planned without a scenery grid, and the
 * density is 1 when no level driver is found.
 */
#include "world/monsters/monster_spawner.h"

#include "core/context/context.h"
#include "core/helpers/general_helper.h"
#include "core/helpers/list_extensions.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/world.h"
#include "world/definition/level_abstract.h"
#include "world/definition/monster_unit.h"
#include "world/layout/level_section.h"
#include "world/layout/map_block.h"
#include "world/monsters/monster_template.h"
#include "world/scenery/doodad_manager.h"
#include "world/services/level_driver.h"

#include <cmath>
#include <deque>

namespace qg
{

void MonsterSpawner::SpawnMobs(LevelAbstract& level, const Context& scope)
{
    const DoodadManager* grid = scope.Get<DoodadManager>();
    if (!grid)
        return;
    Maybe<LevelDriver> running = scope.Find<LevelDriver>();
    MonsterSpawner spawner;
    spawner.spawnMobs(level, *grid, running ? running->MobDensity() : 1.0f);
}

std::vector<Vec2> MonsterSpawner::getRandomValidMobPosition(const DoodadManager& manager, const Rect& rect)
{
    auto reachable = [&manager](int x, int y)
    {
        const DoodadTile* t = manager.TileAt(x, y);
        return t && t->reachable;
    };
    std::vector<const DoodadTile*> free;
    // There are four tiles to a cell, and the scan starts one tile before the rectangle: from cell
    // 2 to 3 it tries x = 7, 9 and 11. The step of 2 matches the footprint, so two candidates
    // never share a tile.
    for (int x = int(4 * rect.XMin() - 1); x < int(4 * rect.XMax() + 1); x += 2)
        for (int y = int(4 * rect.YMin() - 1); y < int(4 * rect.YMax() + 1); y += 2)
        {
            const DoodadTile* tile = manager.TileAt(x, y);
            if (tile && tile->protectionLevel <= 1 && reachable(x, y) && reachable(x + 1, y) &&
                reachable(x + 1, y + 1) && reachable(x, y + 1))
                free.push_back(tile);
        }
    GeneralHelper::Shuffle(free);
    GeneralHelper::Shuffle(free);
    std::deque<Vec2> ordered;
    for (const DoodadTile* tile : free)
    {
        // Tiles with a protection level other than 0 go to the front, the rest only with a 20%
        // chance. spawnMobs shuffles the result again, so it does not rely on this order.
        if (tile->protectionLevel != 0 || Random::Global().Value() < 0.2f)
            ordered.push_front(tile->position);
        else
            ordered.push_back(tile->position);
    }
    return std::vector<Vec2>(ordered.begin(), ordered.end());
}

// Takes the inventory and the boss flag away from the unit. A unit can be placed many times, but
// only its first template gets the loot or the boss mark.
std::shared_ptr<MonsterTemplate> MonsterSpawner::CreateTemplate(MonsterUnit& unit, const Vec2& pos)
{
    auto made = std::make_shared<MonsterTemplate>();
    made->mirrored = Random::Global().Value() < 0.5f;
    made->model = unit.Model();
    made->modelPath = unit.modelPath;
    made->position = Vec3(pos.x + 0.5f, 0.0f, pos.y + 0.5f);
    if (unit.inventory && unit.inventory->HasItems())
    {
        // The key has to be looked for before the move, which leaves the unit's inventory null.
        made->isGatekeeper = unit.inventory->Has<items::Key>();
        made->inventory = std::move(unit.inventory);
        made->inventory->SetOwner(made.get());
        unit.inventory = nullptr;
    }
    if (unit.isBoss)
    {
        made->isMiniBoss = true;
        unit.isBoss = false;
    }
    return made;
}

void MonsterSpawner::place(LevelAbstract& level, const LevelSection& section, MapBlock& block,
                           MonsterUnit& unit, const Vec2& pos)
{
    std::shared_ptr<MonsterTemplate> made = CreateTemplate(unit, pos);
    made->startBlock = &block;
    made->sectionId = section.id;
    level.monsterTemplates.push_back(std::move(made));
}

void MonsterSpawner::spawnMobs(LevelAbstract& level, const DoodadManager& grid, float mobDensity)
{
    if (World* world = World::Current())
    {
        world->CreateObject("Enemies");
        world->CreateObject("DeadEnemies");
    }

    std::vector<Unit> carry;
    int placed = 0, planned = 0;
    for (const auto& section : level.sections)
    {
        // A section without groups is still filled once earlier sections have left kinds in carry.
        if (section->mobs.empty() && carry.empty())
            continue;
        std::vector<Unit> pool, loot;
        Unit boss;
        for (const auto& mob : section->mobs)
        {
            if (!mob || mob->units.empty())
                continue;
            for (const Unit& unit : mob->units)
            {
                // Tested before the loot, so a boss with items is placed as the boss and not as a
                // loot carrier.
                if (unit->isBoss)
                    boss = unit;
                else if (unit->inventory && unit->inventory->HasItems())
                    loot.push_back(unit);
                else
                {
                    // The upper bound is exclusive, hence max + 1: min 1 and max 3 give one to
                    // three entries. The entries only weight the random pick below; the block's
                    // size decides how many monsters are placed.
                    const int n = Random::Global().Range(unit->min, unit->max + 1);
                    for (int i = 0; i < n; ++i)
                        pool.push_back(unit);
                    // On an end boss level no kinds are carried to later sections.
                    if (level.isEndBossLevel)
                        continue;
                    bool known = false;
                    for (const Unit& c : carry)
                        known = known || c->modelPath == unit->modelPath;
                    if (!known)
                        carry.push_back(unit);
                }
            }
        }
        const std::vector<Unit>& kinds = pool.empty() ? carry : pool;

        for (size_t b = 0; b < section->blocks.size(); ++b)
        {
            MapBlock& block = *section->blocks[b];
            // With base width 6, ground height 5 and spread 10 this is 3 cells; at multiplier 1
            // and density 1, f is 4. The added 1 lets a block that rounds to 0 still ask for a
            // monster, and the cast drops any fraction, so density 0.6 gives 2.
            const float cells = block.baseRect.width * block.groundRect.height / level.monsterSpread;
            const int c = int(std::nearbyint(cells));
            const int f = int(section->mobMultiplier * float(c + 1) * mobDensity);
            std::vector<Vec2> positions = getRandomValidMobPosition(grid, block.groundRect);
            ListExtensions::Shuffle(positions);
            const bool occupied = block.blockTemplate && block.blockTemplate->isOccupied;

            // Loot carriers choose first, so ordinary monsters cannot use up the positions they
            // need. Those left over wait for a later block of the section.
            while (!loot.empty() && !positions.empty() && occupied)
            {
                Unit unit = ListExtensions::PopRandom(loot);
                const Vec2 pos = ListExtensions::PopRandom(positions);
                place(level, *section, block, *unit, pos);
            }
            int placedHere = 0;
            for (int i = 0; i < f && !kinds.empty() && !positions.empty() && occupied; ++i)
            {
                Unit unit = ListExtensions::PickRandom(kinds);
                const Vec2 pos = ListExtensions::PopRandom(positions);
                place(level, *section, block, *unit, pos);
                ++placedHere;
            }
            // Counts the request even for blocks that are not occupied; loot carriers and bosses
            // are in neither total.
            planned += f;
            placed += placedHere;

            if (boss && b + 1 == section->blocks.size())
            {
                Vec2 pos;
                if (!positions.empty())
                    pos = ListExtensions::PopRandom(positions);
                else
                {
                    // No free point left: the block's centre cell rather than
                    // the map's corner.
                    const Vec2 centre = block.GridCenter();
                    // CreateTemplate adds another half to each axis, so a centre at 3 gives 9.5
                    // here and 10 in the template.
                    pos = Vec2(4.0f * centre.x - 2.5f, 4.0f * centre.y - 2.5f);
                    LogWarning("No free position for the boss of section " + std::to_string(section->id) +
                               "; placed at the centre of its last block");
                }
                place(level, *section, block, *boss, pos);
                boss = nullptr;
            }
        }
    }
    LogMessage("SPAWNED UNITS: " + std::to_string(placed) + " / " + std::to_string(planned));
}

} // namespace qg
