/*
 * Checks how the baker paints ground shadows under meshes, by baking boxes of known size and
 * reading single pixels back. The fixture points the baker at a map, box places a mesh, and
 * BakeToMap draws a disc whose colours follow the mesh's height and whose radius follows its width
 * and depth. One world unit is one pixel here, so a box at (10, 20) is looked up at pixel (10,
 * 20). InitAOMap both chooses the target map and whitens it, so tests call it again to start
 * afresh.
 */
#include "tests/world/level_world_scope.h"

#include "engine/core/log.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/render/components/primitive_mesh.h"
#include "engine/render/gpu/texture.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "world/scenery/ao_baker.h"
#include "world/terrain/terrain_manager.h"

#include <gtest/gtest.h>

#include <memory>

namespace qg
{
namespace
{

// One step of an 8-bit channel, about 0.0039, plus a little slack for float error.
constexpr float BYTE = 1.0f / 255.0f + 1e-4f;

// Compares red, green and blue only; alpha is left out.
void expectColour(const Color& actual, const Color& expected)
{
    EXPECT_NEAR(actual.r, expected.r, BYTE);
    EXPECT_NEAR(actual.g, expected.g, BYTE);
    EXPECT_NEAR(actual.b, expected.b, BYTE);
}

// Serves as brightness: white gives 3, so a sum below 3 means that something was painted.
float rgb(const Color& c)
{
    return c.r + c.g + c.b;
}

// A baker in an empty world over flat ground (no terrain nodes: height 0),
// painting a 256 x 256 map that starts out black.
class AOBakerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        baker = world.CreateObject("AOBaker")->AddComponent<AOBaker>();
        baker->darkColor = Color(0.2f, 0.2f, 0.2f);
        baker->lightColor = Color(0.6f, 0.7f, 0.8f);
        // Black to begin with, so that white pixels can only come from InitAOMap.
        map = std::make_shared<Texture>(256, 256, Color::Black());
        baker->InitAOMap(map);
    }

    // A box mesh of the given size whose bottom is at bottom, centred on (x, z).
    GameObject* box(const char* name, float x, float z, const Vec3& size, float bottom = 0.0f)
    {
        GameObject* object = world.CreateObject(name);
        object->AddComponent<MeshRenderer>()->SetMesh(PrimitiveMesh(PrimitiveType::Box));
        // The position is the box's centre, hence the half height: a box 1.5 high with its bottom
        // at 0 sits at y = 0.75.
        object->GetTransform().SetLocalPosition(Vec3(x, bottom + size.y * 0.5f, z));
        object->GetTransform().SetLocalScale(size);
        return object;
    }

    bool allWhite(const Texture& texture) const
    {
        // One byte step in a single channel lowers the sum by about 0.0039, far more than the
        // slack of 0.0001, so even the faintest paint is noticed.
        for (int y = 0; y < texture.Height(); ++y)
            for (int x = 0; x < texture.Width(); ++x)
                if (rgb(texture.GetPixel(x, y)) < 3.0f - 1e-4f)
                    return false;
        return true;
    }

    World world;
    // Built from world, so it is declared after it and destroyed before it.
    test::LevelWorldScope scope{world};
    AOBaker* baker = nullptr;
    std::shared_ptr<Texture> map;
};

TEST_F(AOBakerTest, InitPaintsTheMapWhite)
{
    EXPECT_EQ(baker->MapTexture(), map);
    EXPECT_TRUE(allWhite(*map));
}

TEST_F(AOBakerTest, DiscColourAndRadiusFollowTheMeshSize)
{
    struct Case
    {
        const char* what;
        Vec3 size;
        // Blend factor for both colours. At 0.5 the centre is (0.4, 0.45, 0.5) and the rim (0.8,
        // 0.85, 0.9); at 1 they are darkColor and lightColor themselves.
        float t;
    };
    // The bush: 1.5 of 3 units high, radius round(4 x 0.3) = 1; the tree is
    // past the threshold.
    for (const Case& c :
         {Case{"bush", Vec3(2.0f, 1.5f, 2.0f), 0.5f}, Case{"tree", Vec3(2.0f, 6.0f, 2.0f), 1.0f}})
    {
        SCOPED_TRACE(c.what);
        // Both cases use the same spot, so the bush's disc has to be wiped before the tree is
        // baked.
        baker->InitAOMap(map);
        baker->BakeToMap(*box(c.what, 10.0f, 20.0f, c.size));
        const Color centre = Color::Lerp(baker->lightColor, baker->darkColor, c.t);
        const Color rim = Color::Lerp(Color::White(), baker->lightColor, c.t);
        expectColour(map->GetPixel(10, 20), centre);
        for (auto [x, y] : {std::pair{11, 20}, {9, 20}, {10, 21}, {10, 19}})
            expectColour(map->GetPixel(x, y), rim);
        // Radius 1: the diagonal and anything further stays white.
        for (auto [x, y] : {std::pair{11, 21}, {9, 19}, {12, 20}, {10, 22}})
            expectColour(map->GetPixel(x, y), Color::White());
    }
}

TEST_F(AOBakerTest, LargerDiscBlendsByTheSquareOfTheDistance)
{
    // 6 + 6 units across: radius round(12 x 0.3) = 4 (3.6 rounds up).
    baker->BakeToMap(*box("rock", 100.0f, 50.0f, Vec3(6.0f, 3.0f, 6.0f)));
    // The rock is 3 units high, which already gives the full blend, so centre and rim are the
    // plain dark and light colours.
    const Color& a = baker->darkColor;
    const Color& b = baker->lightColor;
    expectColour(map->GetPixel(100, 50), a);
    // The blend is squared distance over squared radius: 2 pixels away gives 4 / 16, the offset
    // (3, 2) gives 13 / 16, and 4 pixels away gives 16 / 16, the rim colour.
    expectColour(map->GetPixel(102, 50), Color::Lerp(a, b, 0.25f));
    expectColour(map->GetPixel(97, 48), Color::Lerp(a, b, 13.0f / 16.0f));
    expectColour(map->GetPixel(100, 46), b);
    // (3, 3) lies beyond the radius but inside the drawn square: rim colour.
    expectColour(map->GetPixel(103, 53), b);
    expectColour(map->GetPixel(105, 50), Color::White());
}

TEST_F(AOBakerTest, HoveringMeshesAreSkippedButLeavesAreBaked)
{
    LogCapture log;
    baker->BakeToMap(*box("Lamp", 30.0f, 30.0f, Vec3(2.0f, 1.0f, 2.0f), 2.0f));
    EXPECT_TRUE(allWhite(*map));
    // Half a unit above the ground still counts as standing on it.
    baker->BakeToMap(*box("Crate", 60.0f, 60.0f, Vec3(2.0f, 1.0f, 2.0f), 0.5f));
    EXPECT_LT(rgb(map->GetPixel(60, 60)), 3.0f);
    // Same size, place and height as the lamp. Only the name differs, and that is what gets it
    // baked.
    baker->BakeToMap(*box("OakLeaves", 30.0f, 30.0f, Vec3(2.0f, 1.0f, 2.0f), 2.0f));
    EXPECT_LT(rgb(map->GetPixel(30, 30)), 3.0f);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

TEST_F(AOBakerTest, EveryMeshOfTheObjectAndItsChildrenGetsADisc)
{
    GameObject* tree = box("Tree", 40.0f, 40.0f, Vec3(1.0f, 3.0f, 1.0f));
    GameObject* stone = box("Stone", 50.0f, 44.0f, Vec3(2.0f, 1.0f, 2.0f));
    // The stone keeps its world position under the new parent, so its disc is still expected at
    // (50, 44).
    stone->GetTransform().SetParent(&tree->GetTransform(), true);
    baker->BakeToMap(*tree);
    EXPECT_LT(rgb(map->GetPixel(40, 40)), 3.0f);
    EXPECT_LT(rgb(map->GetPixel(50, 44)), 3.0f);
}

TEST_F(AOBakerTest, OverlappingDiscsKeepTheDarkerColour)
{
    GameObject* tall = box("Tall", 80.0f, 80.0f, Vec3(4.0f, 6.0f, 4.0f));
    GameObject* low = box("Low", 83.0f, 81.0f, Vec3(8.0f, 1.0f, 8.0f));
    // Bakes one object on a map of its own, as a reference for its disc alone. The baker is left
    // pointing at that map, so the shared one has to be set again afterwards.
    auto alone = [&](GameObject* object)
    {
        auto single = std::make_shared<Texture>(256, 256);
        baker->InitAOMap(single);
        baker->BakeToMap(*object);
        return single;
    };
    const auto tallOnly = alone(tall);
    const auto lowOnly = alone(low);
    baker->InitAOMap(map);
    baker->BakeToMap(*low);
    // The tall box comes second, yet must not brighten what is already darker. At (82, 81) its rim
    // sums to 2.1, while the low disc, one pixel from its centre, has about 1.64 and has to stay.
    baker->BakeToMap(*tall);
    int overlap = 0;
    for (int y = 60; y < 100; ++y)
        for (int x = 60; x < 100; ++x)
        {
            const Color a = tallOnly->GetPixel(x, y);
            const Color b = lowOnly->GetPixel(x, y);
            if (rgb(a) < 3.0f && rgb(b) < 3.0f)
                ++overlap;
            expectColour(map->GetPixel(x, y), rgb(a) <= rgb(b) ? a : b);
        }
    // The radii are round(8 x 0.3) = 2 and round(16 x 0.3) = 5, so the tall box's 5 by 5 square
    // lies wholly inside the low one's 11 by 11 square: 25 shared pixels.
    EXPECT_GT(overlap, 10);
}

TEST_F(AOBakerTest, MapNarrowerThan256PaintsNothing)
{
    auto narrow = std::make_shared<Texture>(128, 128);
    baker->InitAOMap(narrow);
    // The spot lies well within 128 pixels, so it is the map's width that stops the painting.
    baker->BakeToMap(*box("tree", 10.0f, 10.0f, Vec3(4.0f, 6.0f, 4.0f)));
    EXPECT_TRUE(allWhite(*narrow));
}

TEST_F(AOBakerTest, FinishingLetsGoOfTheMapAndRemovesTheBaker)
{
    baker->BakeToMap(*box("bush", 10.0f, 10.0f, Vec3(2.0f, 1.5f, 2.0f)));
    EXPECT_EQ(AOBaker::Instance(scope.level), baker);
    baker->FinishBaking();
    EXPECT_EQ(baker->MapTexture(), nullptr);
    // Baking after the end paints nothing more.
    baker->BakeToMap(*box("late", 100.0f, 100.0f, Vec3(2.0f, 6.0f, 2.0f)));
    expectColour(map->GetPixel(100, 100), Color::White());
    EXPECT_LT(rgb(map->GetPixel(10, 10)), 3.0f); // the painted map stays
    // The baker's object is gone after this step, so the baker pointer must not be used from here
    // on.
    world.Step(0.05f);
    EXPECT_EQ(world.Find("AOBaker"), nullptr);
    // Opened only now, so the warning has to come from the failed lookup below.
    LogCapture log;
    EXPECT_EQ(AOBaker::Instance(scope.level), nullptr);
    EXPECT_TRUE(
        log.Contains(LogLevel::Warning, "Warning! No AOBaker in Scene but something tries to access it!"));
}

} // namespace
} // namespace qg
