/*
 * Chooses grid tiles for the level's scenery rules and later creates the objects. The constructor
 * cuts large rules into parts and sorts them into two queues. GenerateDoodads takes rules from the
 * front of a queue, spawnGroup looks for room for their clusters, and placeDoodadOnTile marks the
 * tiles it covers so that later placements see them. The first queue has to run empty before
 * reachability is calculated, because the second depends on it. Once both are empty the props go
 * to the level, and SpawnDoodads can instantiate them and bake their shading.
 */
#include "world/scenery/doodad_generator.h"

#include "core/context/context.h"
#include "core/records/options.h"
#include "core/records/statistic.h"
#include "engine/assets/bounds_provider.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "world/definition/level_abstract.h"
#include "world/layout/level_section.h"
#include "world/layout/map_block.h"
#include "world/scenery/ao_baker.h"
#include "world/scenery/doodad_group.h"
#include "world/scenery/doodad_manager.h"
#include "world/scenery/doodad_template.h"
#include "world/services/level_driver.h"
#include "world/terrain/terrain_builder.h"
#include "world/terrain/terrain_manager.h"

#include <algorithm>
#include <cmath>

namespace qg
{

namespace
{

// The first and last footprint offset of an edge of size tiles.
int footprintLow(int size)
{
    // Size 3 covers offsets -1 to 1; size 4 covers -1 to 2, so an even footprint reaches one tile
    // further on the positive side.
    return int(std::ceil(float(-(size - 1)) / 2.0f));
}

int footprintHigh(int size)
{
    return int(std::ceil(float(size - 1) / 2.0f));
}

// None stands for both a tile without a block and a block without a template.
MapBlockMaterial blockMaterial(const DoodadTile& tile)
{
    const MapBlock* block = tile.cell.block;
    return block && block->blockTemplate ? block->blockTemplate->material : MapBlockMaterial::None;
}

} // namespace

DoodadGenerator::DoodadGenerator(LevelAbstract& levelDefinition, DoodadManager& grid, const Context& scope)
    : level(&levelDefinition), grid(grid), scope(scope)
{
    maxTrysToPlaceAGroup = 35;
    if (level->doodadGroups.empty())
    {
        if (!level->hasDoodadGroups)
            LogError("No Doodadgroups found in leveldefinition");
        return;
    }
    // Splitting comes before queueing so that the new parts are queued too, each directly behind
    // the one it was cut from.
    splitGroups(level->doodadGroups);
    for (const auto& rule : level->doodadGroups)
        (rule->placeOnReachable ? reachableDoods : nonReachableDoods).push_back(rule);
    // Counts rules after the split, not clusters; Process measures against it.
    groupsToSpawn = int(nonReachableDoods.size() + reachableDoods.size());
}

void DoodadGenerator::splitGroups(Rules& rules) const
{
    // Numbered before any split, so the parts of a rule share its id. generateGroups recognises
    // them by that.
    for (size_t i = 0; i < rules.size(); ++i)
        rules[i]->groupId = int(i);
    for (size_t i = 0; i < rules.size(); ++i)
    {
        DoodadGroup& rule = *rules[i];
        if (rule.groupsToSpawn <= maxGroupsToSpawnPerDoodadGroup)
            continue;
        // The part takes what exceeds the cap and is inserted right behind its source, where the
        // loop meets it next and may split it again: 50 clusters become 20, 20 and 10. The level's
        // own list is changed.
        auto part = std::make_shared<DoodadGroup>(
            rule.models, rule.appereance, rule.category, rule.placeOnReachable, rule.sizeInGrid,
            rule.minProtectionLevel, rule.groupsToSpawn - maxGroupsToSpawnPerDoodadGroup, rule.maxGroupSize,
            rule.minDistance, rule.maxDistance, rule.canOverlap, rule.blockGrid, rule.groundTexture,
            rule.TexturesToAvoid(), rule.groupId);
        // The constructor does not take these settings. A field set on a rule after construction
        // has to be copied here as well, or the later parts lose it.
        part->rotationRange = rule.rotationRange;
        part->populatedSection = rule.populatedSection;
        part->ignoreBlocked = rule.ignoreBlocked;
        part->rotationSteps = rule.rotationSteps;
        part->isCentered = rule.isCentered;
        part->markedAsReachable = rule.markedAsReachable;
        // Capped after the part has been given its remainder, which is computed from the full
        // count.
        rule.groupsToSpawn = maxGroupsToSpawnPerDoodadGroup;
        rules.insert(rules.begin() + long(i) + 1, part);
    }
}

float DoodadGenerator::Process() const
{
    if (groupsToSpawn == 0)
        return 1.0f;
    // Share of rules taken from the queues, whether or not they found room: 4 rules with 1 left
    // give 0.75.
    return 1.0f - float(nonReachableDoods.size() + reachableDoods.size()) / float(groupsToSpawn);
}

void DoodadGenerator::GenerateDoodads()
{
    if (generateFinished)
        return;
    if (!nonReachableDoods.empty())
        generateGroups(nonReachableDoods);
    // Runs on both sides of the calculation: whatever it leaves as reachable around the colliders
    // of marked props is cleared again before a rule can use it.
    excludeCollidersFromReachables();
    // Holds on every pass while the second queue is worked off, so reachability is calculated
    // afresh after each of its rules.
    if (nonReachableDoods.empty())
        grid.Refactored_CalculateReachability();
    excludeCollidersFromReachables();
    // The call that empties the first queue goes straight on to the first reachable rule, so one
    // call can handle two rules.
    if (nonReachableDoods.empty() && !reachableDoods.empty())
        generateGroups(reachableDoods);
    if (nonReachableDoods.empty() && reachableDoods.empty())
    {
        level->doodads = doodads;
        generateFinished = true;
    }
}

void DoodadGenerator::generateGroups(Rules& rules)
{
    const std::shared_ptr<DoodadGroup> rule = rules.front();
    rules.erase(rules.begin());
    doodadsByCategory[rule->category];

    // Parts of a split rule are neighbours in the queue and reuse the tile list of the first. If a
    // part placed nothing, the next ones are dropped: lastProcessedGroup stays on the failed part,
    // so each further part is skipped too.
    if (lastProcessedGroup && lastProcessedGroup->groupId == rule->groupId)
    {
        if (!lastProcessedGroup->spawned)
        {
            LogMessage("Skip group: " + DoodadCategoryName(rule->category));
            return;
        }
    }
    else
    {
        if (rule->isCentered)
            cachedValidTiles = getCenteredTiles(*rule);
        else
        {
            // Filters by protection and material alone. Occupancy changes with each prop placed,
            // so it is tested at placement.
            cachedValidTiles.clear();
            for (DoodadTile* tile : grid.MapTiles())
                if (tile->protectionLevel >= rule->minProtectionLevel &&
                    (rule->appereance == MapBlockMaterial::Both || blockMaterial(*tile) == rule->appereance))
                    cachedValidTiles.push_back(tile);
        }
    }
    // A raw pointer: the queue entry is gone, and the level's doodadGroups list keeps the rule
    // alive.
    lastProcessedGroup = rule.get();

    for (int i = 0; i < rule->groupsToSpawn; ++i)
    {
        if (rule->isCentered)
        {
            // Collected anew for each cluster because the previous one may have taken tiles. The
            // first failure ends the rule.
            if (!spawnGroup(*rule, getCenteredTiles(*rule), false))
                break;
        }
        else if (!spawnGroup(*rule, cachedValidTiles, true))
            break;
        rule->spawned = true;
    }
}

std::vector<DoodadTile*> DoodadGenerator::getCenteredTiles(const DoodadGroup& rule)
{
    std::vector<MapBlock*> blocks;
    // Converts tiles to block cells, four to one and rounded down: a 10 tile rule asks for blocks
    // of at least 2 by 2.
    const int minCells = rule.sizeInGrid / 4;
    for (const auto& section : level->sections)
        for (const auto& block : section->blocks)
            if (block->baseRect.width >= float(minCells) && block->baseRect.height >= float(minCells))
                blocks.push_back(block.get());
    // Largest blocks first. spawnGroup walks centred candidates in this order, and the stable sort
    // keeps equal blocks in section order.
    std::stable_sort(blocks.begin(), blocks.end(),
                     [](const MapBlock* a, const MapBlock* b) { return a->size() > b->size(); });
    std::vector<DoodadTile*> tiles;
    DoodadManager& manager = grid;
    for (const MapBlock* block : blocks)
    {
        const Vec2 c = block->worldRect.Center();
        // Shifts the centre by 3 and truncates: (10, 6) leads to tile (13, 9).
        DoodadTile* tile = manager.TileAt(int(c.x + 4.0f - 1.0f), int(c.y + 4.0f - 1.0f));
        if (tile && canPlaceDoodadOnTile(*tile, rule))
            tiles.push_back(tile);
    }
    return tiles;
}

bool DoodadGenerator::spawnGroup(DoodadGroup& rule, const std::vector<DoodadTile*>& allCandidates,
                                 bool pickRandom)
{
    std::vector<DoodadTile*> sectionCandidates;
    // A rule bound to a section sees just the candidates inside it; if none are, no attempt is
    // made.
    if (rule.populatedSection)
        for (DoodadTile* tile : allCandidates)
            if (rule.populatedSection->IsInsideSection(tile->position))
                sectionCandidates.push_back(tile);
    const std::vector<DoodadTile*>& candidates = rule.populatedSection ? sectionCandidates : allCandidates;
    Cluster& sameCategory = doodadsByCategory[rule.category];

    const int count = int(candidates.size());
    // At most as many attempts as there are candidates. Random draws can repeat, so a rule may
    // fail although a fitting tile was in the list.
    for (int i = 0; i < maxTrysToPlaceAGroup && i < count; ++i)
    {
        DoodadTile* tile =
            pickRandom ? candidates[size_t(Random::Global().Range(0, count))] : candidates[size_t(i)];
        const glm::ivec2 position(tile->gridPos);
        // The distance is measured to clusters finished earlier in this category. The growing
        // cluster joins that list at the end, so it is not held against itself here.
        if (!isValidPosition(position, rule) || !checkDistanceTo(sameCategory, *tile, rule))
            continue;
        // The first prop is placed before the size is looked at, so even a maxGroupSize of 0
        // yields one.
        Cluster cluster{placeDoodadOnTile(position, rule)};
        while (int(cluster.size()) < rule.maxGroupSize)
        {
            const std::vector<DoodadTile*> around = collectAllPossibleNeighbours(cluster, rule);
            // A cluster that runs out of room stays smaller than asked and still counts as
            // spawned.
            if (around.empty())
                break;
            DoodadTile* next = around[size_t(Random::Global().Range(0, int(around.size())))];
            cluster.push_back(placeDoodadOnTile(glm::ivec2(next->gridPos), rule));
        }
        // Taken before the append, so it is the index of the cluster's first prop.
        clusterStarts.push_back(doodads.size());
        doodads.insert(doodads.end(), cluster.begin(), cluster.end());
        sameCategory.insert(sameCategory.end(), cluster.begin(), cluster.end());
        return true;
    }
    return false;
}

bool DoodadGenerator::checkDistanceTo(const Cluster& props, const DoodadTile& tile, const DoodadGroup& rule)
{
    const float minSquared = rule.minDistance * rule.minDistance;
    for (const auto& prop : props)
    {
        // Counts distance comparisons, not calls of this method.
        ++debugCalls;
        const Vec2 d = prop->center->position - tile.position;
        // Squared lengths save the root. Exactly the minimum passes: with minDistance 3, an offset
        // of (2, 2) gives 8 < 9 and is refused, while (3, 0) gives 9 and is accepted.
        if (glm::dot(d, d) < minSquared)
            return false;
    }
    return true;
}

std::vector<DoodadTile*> DoodadGenerator::collectAllPossibleNeighbours(const Cluster& cluster,
                                                                       const DoodadGroup& rule)
{
    std::vector<DoodadTile*> found;
    DoodadManager& manager = grid;
    // Truncated, so 2.9 searches 2 tiles out. The search area is a square, whose corners lie
    // further away than maxDistance.
    const int reach = int(rule.maxDistance);
    if (cluster.empty())
        return found;
    // The props' reaches overlap: each position's fit is tested once per call
    // (nothing is placed while the call runs).
    glm::ivec2 low(glm::ivec2(cluster.front()->center->gridPos)), high(low);
    for (const auto& prop : cluster)
    {
        low = glm::min(low, glm::ivec2(prop->center->gridPos));
        high = glm::max(high, glm::ivec2(prop->center->gridPos));
    }
    // The table spans the cluster's box widened by the reach: props at x 10 and 14 with reach 3
    // give low 7 and width 11.
    low -= glm::ivec2(reach);
    const glm::ivec2 size = high + glm::ivec2(reach) - low + glm::ivec2(1);
    enum Fit : uint8_t
    {
        Untested,
        Fits,
        DoesNotFit
    };
    std::vector<uint8_t> fits(size_t(size.x) * size_t(size.y), Untested);
    for (const auto& prop : cluster)
        for (int i = -reach; i <= reach; ++i)
            for (int j = -reach; j <= reach; ++j)
            {
                const glm::ivec2 p = glm::ivec2(prop->center->gridPos) + glm::ivec2(i, j);
                if (!manager.isInGrid(Vec2(p)))
                    continue;
                DoodadTile* tile = manager.TileAt(p.x, p.y);
                // A candidate must keep the minimum distance to every prop of the cluster, and
                // also, counted in grid steps, to the prop being searched around.
                if (!checkDistanceTo(cluster, *tile, rule) ||
                    std::sqrt(float(i * i + j * j)) < rule.minDistance)
                    continue;
                uint8_t& fit = fits[size_t(p.y - low.y) * size_t(size.x) + size_t(p.x - low.x)];
                if (fit == Untested)
                    fit = isValidPosition(p, rule) ? Fits : DoesNotFit;
                // A tile within reach of several props is added once for each. The caller draws
                // from this list by index, so removing repeats would change how clusters grow.
                if (fit == Fits)
                    found.push_back(tile);
            }
    return found;
}

bool DoodadGenerator::isValidPosition(const glm::ivec2& position, const DoodadGroup& rule)
{
    DoodadManager& manager = grid;
    // Size 0 is treated as 1 here, so at least the centre tile is tested.
    const int a = std::max(rule.sizeInGrid - 1, 0);
    const int low = int(std::ceil(float(-a) / 2.0f)), high = int(std::ceil(float(a) / 2.0f));
    for (int i = low; i <= high; ++i)
        for (int j = low; j <= high; ++j)
        {
            const glm::ivec2 p = position + glm::ivec2(i, j);
            // The grid test has to stand first, since the tile is dereferenced right after it.
            if (!manager.isInGrid(Vec2(p)) || !canPlaceDoodadOnTile(*manager.TileAt(p.x, p.y), rule))
                return false;
        }
    return true;
}

bool DoodadGenerator::canPlaceDoodadOnTile(const DoodadTile& tile, const DoodadGroup& rule) const
{
    if (!tile.cell.block || tile.blockAllDoodads)
        return false;
    if (tile.protectionLevel < rule.minProtectionLevel || tile.IsExcluded())
        return false;
    // Materials may differ if either side is Both. A tile with material None fits rules asking for
    // None or Both.
    const MapBlockMaterial material = blockMaterial(tile);
    if (material != rule.appereance && material != MapBlockMaterial::Both &&
        rule.appereance != MapBlockMaterial::Both)
        return false;
    if (!rule.TexturesToAvoid().empty() && level->nodes)
    {
        // A ground node spans 4 by 4 tiles, with y giving the row and x the column: y = 11 falls
        // in row 2. Where no node exists, the texture test is skipped.
        const int row = int(tile.gridPos.y / 4.0f), column = int(tile.gridPos.x / 4.0f);
        if (level->nodes->Contains(row, column))
        {
            const auto& texture = (*level->nodes)(row, column).texture;
            const auto& avoid = rule.TexturesToAvoid();
            if (std::find(avoid.begin(), avoid.end(), texture) != avoid.end())
                return false;
        }
    }
    if (rule.placeOnReachable && !tile.reachable)
        return false;
    // An occupied tile can be shared if the rule ignores blocking or does not block itself, or if
    // it may overlap and the last rule placed there has the same category.
    const bool overlapAllowed =
        rule.ignoreBlocked || !rule.blockGrid || !tile.doodadPlaced ||
        (rule.canOverlap && tile.placedGroup && tile.placedGroup->category == rule.category);
    // Unreachable tiles were refused above for rules that need reachability, so for those rules
    // occupancy does not decide.
    return overlapAllowed || (rule.placeOnReachable && tile.reachable);
}

std::shared_ptr<DoodadTemplate> DoodadGenerator::placeDoodadOnTile(const glm::ivec2& position,
                                                                   DoodadGroup& rule)
{
    DoodadManager& manager = grid;
    const int low = footprintLow(rule.sizeInGrid), high = footprintHigh(rule.sizeInGrid);
    for (int i = low; i <= high; ++i)
        for (int j = low; j <= high; ++j)
        {
            DoodadTile* tile = manager.TileAt(position.x + i, position.y + j);
            if (!tile)
                continue;
            // Recorded even if the rule does not block the tile, and replaced by each later
            // placement. canPlaceDoodadOnTile follows this pointer, so the rule has to outlive its
            // use there.
            tile->placedGroup = &rule;
            if (rule.blockGrid)
                tile->doodadPlaced = true;
            if (rule.markedAsReachable)
                tile->reachable = true;
            if (rule.groundTexture && level->nodes)
            {
                // The whole node changes texture, so ground beside the footprint is affected:
                // tiles 5 and 7 both belong to column 1.
                const int row = (position.y + j) / 4, column = (position.x + i) / 4;
                if (level->nodes->Contains(row, column))
                    (*level->nodes)(row, column).texture = rule.groundTexture;
            }
        }
    // The centre is dereferenced unchecked; spawnGroup passes positions that isValidPosition has
    // accepted.
    return rule.generateDoodadTemplate(*manager.TileAt(position.x, position.y));
}

namespace
{

void excludeDoodadCollider(DoodadManager& manager, const DoodadTemplate& prop, const GameObject& object)
{
    const BoundsProvider* collider = nullptr;
    // The first solid collider of each object counts; triggers are passed over.
    for (const BoundsProvider* candidate : object.GetComponents<BoundsProvider>())
        if (!candidate->IsTrigger())
        {
            collider = candidate;
            break;
        }
    if (collider)
    {
        // These are the bounds of the model, not of a placed instance, so the prop's turn and
        // position are added below.
        const Bounds bounds = collider->LocalBounds().Transformed(object.GetTransform().LocalToWorld());
        const Vec3 size = bounds.Size();
        const float yaw = glm::radians(prop.rotation.y);
        const Vec3 local = bounds.Center();
        // Turned about the vertical axis: 0 degrees faces +z, 90 faces +x.
        const Vec3 c(local.x * std::cos(yaw) + local.z * std::sin(yaw), local.y,
                     -local.x * std::sin(yaw) + local.z * std::cos(yaw));
        // Clears two collider sizes either side of the centre plus one tile: a collider 1 wide
        // centred on x = 10 gives 8 to 12, and the loop runs from 7 to 13.
        const int x0 = int(std::floor(prop.x + c.x - 2.0f * size.x));
        const int x1 = int(std::ceil(prop.x + c.x + 2.0f * size.x));
        const int z0 = int(std::floor(prop.y + c.z - 2.0f * size.z));
        const int z1 = int(std::ceil(prop.y + c.z + 2.0f * size.z));
        bool warned = false;
        for (int x = x0 - 1; x <= x1 + 1; ++x)
            for (int z = z0 - 1; z <= z1 + 1; ++z)
            {
                // Adding 4 converts world positions to grid indices, so 7 to 13 become tiles 11 to
                // 17.
                DoodadTile* tile = manager.TileAt(x + 4, z + 4);
                if (!tile)
                {
                    if (!warned)
                        LogWarning("excludeDoodadCollider failed with: " + object.Name());
                    warned = true;
                    continue;
                }
                tile->reachabilityChecked = false;
                tile->reachable = false;
            }
    }
    // Children are visited even if this object has no collider, with the same prop position and
    // turn.
    for (const Transform* child : object.GetTransform().Children())
        excludeDoodadCollider(manager, prop, *child->GetGameObject());
}

} // namespace

void DoodadGenerator::excludeCollidersFromReachables()
{
    DoodadManager& manager = grid;
    // Limited to props marked as reachable; one without a model has no colliders to read.
    for (const auto& prop : doodads)
        if (prop->markedAsReachable && prop->gameObject)
            excludeDoodadCollider(manager, *prop, *prop->gameObject);
}

void DoodadGenerator::SpawnDoodads()
{
    // Each prop darkens the ground's baked shading, except at quality Low.
    const bool bakeShading = TerrainBuilder::CurrentSettings(scope).quality != Options::Quality::Low;
    Maybe<LevelDriver> running = scope.Find<LevelDriver>();
    // Set before the checks below, so it counts placed props, including those that get no object.
    if (Statistic* statistic = running ? running->LevelStatistic() : nullptr)
        statistic->doodadCount = int(doodads.size());
    World* world = World::Current();
    if (!world)
        return;
    const TerrainManager* terrain = scope.Get<TerrainManager>();
    if (!terrain)
        return;
    GameObject* parent = world->CreateObject("Doodads");
    // Looked up once: the search walks every part of the scene.
    AOBaker* baker = bakeShading ? AOBaker::Instance(scope) : nullptr;
    for (const auto& prop : doodads)
    {
        if (!prop->gameObject)
        {
            LogWarning("Scenery prop without a model skipped at " + std::to_string(prop->x) + ", " +
                       std::to_string(prop->y));
            continue;
        }
        // Half a unit moves the prop to the middle of its tile, and the ground height is read
        // there. The prop's y is the world's z.
        Vec3 position(prop->x + 0.5f, 0.0f, prop->y + 0.5f);
        position.y = terrain->HeightAt(position);
        GameObject* instance = world->Instantiate(*prop->gameObject, position, EulerRotation(prop->rotation),
                                                  &parent->GetTransform());
        if (!instance)
            continue;
        // Comes before baking, so that anything it alters on the instance is in place when the
        // bounds are read.
        prop->assignCustomValues(*instance);
        if (baker)
            baker->BakeToMap(*instance);
    }
}

void DoodadGenerator::Deconstruct()
{
    doodads.clear();
    nonReachableDoods.clear();
    reachableDoods.clear();
    doodadsByCategory.clear();
    cachedValidTiles.clear();
    clusterStarts.clear();
    lastProcessedGroup = nullptr;
    // GenerateDoodads must not be called on an unfinished generator after this, as it writes
    // through level. Process reads 1 because both queues are empty.
    level = nullptr;
}

} // namespace qg
