/*
 * Flood-fills the level's cell grid into areas of hidden border cells plus the cells beside them,
 * then lays a liquid surface over each area that wins a random draw. Collecting runs first and
 * fills the shared area list, with a visited grid keeping a cell from being added twice; placing
 * then reads that list. Bounds are gathered with rows in x and are swapped to columns in x just
 * before the height is sampled and the mesh is built. Separately, a lookup by path supplies liquid
 * templates and registers a generated one where the resource store has no file.
 */
#include "world/water/water_generator.h"

#include "core/context/context.h"
#include "core/helpers/asset_library.h"
#include "engine/assets/resource_store.h"
#include "engine/assets/template.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/physics/box_collider.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/render/gpu/texture.h"
#include "engine/render/resources/material.h"
#include "engine/scene/layers.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "world/definition/level_abstract.h"
#include "world/services/stand_in_cache.h"
#include "world/terrain/terrain_manager.h"
#include "world/water/water_area.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <utility>

namespace qg
{

namespace
{

// Soft ripples to show the scrolling of a stand-in liquid.
std::shared_ptr<Texture> rippleTexture()
{
    static const std::shared_ptr<Texture> ripples = []
    {
        constexpr int size = 32;
        auto texture = std::make_shared<Texture>(size, size);
        texture->SetName("StandInRipples");
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
            {
                // The factor is about 4 pi, so 32 pixels across hold two full waves and 32 rows,
                // halved, hold one; the pattern therefore repeats without a seam both ways. At y =
                // 0, x = 4 gives sin 1 and brightness 1.0, while x = 12 gives sin -1 and
                // brightness 0.85.
                const float wave = 0.5f + 0.5f * std::sin(float(x + y / 2) / float(size) * 12.566f);
                const float v = 0.85f + 0.15f * wave;
                texture->SetPixel(x, y, Color(v, v, v, 1.0f));
            }
        texture->Apply();
        return texture;
    }();
    return ripples;
}

// A flat translucent liquid with its trigger volume, for levels whose liquid
// template is not served. Lava glows orange, everything else is water.
std::shared_ptr<Template> standInLiquid(const std::string& path)
{
    const std::string name = Template::NameOfPath(path);
    auto liquid = std::make_shared<Template>(AssetLibrary::BASE_PATH + path, name);
    GameObject& root = liquid->Root();
    // A negative index means there is no such layer, and the root then keeps its default one.
    if (const int layer = Layers::NameToLayer("Water"); layer >= 0)
        root.SetLayer(layer);
    const bool lava = name.find("Lava") != std::string::npos;
    auto material = Material::Create("Custom/Water");
    material->SetName(name);
    material->SetMainColor(lava ? Color(1.0f, 0.42f, 0.1f, 0.9f) : Color(0.22f, 0.46f, 0.72f, 0.7f));
    material->SetMainTexture(rippleTexture());
    auto* renderer = root.AddComponent<MeshRenderer>();
    renderer->SetSharedMaterial(material);
    renderer->SetCastShadows(false);
    root.AddComponent<BoxCollider>()->SetTrigger(true);
    // placeLiquid looks for this component on the instance to build the mesh; the renderer is
    // given only a material here.
    root.AddComponent<WaterArea>();
    return liquid;
}

} // namespace

bool WaterGenerator::Area::Contains(int x, int y) const
{
    return std::find(tiles.begin(), tiles.end(), Vec2(float(x), float(y))) != tiles.end();
}

void WaterGenerator::GenerateWaterAreas(LevelAbstract& level, const Context& scope)
{
    const TerrainManager* terrain = scope.Get<TerrainManager>();
    if (!terrain)
        return;
    WaterGenerator generator(level, *terrain);
    generator.Generate();
}

// Returns a pointer without ownership. A missing template is added to the store before the lookup,
// so both return paths can find it by path.
GameObject* WaterGenerator::LiquidTemplate(const std::string& path, const Context* scope)
{
    ResourceStore& store = ResourceStore::Instance();
    const std::string fullPath = AssetLibrary::BASE_PATH + path;
    if (!store.HasFile<Template>(fullPath))
    {
        // Captures by reference, so it may only run while this call is active.
        auto make = [&]
        {
            LogWarning("No liquid template " + fullPath + ", using a stand-in surface");
            return standInLiquid(path);
        };
        Maybe<StandInCache> standIns = scope ? scope->Find<StandInCache>() : Maybe<StandInCache>();
        std::shared_ptr<Template> standIn = standIns ? standIns->TemplateFor(fullPath, make) : make();
        // The asset library then serves the stand-in under the same path.
        store.Add<Template>(fullPath, standIn);
    }
    if (AssetLibrary* library = AssetLibrary::Current())
        return library->Get(path);
    std::shared_ptr<Template> loaded = store.Load<Template>(fullPath);
    return loaded ? &loaded->Root() : nullptr;
}

WaterGenerator::WaterGenerator(LevelAbstract& level, const TerrainManager& terrain)
    : level(level), terrain(terrain), map(level.map.get())
{
    // One flag per cell, row by row: with 10 columns, row 2, column 3 is index 23. Without a map
    // it stays empty, and collectAreas returns before reading it.
    if (map)
        visited.assign(size_t(map->Rows()) * size_t(map->Columns()), false);
}

void WaterGenerator::Generate()
{
    collectAreas();
    // Areas are collected even when the chance is zero or there is no model, so Areas() and the
    // log still report them.
    if (level.liquidSpawnChance != 0.0f && level.liquidModel)
        placeLiquid();
    LogMessage("Water Generator: " + std::to_string(areas.size()) + " areas were found");
}

void WaterGenerator::collectAreas()
{
    if (!map)
        return;
    for (int row = 0; row < map->Rows(); ++row)
        for (int column = 0; column < map->Columns(); ++column)
        {
            if (!isDeep(row, column) || visited[size_t(row) * size_t(map->Columns()) + size_t(column)])
                continue;
            Area area;
            area.xMin = area.xMax = row;
            area.yMin = area.yMax = column;
            grow(area, row, column);
            // Stays empty when no neighbour of the start cell can be taken, such as a lone deep
            // cell in a grid corner.
            if (!area.tiles.empty())
                areas.push_back(std::move(area));
        }
}

// Depth first over the four neighbours, in the order down, up, right, left
// of the row; an explicit stack keeps deep areas off the call stack.
void WaterGenerator::grow(Area& area, int row, int column)
{
    static constexpr int NEIGHBOURS[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    struct Frame
    {
        int row;
        int column;
        int next;
    };
    // The start cell is neither marked nor added here. It joins the area when a taken neighbour
    // looks back at it, so a lone deep cell at (5, 5) first adds (6, 5), then itself, and ends
    // with five tiles and bounds 4 to 6 both ways.
    std::vector<Frame> stack{{row, column, 0}};
    while (!stack.empty())
    {
        Frame& top = stack.back();
        if (top.next == 4)
        {
            stack.pop_back();
            continue;
        }
        const int r = top.row + NEIGHBOURS[top.next][0];
        const int c = top.column + NEIGHBOURS[top.next][1];
        // Must advance before the push below, which can reallocate the stack and leave top
        // dangling.
        ++top.next;
        if (!takes(r, c))
            continue;
        area.xMin = std::min(area.xMin, r);
        area.xMax = std::max(area.xMax, r);
        area.yMin = std::min(area.yMin, c);
        area.yMax = std::max(area.yMax, c);
        // Stored column first, the reverse of the bounds above.
        area.tiles.emplace_back(float(c), float(r));
        visited[size_t(r) * size_t(map->Columns()) + size_t(c)] = true;
        stack.push_back({r, c, 0});
    }
}

// Rim cells spread too, so two pools whose rims touch become one area. The grid check must come
// first, as it guards the index into visited.
bool WaterGenerator::takes(int row, int column) const
{
    return map->Contains(row, column) && !visited[size_t(row) * size_t(map->Columns()) + size_t(column)] &&
           (isDeep(row, column) || hasDeepNeighbour(row, column));
}

bool WaterGenerator::isDeep(int row, int column) const
{
    return map->Contains(row, column) && (*map)(row, column).type == MapCellType::BorderHidden;
}

bool WaterGenerator::hasDeepNeighbour(int row, int column) const
{
    // Cells on the outer ring never count as rim; they join an area only when deep themselves. In
    // a grid of 10 rows, rim rows run from 1 to 8.
    if (row < 1 || row >= map->Rows() - 1 || column < 1 || column >= map->Columns() - 1)
        return false;
    return isDeep(row + 1, column) || isDeep(row - 1, column) || isDeep(row, column + 1) ||
           isDeep(row, column - 1);
}

// Expects bounds already swapped to columns in x. Cell c spans 4c - 4 to 4c, so bounds 4 to 6
// sample the inner lines at 16 and 20; the upper bound is excluded because its line is the outer
// edge.
float WaterGenerator::SurfaceHeight(const Area& area, const TerrainManager& terrain)
{
    float lowest = std::numeric_limits<float>::max();
    for (int c = area.xMin; c < area.xMax; ++c)
        for (int r = area.yMin; r < area.yMax; ++r)
            lowest = std::min(lowest, terrain.HeightAt(Vec3(4.0f * float(c), 0.0f, 4.0f * float(r))));
    // An area one column or one row wide has no inner corner: take the
    // lowest cell centre instead.
    if (area.xMin == area.xMax || area.yMin == area.yMax)
        for (const Vec2& tile : area.tiles)
            lowest =
                std::min(lowest, terrain.HeightAt(Vec3(4.0f * tile.x - 2.0f, 0.0f, 4.0f * tile.y - 2.0f)));
    return lowest;
}

void WaterGenerator::placeLiquid()
{
    World* world = World::Current();
    if (!world)
        return;
    Transform& parent = world->CreateObject("Water")->GetTransform();
    int placed = 0;
    for (Area& area : areas)
    {
        // One draw per area, in collection order: 0.7 against a chance of 0.6 skips it. A skipped
        // area keeps rows in x, since the swap comes later.
        if (Random::Global().Value() > level.liquidSpawnChance)
        {
            LogWarning("skip water");
            continue;
        }
        std::swap(area.xMin, area.yMin);
        std::swap(area.xMax, area.yMax);
        const float height = SurfaceHeight(area, terrain);
        // The low edge of the first cell: column 4 starts at 12. Height is left at zero here and
        // passed to the mesh instead.
        const Vec3 corner(4.0f * float(area.xMin) - 4.0f, 0.0f, 4.0f * float(area.yMin) - 4.0f);
        GameObject* liquid =
            world->Instantiate(*level.liquidModel, corner, Quat(1.0f, 0.0f, 0.0f, 0.0f), &parent);
        if (!liquid)
            continue;
        // Counts only instances that were created, so the names run without gaps.
        liquid->SetName("Water_" + std::to_string(++placed));
        if (WaterArea* surface = liquid->GetComponent<WaterArea>())
            surface->generateMesh(area.tiles, area.xMin, area.yMin, height);
        else
            LogWarning("Liquid template " + level.liquidModel->Name() + " has no WaterArea");
    }
}

} // namespace qg
