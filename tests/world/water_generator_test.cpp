/*
 * Checks how deep map cells become water, from the fill that groups cells into areas to the
 * meshes, heights and trigger of the placed surfaces. Layouts are drawn as strings and turned into
 * a level, which either goes to a generator whose areas are compared directly, or through
 * GenerateWaterAreas, whose results are read back as children of the "Water" object. Tiles hold
 * column in x and row in y, while the map grid is indexed row first. The clock and the global
 * random generator are shared state, so tests reset or seed them where results depend on them. The
 * last test runs the same work as steps of a level build.
 */
#include "engine/assets/template.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics/box_collider.h"
#include "engine/render/backend/null_render_device.h"
#include "engine/render/backend/scene_renderer.h"
#include "engine/render/components/camera.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/render/gpu/render_settings.h"
#include "engine/render/gpu/texture.h"
#include "engine/render/resources/material.h"
#include "engine/render/resources/mesh.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "tests/world/level_world_scope.h"
#include "tests/world/test_levels.h"
#include "world/build/level_builder.h"
#include "world/scenery/ao_baker.h"
#include "world/terrain/terrain_manager.h"
#include "world/water/water_area.h"
#include "world/water/water_generator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace qg
{
namespace
{

using Tiles = std::vector<Vec2>;

// A level whose layout is drawn row by row ('#' deep, '.' ground); row 0 is
// the first line.
std::unique_ptr<test::TestLevel> levelOf(const std::vector<std::string>& rows)
{
    // The grid takes its width from the first row, so the rows must not be empty and no row may be
    // longer than the first, or the loop would write outside the map.
    auto level = std::make_unique<test::TestLevel>("water", [](test::TestLevel&) {});
    level->map = std::make_shared<MapGrid>(int(rows.size()), int(rows.front().size()));
    for (int r = 0; r < int(rows.size()); ++r)
        for (int c = 0; c < int(rows[size_t(r)].size()); ++c)
            (*level->map)(r, c).type =
                rows[size_t(r)][size_t(c)] == '#' ? MapCellType::BorderHidden : MapCellType::Reserved;
    return level;
}

// Runs only the area search, with a default terrain and no world or liquid template. The areas are
// returned by value, so they outlive the local level and generator.
std::vector<WaterGenerator::Area> areasOf(const std::vector<std::string>& rows)
{
    auto level = levelOf(rows);
    const TerrainManager flat;
    WaterGenerator generator(*level, flat);
    generator.Generate();
    return generator.Areas();
}

// Drops the visiting order so that a test can compare coverage alone. Duplicates collapse too, so
// comparing the set's size with the tile count shows whether a cell was listed twice.
std::set<std::pair<int, int>> cellSet(const Tiles& tiles)
{
    std::set<std::pair<int, int>> out;
    for (const Vec2& t : tiles)
        out.emplace(int(t.x), int(t.y));
    return out;
}

// Supplies a world and a minimal liquid template: a renderer with a water material plus a
// WaterArea. Time is global, so it is reset on both sides of a test to keep one test's clock out
// of the next.
class WaterTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Time::Reset();
        GameObject& root = liquid.Root();
        auto* renderer = root.AddComponent<MeshRenderer>();
        renderer->SetSharedMaterial(Material::Create("Custom/Water"));
        root.AddComponent<WaterArea>();
    }
    void TearDown() override { Time::Reset(); }

    // Lists the surfaces in child order, which the naming checks rely on. Without a "Water" object
    // the list is empty, so a caller must check its size before indexing.
    std::vector<GameObject*> placed() const
    {
        std::vector<GameObject*> out;
        if (GameObject* water = world.Find("Water"))
            for (Transform* child : water->GetTransform().Children())
                out.push_back(child->GetGameObject());
        return out;
    }

    // The scope refers to the world, so the world has to be declared first: members are destroyed
    // in reverse order, and the scope must go before the world does.
    World world;
    test::LevelWorldScope scope{world};
    Template liquid{"Test/Liquid", "Liquid"};
};

TEST(WaterAreas, SingleDeepCellGivesItselfAndItsFourNeighbours)
{
    const auto areas = areasOf({".....", ".....", "..#..", ".....", "....."});
    ASSERT_EQ(areas.size(), 1u);
    // Depth first from the deep cell: down, then back up through it, up, right, left.
    EXPECT_EQ(areas[0].tiles, (Tiles{{2, 3}, {2, 2}, {2, 1}, {3, 2}, {1, 2}}));
    EXPECT_EQ(areas[0].xMin, 1);
    EXPECT_EQ(areas[0].xMax, 3);
    EXPECT_EQ(areas[0].yMin, 1);
    EXPECT_EQ(areas[0].yMax, 3);
    // Bounds run from 1 to 3 both ways, yet the area is a cross. Contains therefore has to go by
    // the tiles: (1, 1) lies inside the bounds but is not part of the water.
    EXPECT_TRUE(areas[0].Contains(2, 2));
    EXPECT_FALSE(areas[0].Contains(1, 1));
}

TEST(WaterAreas, RimsThatTouchJoinDeepRegions)
{
    struct Case
    {
        const char* row;
        size_t areas;
    };
    // Deep columns 2 and 4 share rim column 3, and columns 2 and 5 have rims 3 and 4 side by side,
    // so both rows give one area. With columns 2 and 6 the rims are 3 and 5, and dry column 4
    // keeps them apart.
    for (const Case& c : {Case{"..#.#..", 1}, Case{"..#..#..", 1}, Case{"..#...#..", 2}})
    {
        SCOPED_TRACE(c.row);
        // Two ground rows above and below keep the rims in rows 1 and 3, off the outer ring, where
        // ground cells would not be taken in.
        const std::string ground(std::string(c.row).size(), '.');
        const auto areas = areasOf({ground, ground, c.row, ground, ground});
        EXPECT_EQ(areas.size(), c.areas);
    }
}

TEST(WaterAreas, OuterRingJoinsOnlyWhenDeepAndTheFillStaysOnTheMap)
{
    // A deep cell on the top edge: its ring neighbours stay out, the cell
    // below it and the deep cell itself form the area.
    auto areas = areasOf({"..#..", ".....", ".....", ".....", "....."});
    ASSERT_EQ(areas.size(), 1u);
    EXPECT_EQ(areas[0].tiles, (Tiles{{2, 1}, {2, 0}}));
    // A deep corner cell has only ring neighbours: its area stays empty and is dropped.
    EXPECT_TRUE(areasOf({"#....", ".....", "....."}).empty());
    // Deep cells along the whole edge are one area with the inner row beside them.
    areas = areasOf({"#####", ".....", ".....", "....."});
    ASSERT_EQ(areas.size(), 1u);
    // Compared as a set because only coverage matters here. Cells (0, 1) and (4, 1) also touch
    // deep cells, but they are ground on the outer ring and so are absent.
    EXPECT_EQ(cellSet(areas[0].tiles), (std::set<std::pair<int, int>>{
                                           {0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {1, 1}, {2, 1}, {3, 1}}));
}

TEST(WaterAreas, LargeDeepRegionIsOneAreaOfEveryCell)
{
    // All 250,000 cells are connected, so a fill that made one nested call per cell could exhaust
    // the stack here. The two size checks together show that no cell is missed or listed twice.
    const std::vector<std::string> rows(500, std::string(500, '#'));
    const auto areas = areasOf(rows);
    ASSERT_EQ(areas.size(), 1u);
    EXPECT_EQ(areas[0].tiles.size(), 500u * 500u);
    EXPECT_EQ(cellSet(areas[0].tiles).size(), 500u * 500u);
}

TEST_F(WaterTest, SurfaceMeshOverTheAreaWithWaves)
{
    // Set on the template before generation so that the placed surface takes it over; the wave
    // heights expected at the end hold for this length only.
    liquid.Root().GetComponent<WaterArea>()->waveLength = 0.8f;
    auto level = levelOf({".....", ".....", "..#..", ".....", "....."});
    level->liquidModel = &liquid.Root();
    level->liquidSpawnChance = 1.0f;
    WaterGenerator::GenerateWaterAreas(*level, scope.level);
    const auto water = placed();
    ASSERT_EQ(water.size(), 1u);
    GameObject* surface = water[0];
    EXPECT_EQ(surface->Name(), "Water_1");
    // Columns and rows 1 to 3: the low corner of cell (1, 1).
    EXPECT_EQ(surface->GetTransform().Position(), Vec3(0.0f, 0.0f, 0.0f));
    const Mesh& mesh = *surface->GetComponent<MeshRenderer>()->GetMesh();
    // Five cells of four quads, with four vertices and six indices a quad: 5 * 4 * 4 = 80 and 5 *
    // 4 * 6 = 120. Quads share no vertices.
    EXPECT_EQ(mesh.VertexCount(), 80u);
    EXPECT_EQ(mesh.IndexCount(), 120u);
    EXPECT_TRUE(mesh.IsConsistent());
    // Faces turn up, with normals from the flat surface.
    for (const Vec3& n : mesh.Normals())
        EXPECT_GT(n.y, 0.99f);
    EXPECT_EQ(surface->GetComponent<WaterArea>()->VertCount(), 80);
    // The expected value is the index count, 120, not the 40 triangles those indices form.
    EXPECT_EQ(surface->GetComponent<WaterArea>()->TriCount(), 120);

    // The first cell is (2, 3): local cell (1, 2), its first quad 2 x 2 units.
    const auto& v = mesh.Vertices();
    const Vec2 corners[4] = {{4, 8}, {6, 8}, {4, 10}, {6, 10}};
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_FLOAT_EQ(v[size_t(i)].x, corners[i].x);
        EXPECT_FLOAT_EQ(v[size_t(i)].z, corners[i].y);
    }
    // The winding decides which way a face turns. In 1, 0, 3 the edges from vertex 1 run along -x
    // and +z, and their cross product points to +y. The second quad repeats the pattern with 4
    // added to each index.
    EXPECT_EQ(std::vector<uint32_t>(mesh.Triangles().begin(), mesh.Triangles().begin() + 12),
              (std::vector<uint32_t>{1, 0, 3, 2, 3, 0, 5, 4, 7, 6, 7, 4}));
    // Texture coordinates are the local position divided by 40: corner (4, 8) gives (0.1, 0.2) and
    // corner (6, 10) gives (0.15, 0.25).
    EXPECT_NEAR(mesh.Uv(0)[0].x, 0.1f, 1e-6f);
    EXPECT_NEAR(mesh.Uv(0)[0].y, 0.2f, 1e-6f);
    EXPECT_NEAR(mesh.Uv(0)[3].x, 0.15f, 1e-6f);
    EXPECT_NEAR(mesh.Uv(0)[3].y, 0.25f, 1e-6f);
    // Flat ground at 0: the surface one unit below it, the wave a quarter
    // period per 0.2 units of x at wave length 0.8 (sine at 2.5, 5 and 7.5 pi).
    EXPECT_FLOAT_EQ(surface->GetComponent<WaterArea>()->Height(), 0.0f);
    for (const Vec3& p : v)
    {
        // At x = 2 the sine of 2.5 pi is 1, giving -0.95; at x = 6 the sine of 7.5 pi is -1,
        // giving -1.05; at multiples of 4 it is 0. The pattern repeats every 8 units, so x = 10 is
        // a crest again.
        const float expected =
            std::fmod(p.x, 4.0f) == 2.0f ? (std::fmod(p.x, 8.0f) == 2.0f ? -0.95f : -1.05f) : -1.0f;
        EXPECT_NEAR(p.y, expected, 1e-3f) << p.x;
    }
}

// A pool a few hundred triangles large, seen from above one end, is sent
// only in its pieces in view: a software GPU shades every vertex it gets.
TEST_F(WaterTest, ALongPoolIsDrawnOnlyWhereItIsInView)
{
    const std::string ground(60, '.');
    auto level = levelOf({ground, "." + std::string(58, '#') + ".", ground});
    level->liquidModel = &liquid.Root();
    level->liquidSpawnChance = 1.0f;
    WaterGenerator::GenerateWaterAreas(*level, scope.level);
    const auto water = placed();
    ASSERT_EQ(water.size(), 1u);
    auto* surface = water[0]->GetComponent<MeshRenderer>();
    surface->SetCastShadows(false);
    const Mesh& mesh = *surface->GetMesh();
    // The 58 deep cells have only ring ground around them, so the area is 58 cells of 8 triangles,
    // 464 in all. The check makes sure the pool is large enough for the test to mean something.
    ASSERT_GT(mesh.IndexCount(), 3u * 400u);

    RenderSettings::Reset();
    auto device = std::make_unique<NullRenderDevice>();
    // The renderer takes ownership of the device, so the plain pointer is fetched before the move.
    // It stays valid for as long as the renderer lives.
    NullRenderDevice* null = device.get();
    SceneRenderer renderer(std::move(device));
    renderer.SetScreenSizeSource(
        [](int& w, int& h)
        {
            w = 1280;
            h = 720;
        });
    Camera::SetScreenSize(1280, 720);
    const Bounds pool = surface->WorldBounds();
    GameObject* eye = world.CreateObject("Camera");
    eye->SetTag("MainCamera");
    eye->GetTransform().SetPosition(pool.min + Vec3(6.0f, 20.0f, 6.0f));
    // The small z part keeps the view direction off the exact vertical, where a heading could not
    // be derived from it.
    eye->GetTransform().SetRotation(LookRotation(Vec3(0.0f, -1.0f, 0.01f)));
    eye->AddComponent<Camera>();
    renderer.RenderFrame(world);

    const DrawItem* drawn = nullptr;
    for (const DrawItem& item : null->Items())
        if (item.mesh == &mesh)
            drawn = &item;
    ASSERT_NE(drawn, nullptr);
    // An item without runs would sum to 0, so the first check below tells a mesh sent in pieces
    // from one sent whole.
    uint32_t indices = 0;
    for (const IndexRun& run : drawn->runs)
        indices += run.indexCount;
    EXPECT_GT(indices, 0u) << "drawn in its pieces, not whole";
    EXPECT_LT(indices, mesh.IndexCount() / 2) << "most of the pool is out of view";
}

TEST_F(WaterTest, SurfaceLiesAtTheLowestSampledTerrainPoint)
{
    // Node heights fall by 10 a row and 1 a column; the corners of the deep
    // cell (2, 2) sample 3.5, 2.5, -6.5 and -7.5.
    auto nodes = std::make_shared<TerrainNodeGrid>(5, 5);
    // Each node sits at the centre of its cell, and a corner takes the mean of the four nodes
    // around it. Between rows 2 and 3 and columns 2 and 3 that is 20 - (25 + 2.5) = -7.5.
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 5; ++c)
            (*nodes)(r, c).position = Vec3(4.0f * c - 2.0f, 20.0f - (10.0f * r + c), 4.0f * r - 2.0f);
    scope.Terrain().SetNodes(nodes);
    auto level = levelOf({".....", ".....", "..#..", ".....", "....."});
    WaterGenerator generator(*level, scope.Terrain());
    generator.Generate();
    WaterGenerator::Area area = generator.Areas().at(0);
    std::swap(area.xMin, area.yMin);
    std::swap(area.xMax, area.yMax);
    EXPECT_FLOAT_EQ(WaterGenerator::SurfaceHeight(area, scope.Terrain()), -7.5f);

    level->liquidModel = &liquid.Root();
    level->liquidSpawnChance = 1.0f;
    WaterGenerator::GenerateWaterAreas(*level, scope.level);
    ASSERT_EQ(placed().size(), 1u);
    EXPECT_FLOAT_EQ(placed()[0]->GetComponent<WaterArea>()->Height(), -7.5f);
    EXPECT_LT(placed()[0]->GetComponent<MeshRenderer>()->GetMesh()->GetBounds().max.y, -7.5f);
}

TEST_F(WaterTest, OneColumnAreaTakesTheLowestCellCentre)
{
    auto nodes = std::make_shared<TerrainNodeGrid>(4, 1);
    // Heights run 5, 4, 3, 2 down the column. The expected 2 is the last node's own height; a mean
    // between the last two rows would give 2.5.
    for (int r = 0; r < 4; ++r)
        (*nodes)(r, 0).position = Vec3(-2.0f, 5.0f - float(r), 4.0f * r - 2.0f);
    scope.Terrain().SetNodes(nodes);
    auto level = levelOf({"#", "#", "#", "#"});
    level->liquidModel = &liquid.Root();
    level->liquidSpawnChance = 1.0f;
    WaterGenerator::GenerateWaterAreas(*level, scope.level);
    ASSERT_EQ(placed().size(), 1u);
    EXPECT_FLOAT_EQ(placed()[0]->GetComponent<WaterArea>()->Height(), 2.0f);
}

TEST_F(WaterTest, SpawnChanceSkipsAreasAndNamesStayConsecutive)
{
    const std::string ground(9, '.'), deep = "..#...#..";
    auto level =
        levelOf({ground, ground, deep, ground, ground, ground, deep, ground, ground, ground, deep, ground});
    level->liquidModel = &liquid.Root();
    level->liquidSpawnChance = 0.5f;
    Random::Global().Seed(7);
    // A second generator with the same seed predicts which areas are kept. This works only while
    // generation draws exactly one value per area, in the order the areas are found, and keeps an
    // area when the value is at most the chance.
    Random expected(7);
    std::vector<int> kept;
    for (int i = 0; i < 6; ++i)
        if (expected.Value() <= 0.5f)
            kept.push_back(i);
    // The seed must give both kept and skipped areas, or the naming and skip checks would prove
    // nothing.
    ASSERT_GT(kept.size(), 0u);
    ASSERT_LT(kept.size(), 6u);

    LogCapture log;
    WaterGenerator::GenerateWaterAreas(*level, scope.level);
    EXPECT_TRUE(log.Contains(LogLevel::Message, "Water Generator: 6 areas were found"));
    int skips = 0;
    for (const LogLine& line : log.Lines())
        skips += line.level == LogLevel::Warning && line.text == "skip water";
    EXPECT_EQ(skips, 6 - int(kept.size()));
    const auto water = placed();
    ASSERT_EQ(water.size(), kept.size());
    // Areas are found row by row: deep cells at columns 2 and 6 of rows 2, 6 and 10.
    for (size_t n = 0; n < water.size(); ++n)
    {
        // Numbers count placed surfaces, not areas found, so a skipped area leaves no gap.
        // Positions still follow the area: area 3 starts at column 5 and row 5, which puts it at
        // (16, 0, 16).
        EXPECT_EQ(water[n]->Name(), "Water_" + std::to_string(n + 1));
        const int area = kept[n];
        const float column = area % 2 == 0 ? 1.0f : 5.0f;
        const float row = float(1 + 4 * (area / 2));
        EXPECT_EQ(water[n]->GetTransform().Position(), Vec3(4.0f * column - 4.0f, 0.0f, 4.0f * row - 4.0f));
    }
}

TEST_F(WaterTest, NoLiquidWithoutTemplateOrChance)
{
    for (float chance : {0.0f, 1.0f})
    {
        auto level = levelOf({".....", "..#..", "....."});
        level->liquidSpawnChance = chance;
        level->liquidModel = chance == 0.0f ? &liquid.Root() : nullptr;
        LogCapture log;
        // With a chance of zero or no template, the areas are still counted but no random value
        // may be drawn; otherwise later users of the global generator would see a different
        // sequence.
        const uint64_t draws = Random::Global().Draws();
        WaterGenerator::GenerateWaterAreas(*level, scope.level);
        EXPECT_TRUE(log.Contains(LogLevel::Message, "Water Generator: 1 areas were found"));
        EXPECT_EQ(world.Find("Water"), nullptr);
        EXPECT_EQ(Random::Global().Draws(), draws);
    }
}

TEST_F(WaterTest, StandInLiquidScrollsAndItsTriggerCoversTheArea)
{
    LogCapture log;
    GameObject* standIn = WaterGenerator::LiquidTemplate("Doodads/Deco/Forest/Water", &scope.level);
    ASSERT_NE(standIn, nullptr);
    // Asking again for the same name returns the same object and adds no second warning. The count
    // is taken before the lava request, which must yield a different object.
    EXPECT_EQ(WaterGenerator::LiquidTemplate("Doodads/Deco/Forest/Water", &scope.level), standIn);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Models/Doodads/Deco/Forest/Water"));
    ASSERT_NE(standIn->GetComponent<WaterArea>(), nullptr);
    ASSERT_NE(standIn->GetComponent<BoxCollider>(), nullptr);
    EXPECT_TRUE(standIn->GetComponent<BoxCollider>()->IsTrigger());
    EXPECT_NE(WaterGenerator::LiquidTemplate("Doodads/Deco/Stronghold/Lava", &scope.level), standIn);

    auto level = levelOf({".....", ".....", "..#..", ".....", "....."});
    level->liquidModel = standIn;
    level->liquidSpawnChance = 1.0f;
    WaterGenerator::GenerateWaterAreas(*level, scope.level);
    ASSERT_EQ(placed().size(), 1u);
    GameObject* surface = placed()[0];
    // The area covers world x and z from 0 to 12 around the deep cell, its
    // surface at -1; the trigger takes in points just below it.
    const auto* volume = surface->GetComponent<BoxCollider>();
    EXPECT_TRUE(volume->ContainsPoint(Vec3(6.0f, -1.5f, 6.0f)));
    EXPECT_TRUE(volume->ContainsPoint(Vec3(1.0f, -1.5f, 6.0f)));
    EXPECT_FALSE(volume->ContainsPoint(Vec3(14.0f, -1.5f, 6.0f)));
    EXPECT_FALSE(volume->ContainsPoint(Vec3(6.0f, 2.0f, 6.0f)));

    // The texture runs one whole width a second along x.
    for (int frame = 0; frame < 5; ++frame)
        world.Step(0.25f);
    const Vec2 offset = surface->GetComponent<MeshRenderer>()->GetMaterial()->MainTextureOffset();
    EXPECT_NEAR(offset.x, std::fmod(float(Time::GameTime()), 1.0f), 1e-4f);
    EXPECT_NEAR(offset.x, 0.25f, 0.06f);
    EXPECT_FLOAT_EQ(offset.y, 0.0f);
}

TEST(WaterInTheBuild, StepsStartTheMapMakeWaterAndFinishTheBaking)
{
    LogCapture log;
    Time::Reset();
    World world;
    test::LevelWorldScope scope(world);
    AOBaker* baker = world.CreateObject("AOBaker")->AddComponent<AOBaker>();
    auto level = test::MakeChasmLevel();
    level->liquidModel = WaterGenerator::LiquidTemplate("Doodads/Deco/Stronghold/Lava", &scope.level);
    level->liquidSpawnChance = 1.0f;
    LevelBuilder builder(scope.level);
    builder.SetupLevelHook = [&](LevelBuilder& b)
    {
        Random::Global().Seed(12);
        level->Setup();
        b.Setup(level.get(), 9);
    };
    // The cap of 200 calls turns a build that stops advancing into a failed check instead of an
    // endless loop.
    auto runUntil = [&](int step)
    {
        for (int calls = 0; calls < 200 && builder.LevelProcessingStep() < step; ++calls)
            builder.ProcessLevelGeneration();
    };
    runUntil(16);
    ASSERT_NE(baker->MapTexture(), nullptr);
    EXPECT_EQ(baker->MapTexture()->Width(), AOBaker::AO_WIDTH);
    EXPECT_EQ(world.Find("Water"), nullptr);

    runUntil(17);
    GameObject* water = world.Find("Water");
    ASSERT_NE(water, nullptr);
    const auto& surfaces = water->GetTransform().Children();
    ASSERT_FALSE(surfaces.empty());
    // With a spawn chance of 1 no area is skipped, so the number of surfaces must equal the number
    // of areas logged.
    EXPECT_TRUE(log.Contains(LogLevel::Message,
                             "Water Generator: " + std::to_string(surfaces.size()) + " areas were found"));
    for (size_t n = 0; n < surfaces.size(); ++n)
    {
        GameObject* surface = surfaces[n]->GetGameObject();
        EXPECT_EQ(surface->Name(), "Water_" + std::to_string(n + 1));
        const auto& mesh = surface->GetComponent<MeshRenderer>()->GetMesh();
        ASSERT_NE(mesh, nullptr);
        EXPECT_GT(mesh->VertexCount(), 0u);
        EXPECT_EQ(mesh->VertexCount() % 16, 0u); // 4 quads of 4 vertices a cell
    }

    runUntil(18);
    // The baker is still read here, before the world steps. After the step its object is gone, so
    // the pointer must not be used again.
    EXPECT_EQ(baker->MapTexture(), nullptr);
    world.Step(0.05f);
    EXPECT_EQ(world.Find("AOBaker"), nullptr);
    EXPECT_TRUE(builder.RunToEnd());
}

} // namespace
} // namespace qg
