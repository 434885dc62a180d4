#include "engine/core/log.h"
#include "engine/platform/quality_levels.h"
#include "engine/render/components/vignette_effect.h"
#include "engine/render/gpu/gpu_resource.h"
#include "engine/render/gpu/texture.h"
#include "render_fixture.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace qg::test
{
namespace
{

using SceneRendererTest = RenderFixture;

// Each program the last warm-up drew, its lighting marked "pixel" (with the
// outline pass) or "vertex", and "shadowed" with the shadow map.
std::vector<std::string> warmedPrograms(const NullRenderDevice& device)
{
    std::vector<std::string> names;
    for (size_t i = 0; i < device.WarmUpItems().size(); ++i)
        names.push_back(device.WarmUpItems()[i].material->GetShader().Name() +
                        (device.WarmUpVertexLit()[i] ? " vertex" : " pixel") +
                        (device.WarmUpShadowed()[i] ? " shadowed" : ""));
    return names;
}

// A level's worth of terrain: rows x columns tiles of side units, every
// piece its own object with one of two shared materials, marked static.
void buildTerrain(World& world, int rows, int columns, std::shared_ptr<Material> a,
                  std::shared_ptr<Material> b, float side = 4.0f)
{
    auto quad = BuildPrimitiveMesh(PrimitiveType::Quad);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
        {
            GameObject* o = world.CreateObject("TerrainPiece");
            o->GetTransform().SetPosition({side * float(c), 0, side * float(r)});
            o->GetTransform().SetLocalEulerAngles({90, 0, 0});
            o->GetTransform().SetLocalScale(Vec3(side));
            auto* mr = o->AddComponent<MeshRenderer>();
            mr->SetMesh(quad);
            mr->SetSharedMaterial((r + c) % 3 ? a : b);
            mr->SetCastShadows(false);
            mr->SetStatic(true);
        }
}

TEST_F(SceneRendererTest, StaticPiecesDrawInTensOfCallsNotThousands)
{
    AddCamera({50, 150, -100}, {50, 0, 25});
    buildTerrain(world, 50, 100, Material::Create("Terrain/GroundShaderAO"),
                 Material::Create("Terrain/GroundShaderAO3Pass"), 1.0f);
    Frame();
    const int pieces = 5000;
    // The whole level in view: one call per material and ground cell.
    auto cells = [](float length) { return int(std::ceil(length / StaticBatcher::CellSize)) + 1; };
    EXPECT_LE(null->Stats().drawCalls, 2 * cells(100.0f) * cells(50.0f));
    EXPECT_LT(null->Stats().drawCalls, pieces / 20);
    EXPECT_GT(renderer->LastFrame().staticBatches, 1);
    size_t batched = 0;
    for (const auto& b : renderer->Batcher().Batches())
        batched += b.sourceCount;
    EXPECT_EQ(batched, size_t(pieces));
    EXPECT_EQ(null->Stats().triangles, pieces * 2);
}

// Seen as the game's camera sees it, only the batches of the cells around
// the view are drawn: a small part of the level's triangles.
TEST_F(SceneRendererTest, TheGamesViewDrawsOnlyTheCellsAroundIt)
{
    AddCamera({200, 14, 86}, {200, 0, 100});
    auto mat = Material::Create("VertexLit");
    const int pieces = 50 * 100;
    buildTerrain(world, 50, 100, mat, mat);
    Frame();
    EXPECT_GT(null->Stats().triangles, 0);
    // Cells small beside the view: under a tenth of the level.
    EXPECT_LT(null->Stats().triangles, pieces * 2 / 10);
    EXPECT_LE(null->Stats().drawCalls, 100);
}

// A batch larger than one update's share fills over a few frames; the
// pieces still waiting are drawn on their own meanwhile, so none is missing.
TEST_F(SceneRendererTest, ALargeBatchFillsOverFramesAndNothingGoesMissing)
{
    AddCamera({50, 150, -100}, {50, 0, 25});
    auto mat = Material::Create("VertexLit");
    const int pieces = 50 * 100;
    renderer->Batcher().verticesPerUpdate = 4 * pieces / 3;
    buildTerrain(world, 50, 100, mat, mat, 1.0f);
    int frames = 0;
    do
    {
        Frame();
        ++frames;
        EXPECT_EQ(null->Stats().triangles, pieces * 2) << "frame " << frames;
    } while (renderer->Batcher().Pending() && frames < 10);
    EXPECT_EQ(frames, 3);
    size_t batched = 0;
    for (const auto& b : renderer->Batcher().Batches())
        batched += b.sourceCount;
    EXPECT_EQ(batched, size_t(pieces));
    Frame();
    EXPECT_LT(null->Stats().drawCalls, pieces / 20) << "drawn in batches again";
}

// In play a frame merges an update's share at most; behind the loading
// screen, where the frame draws no level, it may merge four shares, so that
// the level's props are batched before its first frame.
TEST_F(SceneRendererTest, BehindTheLoadingScreenBatchesMergeInLargerSteps)
{
    Camera* camera = AddCamera({50, 150, -100}, {50, 0, 25});
    auto mat = Material::Create("VertexLit");
    const size_t share = 8000;
    renderer->Batcher().verticesPerUpdate = share;
    buildTerrain(world, 100, 100, mat, mat, 1.0f); // 40,000 vertices
    Frame();
    EXPECT_EQ(renderer->Batcher().LastMerged(), share) << "in play";
    camera->SetEnabled(false);
    renderer->SetWarmUpCamera(camera);
    Frame();
    EXPECT_EQ(renderer->Batcher().LastMerged(), 4 * share) << "behind the loading screen";
    while (renderer->Batcher().Pending())
        Frame();
    size_t batched = 0;
    for (const auto& b : renderer->Batcher().Batches())
        batched += b.sourceCount;
    EXPECT_EQ(batched, 10000u);
}

TEST_F(SceneRendererTest, BatchesAreRemadeWhenStaticGeometryChanges)
{
    AddCamera({10, 30, -20}, {10, 0, 10});
    auto mat = Material::Create("VertexLit");
    buildTerrain(world, 4, 4, mat, mat, 1.0f); // in one ground cell
    Frame();
    ASSERT_EQ(renderer->Batcher().Batches().size(), 1u);
    EXPECT_EQ(renderer->Batcher().Batches()[0].sourceCount, 16u);

    world.DestroyImmediate(world.Find("TerrainPiece"));
    Frame();
    EXPECT_EQ(renderer->Batcher().Batches()[0].sourceCount, 15u);

    // A piece that gets its own material of another look leaves the shared batch.
    world.Find("TerrainPiece")
        ->GetComponent<MeshRenderer>()
        ->GetMaterial()
        ->SetColor("_Emission", Color::Red());
    Frame();
    EXPECT_EQ(renderer->Batcher().Batches().size(), 2u);
}

// Untextured materials of a shader that tints by vertex colour share a batch
// where only their colour differs: each piece carries its colour (times its
// own vertex colours) in its vertices, and the batch's material is white.
// A texture, another value or a shader that does not tint keeps them apart;
// a colour changed later is merged again.
TEST_F(SceneRendererTest, MaterialsThatDifferOnlyInColourShareABatch)
{
    AddCamera({0, 10, -10}, {0, 0, 0});
    auto place = [&](const Vec3& at, const char* shader, const Color& colour)
    {
        MeshRenderer* r = AddPrimitive(PrimitiveType::Box, at);
        r->SetSharedMaterial(Material::Create(shader));
        r->SharedMaterial()->SetColor("_Color", colour);
        r->SetStatic(true);
        return r;
    };
    const Color red(0.8f, 0.1f, 0.1f), green(0.1f, 0.7f, 0.2f);
    MeshRenderer* first = place({0, 0.5f, 0}, "VertexLit", red);
    MeshRenderer* second = place({2, 0.5f, 0}, "VertexLit", green);
    auto grey = std::make_shared<Mesh>(*second->GetMesh());
    grey->SetColors(std::vector<Color>(grey->VertexCount(), Color(0.5f, 0.5f, 0.5f)));
    second->SetMesh(grey);
    place({4, 0.5f, 0}, "VertexLit", red)->SharedMaterial()->SetMainTexture(std::make_shared<Texture>(4, 4));
    place({6, 0.5f, 0}, "VertexLit", red)->SharedMaterial()->SetFloat("_Shininess", 0.9f);
    place({8, 0.5f, 0}, "Diffuse", red);
    place({10, 0.5f, 0}, "Diffuse", green);
    Frame();

    const auto& batches = renderer->Batcher().Batches();
    ASSERT_EQ(batches.size(), 5u) << "the two tinted boxes together, each of the others apart";
    auto tinted =
        std::find_if(batches.begin(), batches.end(), [](const auto& b) { return b.sourceCount == 2; });
    ASSERT_NE(tinted, batches.end());
    EXPECT_EQ(tinted->material->GetColor("_Color"), Color::White());
    EXPECT_NE(tinted->material.get(), first->SharedMaterial().get())
        << "a copy: the prop's own stays as it is";
    EXPECT_EQ(first->SharedMaterial()->GetColor("_Color"), red);
    const std::vector<Color>& colours = tinted->mesh->Colors();
    const size_t box = first->GetMesh()->VertexCount();
    ASSERT_EQ(colours.size(), 2 * box);
    EXPECT_EQ(colours.front(), red);
    EXPECT_EQ(colours.back(), green * Color(0.5f, 0.5f, 0.5f));

    // A colour changed on a merged prop's material is merged again.
    first->SharedMaterial()->SetColor("_Color", Color::Blue());
    Frame();
    auto again = std::find_if(renderer->Batcher().Batches().begin(), renderer->Batcher().Batches().end(),
                              [](const auto& b) { return b.sourceCount == 2; });
    ASSERT_NE(again, renderer->Batcher().Batches().end());
    ASSERT_FALSE(again->mesh->Colors().empty());
    EXPECT_EQ(again->mesh->Colors().front(), Color::Blue());
}

TEST_F(SceneRendererTest, NewStaticPiecesJoinTheirBatchesWithoutARebuild)
{
    AddCamera({10, 30, -20}, {10, 0, 10});
    auto mat = Material::Create("VertexLit");
    buildTerrain(world, 2, 4, mat, mat, 1.0f); // in one ground cell
    Frame();
    ASSERT_EQ(renderer->Batcher().Batches().size(), 1u);
    const Mesh* batchMesh = renderer->Batcher().Batches()[0].mesh.get();
    size_t vertices = batchMesh->VertexCount();

    // A second strip of pieces, set up over several calls as a level build does.
    buildTerrain(world, 4, 4, mat, mat, 1.0f);
    Frame();
    ASSERT_EQ(renderer->Batcher().Batches().size(), 1u);
    EXPECT_EQ(renderer->Batcher().Batches()[0].mesh.get(), batchMesh) << "the same batch, grown";
    EXPECT_EQ(renderer->Batcher().Batches()[0].sourceCount, 24u);
    EXPECT_EQ(batchMesh->VertexCount(), vertices * 3);
    GameObject* piece = world.Find("TerrainPiece");
    EXPECT_TRUE(renderer->Batcher().Covers(piece->GetComponent<MeshRenderer>()));

    // A batched piece that goes makes the batches anew.
    world.DestroyImmediate(piece);
    Frame();
    EXPECT_EQ(renderer->Batcher().Batches()[0].sourceCount, 23u);
    EXPECT_EQ(renderer->Batcher().Batches()[0].mesh->VertexCount(), vertices * 3 - vertices / 8);
}

// Batches a device holds let their geometry go once they have stayed as
// they are for a while with nothing pending; a static piece that comes later
// starts a batch of its own beside the one that went, so all stays drawn.
TEST_F(SceneRendererTest, SettledBatchesTheDeviceHoldsLetTheirGeometryGo)
{
    AddCamera({10, 30, -20}, {10, 0, 10});
    auto mat = Material::Create("VertexLit");
    buildTerrain(world, 2, 4, mat, mat, 1.0f); // in one ground cell
    StaticBatcher& batcher = renderer->Batcher();
    batcher.settleCalls = 2;
    Frame();
    ASSERT_EQ(batcher.Batches().size(), 1u);
    const Mesh& first = *batcher.Batches()[0].mesh;
    const Bounds bounds = first.GetBounds();
    const uint64_t version = first.Version();

    // The null device the frames draw with holds nothing: drawn, the batch
    // stays, however long.
    for (int i = 0; i < 5; ++i)
        Frame();
    EXPECT_FALSE(first.GeometryReleased());
    batcher.ReleaseHeld([](const Mesh&) { return true; });
    EXPECT_TRUE(first.GeometryReleased());
    EXPECT_EQ(first.VertexCount(), 0u);
    EXPECT_EQ(first.Version(), version) << "what the device holds stays current";
    EXPECT_EQ(first.GetBounds().Center(), bounds.Center());

    buildTerrain(world, 4, 4, mat, mat, 1.0f); // a second strip, the first strip again among it
    Frame();
    ASSERT_EQ(batcher.Batches().size(), 2u);
    EXPECT_EQ(batcher.Batches()[0].mesh.get(), &first) << "kept, not remade";
    EXPECT_EQ(batcher.Batches()[1].sourceCount, 16u);
    EXPECT_EQ(batcher.Batches()[1].mesh->VertexCount(), 16u * 4u);
    batcher.ReleaseHeld([](const Mesh&) { return true; });
    EXPECT_FALSE(batcher.Batches()[1].mesh->GeometryReleased()) << "grown a call ago";
}

TEST_F(SceneRendererTest, OnlyWhatTheCameraSeesAndItsLayersAreDrawn)
{
    Camera* cam = AddCamera({0, 0, -10}, {0, 0, 0});
    AddPrimitive(PrimitiveType::Box, {0, 0, 0});
    AddPrimitive(PrimitiveType::Box, {0, 0, -30}); // behind the camera
    MeshRenderer* ui = AddPrimitive(PrimitiveType::Box, {2, 0, 0});
    ui->GetGameObject()->SetLayer(5);
    MeshRenderer* off = AddPrimitive(PrimitiveType::Box, {-2, 0, 0});
    off->SetEnabled(false);
    Frame();
    EXPECT_EQ(null->Stats().drawCalls, 2);
    EXPECT_EQ(renderer->LastFrame().culled, 1);

    cam->cullingMask = ~(1u << 5);
    Frame();
    EXPECT_EQ(null->Stats().drawCalls, 1);
}

TEST_F(SceneRendererTest, TransparentThingsDrawAfterOpaqueOnesFarthestFirst)
{
    AddCamera({0, 0, -10}, {0, 0, 0});
    auto glass = Material::Create("Custom/Water");
    for (float z : {0.0f, 8.0f, 4.0f})
        AddPrimitive(PrimitiveType::Sphere, {0, 0, z})->SetSharedMaterial(glass);
    MeshRenderer* solid = AddPrimitive(PrimitiveType::Box, {0, 0, 10});
    Frame();
    const auto& items = null->Items();
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[0].material, solid->SharedMaterial().get());
    EXPECT_GT(items[1].distance, items[2].distance);
    EXPECT_GT(items[2].distance, items[3].distance);
}

// Lit per pixel, opaque things draw nearest first whatever their shader;
// lit per vertex (the lowest quality), those of one shader near each other
// draw together.
TEST_F(SceneRendererTest, OpaqueThingsDrawNearestFirstGroupedByShaderOnlyWhenLitPerVertex)
{
    AddCamera({0, 0, -20}, {0, 0, 0});
    const char* shaders[] = {"Diffuse", "VertexLit", "Diffuse"};
    for (int i = 0; i < 3; ++i)
        AddPrimitive(PrimitiveType::Box, {0, 0, -15.0f + 2.0f * float(i)})
            ->SharedMaterial()
            ->SetShader(shaders[i]);
    auto shadersDrawn = [&]
    {
        std::vector<std::string> names;
        for (const DrawItem& item : null->Items())
            names.push_back(item.material->GetShader().Name());
        return names;
    };
    Frame();
    EXPECT_EQ(shadersDrawn(), (std::vector<std::string>{"Diffuse", "VertexLit", "Diffuse"}));

    QualityLevels::Set(QualitySettings::Find("MobileLow"), true);
    Frame();
    const std::vector<std::string> low = shadersDrawn();
    ASSERT_EQ(low.size(), 3u);
    EXPECT_NE(low[0], low[2]) << "the two of one shader side by side";
    QualityLevels::Reset();
}

TEST_F(SceneRendererTest, LightsAmbientAndFogReachTheView)
{
    AddCamera({0, 0, -10}, {0, 0, 0});
    GameObject* sun = world.CreateObject("Sun");
    sun->GetTransform().SetRotation(LookRotation({0, -1, 1}));
    auto* light = sun->AddComponent<Light>();
    light->color = Color(1, 0.5f, 0.5f);
    light->intensity = 2.0f;
    GameObject* lamp = world.CreateObject("Lamp");
    lamp->GetTransform().SetPosition({0, 1, 0});
    auto* point = lamp->AddComponent<Light>();
    point->type = LightType::Point;
    point->range = 5.0f;
    GameObject* far = world.CreateObject("FarLamp");
    far->GetTransform().SetPosition({0, 1, 100});
    far->AddComponent<Light>()->type = LightType::Point;

    RenderSettings& rs = RenderSettings::Current();
    rs.ambientLight = Color(0.1f, 0.2f, 0.3f);
    rs.fog = true;
    rs.fogColor = Color::Gray();
    rs.fogStartDistance = 12.0f;
    rs.fogEndDistance = 40.0f;
    AddPrimitive(PrimitiveType::Box, {0, 0, 0});
    Frame();

    ASSERT_EQ(null->Views().size(), 1u);
    const ViewState& v = null->Views()[0];
    EXPECT_TRUE(v.hasDirectional);
    EXPECT_EQ(v.directionalColor, Color(2, 1, 1, 2));
    EXPECT_NEAR(v.directionalDirection.y, -0.7071f, 1e-3f);
    EXPECT_EQ(v.ambient, Color(0.1f, 0.2f, 0.3f));
    EXPECT_TRUE(v.fog);
    EXPECT_EQ(v.fogStart, 12.0f);
    EXPECT_EQ(v.fogEnd, 40.0f);
    ASSERT_EQ(v.pointLights.size(), 2u);
    // The box is reached by the near lamp only.
    const DrawItem& box = null->Items()[0];
    EXPECT_GE(box.pointLights[0], 0);
    EXPECT_EQ(v.pointLights[size_t(box.pointLights[0])].position, Vec3(0, 1, 0));
    EXPECT_EQ(box.pointLights[1], -1);

    // The lowest quality spends no point lights.
    QualitySettings::SetQualityLevel(QualitySettings::Find("MobileLow"));
    Frame();
    EXPECT_EQ(null->Items()[0].pointLights[0], -1);
}

TEST_F(SceneRendererTest, ShadowsAreDrawnAtTheQualityThatHasThem)
{
    AddCamera({0, 10, -10}, {0, 0, 0});
    GameObject* sun = world.CreateObject("Sun");
    sun->GetTransform().SetRotation(LookRotation({0.3f, -1, 0.5f}));
    sun->AddComponent<Light>()->shadows = true;
    AddPrimitive(PrimitiveType::Box, {0, 0.5f, 0});
    AddPrimitive(PrimitiveType::Plane, {0, 0, 0})->SetCastShadows(false);
    Frame();
    EXPECT_TRUE(null->Views()[0].shadows);
    EXPECT_EQ(null->Stats().shadowCasters, 1);
    QualitySettings::SetQualityLevel(QualitySettings::Find("MobileHigh"));
    Frame();
    EXPECT_FALSE(null->Views()[0].shadows);
}

// The shadow map covers a square around what the camera looks at: a caster
// in view but beyond that square is not drawn into it.
TEST_F(SceneRendererTest, OnlyCastersInTheShadowMapsSquareAreDrawnIntoIt)
{
    AddCamera({0, 40, -40}, {0, 0, 0});
    GameObject* sun = world.CreateObject("Sun");
    sun->GetTransform().SetRotation(LookRotation({0, -1, 0.05f}));
    sun->AddComponent<Light>()->shadows = true;
    AddPrimitive(PrimitiveType::Box, {0, 0.5f, 0});
    AddPrimitive(PrimitiveType::Box, {50, 0.5f, 0});
    Frame();
    EXPECT_EQ(null->Items().size(), 2u) << "both in view";
    EXPECT_EQ(null->Stats().shadowCasters, 1);
}

// The map spans the ground the picture shows, with about a texel for each of
// its pixels: a camera close to the ground gets a small square, sharper for
// the same texels, and what lies beyond its edge casts nothing into it.
TEST_F(SceneRendererTest, TheShadowMapIsSizedToTheView)
{
    Camera* camera = AddCamera({0, 6, -6}, {0, 0, 0});
    GameObject* sun = world.CreateObject("Sun");
    sun->GetTransform().SetRotation(LookRotation({0, -1, 0.05f}));
    sun->AddComponent<Light>()->shadows = true;
    AddPrimitive(PrimitiveType::Box, {0, 0.5f, 0});
    AddPrimitive(PrimitiveType::Box, {25, 0.5f, 0}); // out of view, inside the widest square
    Frame();
    EXPECT_EQ(null->Stats().shadowCasters, 1);
    auto texelsPerUnit = [&]
    {
        Vec4 a = null->ShadowMatrix() * Vec4(0, 0, 0, 1), b = null->ShadowMatrix() * Vec4(1, 0, 0, 1);
        return std::fabs(b.x - a.x) * 0.5f * float(null->ShadowResolution());
    };
    // The widest square, 70 units a side, spreads 1280 texels (and its room
    // to spare as many more).
    const float widest = 1280.0f / 70.0f;
    EXPECT_GT(texelsPerUnit(), widest * 1.3f) << "a close view gets the texels closer";
    camera->GetTransform()->SetPosition({0, 30, -30});
    Frame();
    EXPECT_GE(texelsPerUnit(), widest) << "a wide view gets the widest square";
    EXPECT_LT(texelsPerUnit(), widest * 1.05f);

    struct Case
    {
        int width, height;
        const char* level;
        int resolution;
    };
    // A texel a pixel (256 at least) and the room to spare, in steps of 32;
    // never more than the quality allows.
    for (const Case& c : {Case{1280, 720, "MobileFantastic", 1408}, Case{320, 240, "MobileFantastic", 352},
                          Case{100, 80, "MobileFantastic", 288}, Case{3840, 2160, "MobileFantastic", 2048}})
    {
        QualitySettings::SetQualityLevel(QualitySettings::Find(c.level));
        renderer->SetScreenSizeSource(
            [&](int& w, int& h)
            {
                w = c.width;
                h = c.height;
            });
        Frame();
        EXPECT_EQ(null->ShadowResolution(), c.resolution) << c.width << " x " << c.height;
    }
}

// The static batches in the shadow map's box are drawn into it once and
// kept while the box holds the ground in view: it stays put, its texels on
// the ground, and only the casters that move are drawn again, until the
// box moves or the batches change; a box that only slides by whole texels
// keeps them too, where none reaches out of where it was. Out of view, a
// static caster in the box casts too.
TEST_F(SceneRendererTest, StaticCastersAreDrawnIntoTheShadowMapOnlyWhenTheyOrItsBoxChange)
{
    Camera* camera = AddCamera({0, 20, -20}, {0, 0, 0});
    GameObject* sun = world.CreateObject("Sun");
    sun->GetTransform().SetRotation(LookRotation({0, -1, 0.05f}));
    sun->AddComponent<Light>()->shadows = true;
    auto addStatic = [&](const Vec3& at)
    {
        MeshRenderer* r = AddPrimitive(PrimitiveType::Box, at);
        r->SetStatic(true);
        return r;
    };
    addStatic({0, 0.5f, 0});
    MeshRenderer* unseen = addStatic({0, 0.5f, -16.5f}); // below the picture's bottom edge
    MeshRenderer* moving = AddPrimitive(PrimitiveType::Box, {-3, 0.5f, 0});
    Frame();
    EXPECT_EQ(null->Stats().shadowCasters, 3);
    EXPECT_EQ(null->Items().size(), 2u) << "one static caster lies out of view";
    Frame();
    EXPECT_EQ(null->Stats().shadowCasters, 1) << "the still ones kept";
    const Mat4 kept = null->ShadowMatrix();
    const Vec4 range = null->Views()[0].shadowRange;

    // A step: the box holds, what receivers are shadowed over follows.
    camera->GetTransform()->SetPosition({0.5f, 20, -20});
    moving->GetTransform()->SetPosition({-2, 0.5f, 0});
    Frame();
    EXPECT_EQ(null->Stats().shadowCasters, 1);
    EXPECT_EQ(null->ShadowMatrix(), kept);
    const Vec4 stepped = null->Views()[0].shadowRange;
    EXPECT_NE(stepped.x, range.x);
    EXPECT_NEAR(stepped.z - stepped.x, range.z - range.x, 1e-4f) << "the same ground's worth";

    struct Case
    {
        const char* change;
        std::function<void()> make;
        bool slides; // the box only slides over the static casters
    };
    const Case cases[] = {
        {"the camera moved off",
         [&] {
             camera->GetTransform()->SetPosition({20, 20, -20});
         },
         true},
        {"the camera came back",
         [&] {
             camera->GetTransform()->SetPosition({0, 20, -20});
         },
         true},
        {"a static caster went", [&] { world.DestroyImmediate(unseen->GetGameObject()); }, false},
        {"a static caster came",
         [&] {
             addStatic({2, 0.5f, 2});
         },
         false},
        {"the sun turned",
         [&] {
             sun->GetTransform().SetRotation(LookRotation({0.2f, -1, 0.05f}));
         },
         false},
    };
    for (const Case& c : cases)
    {
        const Mat4 before = null->ShadowMatrix();
        c.make();
        int drawn = 0;
        for (int i = 0; i < 3 && drawn <= 1; ++i)
        {
            Frame();
            drawn = null->Stats().shadowCasters;
        }
        if (c.slides)
        {
            EXPECT_NE(null->ShadowMatrix(), before) << c.change;
            EXPECT_EQ(drawn, 1) << c.change << ": the static casters slid along";
        }
        else
            EXPECT_GT(drawn, 1) << c.change;
        Frame();
        EXPECT_EQ(null->Stats().shadowCasters, 1) << c.change << ": kept again";
    }
}

// A box that slides over a long static row draws again only the row's
// pieces that reach out of where it was, not all of the row in it.
TEST_F(SceneRendererTest, ASlidingShadowBoxDrawsOnlyTheStaticPiecesItUncovers)
{
    Camera* camera = AddCamera({0, 20, -20}, {0, 0, 0});
    GameObject* sun = world.CreateObject("Sun");
    sun->GetTransform().SetRotation(LookRotation({0, -1, 0.05f}));
    sun->AddComponent<Light>()->shadows = true;
    auto row = std::make_shared<Mesh>("Row");
    for (float x = -200.0f; x <= 200.0f; x += 1.0f)
        row->Append(*PrimitiveMesh(PrimitiveType::Box), glm::translate(Mat4(1.0f), Vec3(x, 0.5f, 0.0f)));
    MeshRenderer* r = world.CreateObject("Row")->AddComponent<MeshRenderer>();
    r->SetMesh(row);
    r->SetSharedMaterial(Material::Create("Diffuse"));
    r->SetStatic(true);
    Frame();
    const int inBox = null->Stats().shadowTriangles;
    ASSERT_GT(inBox, 0);
    ASSERT_LT(inBox, int(row->IndexCount() / 3)) << "the row reaches past the box";
    Frame();
    ASSERT_EQ(null->Stats().shadowTriangles, 0) << "kept";

    camera->GetTransform()->SetPosition({20, 20, -20});
    int slid = 0;
    for (int i = 0; i < 3 && slid == 0; ++i)
    {
        Frame();
        slid = null->Stats().shadowTriangles;
    }
    EXPECT_GT(slid, 0);
    EXPECT_LT(slid * 2, inBox);
}

TEST_F(SceneRendererTest, CamerasDrawInDepthOrderEachWithItsVignetteSwitch)
{
    Camera* ui = AddCamera({0, 0, -10}, {0, 0, 0}, "Untagged");
    ui->depth = 5;
    ui->clearFlags = CameraClear::Depth;
    Camera* game = AddCamera({0, 0, -10}, {0, 0, 0});
    auto* vignette = game->GetGameObject()->AddComponent<VignetteEffect>();
    Frame();
    ASSERT_EQ(null->Views().size(), 2u);
    EXPECT_EQ(null->Views()[0].clear, CameraClear::SolidColor);
    EXPECT_EQ(null->Views()[1].clear, CameraClear::Depth);
    EXPECT_EQ(null->Vignettes().size(), 1u);
    vignette->SetEnabled(false);
    Frame();
    EXPECT_TRUE(null->Vignettes().empty());
}

TEST_F(SceneRendererTest, OverlayQuadsDrawInOrderWithTheFaderOnTop)
{
    AddCamera({0, 0, -10}, {0, 0, 0});
    auto pixel = std::make_shared<Texture>(1, 1, Color::Black());
    ScreenOverlay::AddFullScreen(pixel, Color(1, 1, 1, 0.5f));
    ScreenOverlay::Add(OverlayQuad::Rect({10, 10}, {50, 30}, nullptr, Color::Red(), 10));
    ScreenOverlay::Add(OverlayQuad::Rect({0, 0}, {5, 5}, nullptr, Color::Green(), 0));
    Frame();
    const auto& quads = null->Overlay();
    ASSERT_EQ(quads.size(), 3u);
    EXPECT_EQ(quads[0].color, Color::Green());
    EXPECT_EQ(quads[1].color, Color::Red());
    EXPECT_EQ(quads[2].texture, pixel);
    EXPECT_EQ(quads[2].corners[2], Vec2(1280, 720));
    Frame();
    EXPECT_TRUE(null->Overlay().empty()) << "quads last one frame";
}

TEST_F(SceneRendererTest, BrokenMeshesAreSkippedByTheBatcher)
{
    AddCamera({0, 5, -10}, {0, 0, 0});
    auto broken = std::make_shared<Mesh>("Broken");
    broken->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 0, 1}});
    broken->SetTriangles({0, 1, 7});
    MeshRenderer* r = AddPrimitive(PrimitiveType::Box, {0, 0, 0});
    r->SetMesh(broken);
    r->SetStatic(true);
    AddPrimitive(PrimitiveType::Box, {1, 0, 0})->SetStatic(true);
    Frame();
    ASSERT_EQ(renderer->Batcher().Batches().size(), 1u);
    EXPECT_EQ(renderer->Batcher().Batches()[0].sourceCount, 1u);
}

TEST_F(SceneRendererTest, AnAttachedRendererDrawsInTheWorldsFrame)
{
    AddCamera({0, 0, -10}, {0, 0, 0});
    renderer->Attach(world);
    EXPECT_EQ(SceneRenderer::Current(), renderer.get());
    world.Step(1.0f / 30);
    world.Step(1.0f / 30);
    EXPECT_EQ(null->FrameCount(), 2);
    renderer->Detach();
    world.Step(1.0f / 30);
    EXPECT_EQ(null->FrameCount(), 2);
    EXPECT_EQ(SceneRenderer::Current(), nullptr);
}

// A software GPU compiles a program on its first draw, one for each set-up
// of its textures: while the loading screen covers the level, its camera
// shows nothing, but each program of the level at every quality level (and
// the shadow map's) is drawn once out of sight, and each material again with
// the shader it may be switched to.
TEST_F(SceneRendererTest, ACoveredCameraReadiesEachProgramOnceAndShowsNothing)
{
    null->SetSupportsWarmUp(true);
    Camera* camera = AddCamera({0, 10, -10}, {0, 0, 0});
    camera->SetEnabled(false);
    GameObject* sun = world.CreateObject("Sun");
    sun->GetTransform().SetRotation(LookRotation({0.3f, -1, 0.5f}));
    sun->AddComponent<Light>()->shadows = true;
    AddPrimitive(PrimitiveType::Box, {0, 0.5f, 0});
    AddPrimitive(PrimitiveType::Sphere, {2, 0.5f, 0}); // the box's program
    auto pixelated = std::make_shared<Texture>(4, 4);
    pixelated->SetFilter(TextureFilter::Point);
    AddPrimitive(PrimitiveType::Box, {0, 0.5f, 1})->SharedMaterial()->SetTexture("_MainTex", pixelated);
    // Far out of the camera's view, and transparent.
    AddPrimitive(PrimitiveType::Box, {0, 0.5f, 500})->SharedMaterial()->SetShader("Particles/Additive");
    MeshRenderer* outlined = AddPrimitive(PrimitiveType::Capsule, {-2, 1, 0});
    outlined->SharedMaterial()->SetShader("Outlined/Silhouetted Diffuse");
    outlined->SharedMaterial()->SetColor("_Color", Color::Red());
    renderer->SetWarmUpCamera(camera);
    {
        LogCapture log;
        renderer->SetWarmUpSwitches({{"Outlined/Silhouetted Diffuse", "Terrain/GroundShader2Pass"},
                                     {"Particles/Additive", "No/Such"}});
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "No/Such"));
    }
    renderer->Attach(world);
    auto step = [&] { world.Step(1.0f / 30); };

    // The shadow map's program in a frame of its own even where the quality
    // draws no shadows, then the programs of the level's materials at the
    // quality in use, then at the others (lit ones with the shadow map as the
    // highest level draws them; the lower levels' each for their offscreen
    // picture and for the full one, which they draw into where the scene
    // fills little of the view; unlit ones once for each picture), then
    // those of the switches as the lowest level, which a drop goes to,
    // draws them.
    QualityLevels::Set(QualitySettings::Find("MobileLow"), true);
    step();
    EXPECT_EQ(null->Views().size(), 0u);
    EXPECT_TRUE(null->Items().empty());
    EXPECT_EQ(renderer->LastFrame().renderers, 0);
    EXPECT_EQ(null->Stats().shadowCasters, 1);
    EXPECT_TRUE(null->WarmUpItems().empty());
    step();
    EXPECT_EQ(null->Stats().shadowCasters, 0);
    EXPECT_EQ(warmedPrograms(*null),
              (std::vector<std::string>{
                  "VertexLit vertex", "VertexLit vertex", "Outlined/Silhouetted Diffuse vertex",
                  "Particles/Additive pixel", "VertexLit vertex", "VertexLit vertex",
                  "Outlined/Silhouetted Diffuse vertex", "Particles/Additive pixel", "VertexLit pixel",
                  "VertexLit pixel", "Outlined/Silhouetted Diffuse pixel", "VertexLit pixel",
                  "VertexLit pixel", "Outlined/Silhouetted Diffuse pixel", "VertexLit pixel shadowed",
                  "VertexLit pixel shadowed", "Outlined/Silhouetted Diffuse pixel shadowed",
                  "Terrain/GroundShader2Pass vertex", "Terrain/GroundShader2Pass vertex"}));
    EXPECT_EQ(null->WarmUpItems()[17].material->GetColor("_Color"), Color::Red())
        << "the switched material keeps its values";
    EXPECT_FALSE(null->LastWarmUpView().outlines) << "lit per vertex, without the outline pass";
    step();
    EXPECT_TRUE(null->WarmUpItems().empty()) << "each program once";

    AddPrimitive(PrimitiveType::Box, {1, 0.5f, 1})->SharedMaterial()->SetShader("Custom/SimpleTint");
    step();
    EXPECT_EQ(warmedPrograms(*null),
              (std::vector<std::string>{"Custom/SimpleTint pixel", "Custom/SimpleTint pixel"}))
        << "a program new to the level, unlit";
    QualityLevels::Reset();

    // Shown, the camera draws as always and warms nothing up.
    camera->SetEnabled(true);
    AddPrimitive(PrimitiveType::Box, {1, 0.5f, -1})->SharedMaterial()->SetShader("Unlit/Color");
    step();
    EXPECT_EQ(null->Stats().warmUps, 0);
    EXPECT_FALSE(null->Items().empty());

    // A backend with nothing to compile is spared the pass.
    camera->SetEnabled(false);
    null->SetSupportsWarmUp(false);
    AddPrimitive(PrimitiveType::Box, {1, 0.5f, 2})->SharedMaterial()->SetShader("Unlit/Texture");
    step();
    EXPECT_EQ(null->Stats().warmUps, 0);
    renderer->Detach();
}

// Materials the level will draw soon are readied before anything drawn
// with them is in the scene, and before its sun: the shadow map's program
// first, then each look, shadowed ones included; once ready they are let go
// and the scene's renderers with them find their programs ready.
TEST_F(SceneRendererTest, MaterialsHandedAheadAreReadiedBeforeTheSceneHasThem)
{
    null->SetSupportsWarmUp(true);
    Camera* camera = AddCamera({0, 10, -10}, {0, 0, 0});
    camera->SetEnabled(false);
    renderer->SetWarmUpCamera(camera);
    renderer->Attach(world);
    auto ground = Material::Create("Terrain/GroundShaderAO");
    ground->SetMainTexture(std::make_shared<Texture>(4, 4));
    renderer->WarmUpAhead({ground, nullptr});
    auto step = [&] { world.Step(1.0f / 30); };

    QualityLevels::Set(QualitySettings::Find("MobileFantastic"), true);
    step();
    EXPECT_EQ(null->Stats().shadowCasters, 1) << "the shadow map's program, with no sun yet";
    EXPECT_TRUE(null->WarmUpItems().empty());
    step();
    // The lower levels' each for their offscreen picture and the full one.
    EXPECT_EQ(warmedPrograms(*null),
              (std::vector<std::string>{"Terrain/GroundShaderAO pixel shadowed",
                                        "Terrain/GroundShaderAO vertex", "Terrain/GroundShaderAO vertex",
                                        "Terrain/GroundShaderAO pixel", "Terrain/GroundShaderAO pixel"}));
    EXPECT_EQ(null->WarmUpItems()[0].material, ground.get());
    step();
    EXPECT_TRUE(null->WarmUpItems().empty()) << "each program once";

    // The build's own renderers with a material like it: nothing new.
    MeshRenderer* piece = AddPrimitive(PrimitiveType::Box, {0, 0.5f, 0});
    piece->SetSharedMaterial(std::make_shared<Material>(*ground));
    GameObject* sun = world.CreateObject("Sun");
    sun->GetTransform().SetRotation(LookRotation({0.3f, -1, 0.5f}));
    sun->AddComponent<Light>()->shadows = true;
    step();
    EXPECT_TRUE(null->WarmUpItems().empty());
    EXPECT_EQ(null->Stats().shadowCasters, 0);
    QualityLevels::Reset();
    renderer->Detach();
}

TEST_F(SceneRendererTest, TheNullBackendHasNoPictureToSave)
{
    Frame();
    LogCapture log;
    EXPECT_FALSE(renderer->SaveScreenshot("/tmp/never.png"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "screenshot"));
}

TEST(QualitySettings, NamedLevelsInIndexOrder)
{
    EXPECT_EQ(QualitySettings::Names(),
              (std::vector<std::string>{"MobileLow", "MobileHigh", "MobileFantastic"}));
    QualitySettings::SetQualityLevel(1);
    EXPECT_EQ(QualitySettings::Current().name, "MobileHigh");
    LogCapture log;
    QualitySettings::SetQualityLevel(7);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 1);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    QualitySettings::SetQualityLevel(2);
}

// The lowest quality draws the simpler shape of what has one, static pieces
// merged and things drawn on their own alike; High only a terrain piece's
// (its outline over fewer triangles), in a batch of no other kind; Fantastic
// the full shapes.
TEST_F(SceneRendererTest, EachQualityDrawsTheSimplerShapesItAllows)
{
    AddCamera({2, 10, -10}, {2, 0, 0});
    auto props = Material::Create("VertexLit");
    for (auto [type, x] :
         {std::pair{PrimitiveType::Sphere, 1.0f}, {PrimitiveType::Sphere, 3.0f}, {PrimitiveType::Box, 2.0f}})
    {
        MeshRenderer* piece = AddPrimitive(type, {x, 0, 1});
        piece->SetSharedMaterial(props);
        piece->SetStatic(true);
    }
    AddPrimitive(PrimitiveType::Sphere, {2, 0, -1});
    // A flat 2 x 2 grid of 8 triangles, whose simpler shape is its 2 corners'.
    auto grid = std::make_shared<Mesh>("grid");
    grid->SetVertices({{0, 0, 0},
                       {0.5f, 0, 0},
                       {1, 0, 0},
                       {0, 0, 0.5f},
                       {0.5f, 0, 0.5f},
                       {1, 0, 0.5f},
                       {0, 0, 1},
                       {0.5f, 0, 1},
                       {1, 0, 1}});
    grid->SetTriangles({0, 3, 1, 1, 3, 4, 1, 4, 2, 2, 4, 5, 3, 6, 4, 4, 6, 7, 4, 7, 5, 5, 7, 8});
    grid->SetSimplerTriangles(
        std::make_shared<const std::vector<uint32_t>>(std::vector<uint32_t>{0, 6, 2, 2, 6, 8}));
    // Ground casts no shadow: a batch of its own.
    auto addGrid = [&](const Vec3& at, bool ground)
    {
        GameObject* o = world.CreateObject("grid");
        o->GetTransform().SetPosition(at);
        auto* r = o->AddComponent<MeshRenderer>();
        r->SetMesh(grid);
        r->SetSharedMaterial(props);
        r->SetCastShadows(!ground);
        r->SetStatic(true);
    };
    addGrid({0, 0, 2}, true);
    addGrid({1, 0, 2}, true);
    addGrid({3, 0, 2}, false); // in the round props' batch
    auto triangles = [](PrimitiveType type, bool low)
    {
        const Mesh& mesh = *PrimitiveMesh(type);
        return int((low && mesh.LowDetail() ? *mesh.LowDetail() : mesh).IndexCount() / 3);
    };
    const int sphere = triangles(PrimitiveType::Sphere, false),
              lowSphere = triangles(PrimitiveType::Sphere, true), box = triangles(PrimitiveType::Box, false);
    struct Case
    {
        const char* level;
        int triangles;
    };
    for (const Case& c :
         {Case{"MobileFantastic", 3 * sphere + box + 3 * 8}, Case{"MobileHigh", 3 * sphere + box + 2 * 2 + 8},
          Case{"MobileLow", 3 * lowSphere + box + 3 * 2}})
    {
        SCOPED_TRACE(c.level);
        QualityLevels::Set(QualitySettings::Find(c.level), true);
        Frame();
        EXPECT_EQ(null->Stats().triangles, c.triangles);
        EXPECT_EQ(renderer->LastFrame().staticBatches, 2)
            << "the box, which has no simpler shape, joins the spheres";
    }
    QualityLevels::Reset();
}

// A simpler shape merged but never drawn (nothing of the batch in view)
// does not stay in memory: it goes once the batch settles, and is merged
// again if it is drawn after all.
TEST_F(SceneRendererTest, ASimplerShapeNeverDrawnGoes)
{
    AddCamera({0, 30, -20}, {0, 0, 0});
    MeshRenderer* piece = AddPrimitive(PrimitiveType::Sphere, {0, 0, 1});
    piece->SetStatic(true);
    StaticBatcher& batcher = renderer->Batcher();
    batcher.settleCalls = 1;
    QualityLevels::Set(QualitySettings::Find("MobileFantastic"), true);
    Frame();
    ASSERT_EQ(batcher.Batches().size(), 1u);
    const StaticBatcher::Batch& batch = batcher.Batches()[0];
    const size_t lowVertices = PrimitiveMesh(PrimitiveType::Sphere)->LowDetail()->VertexCount();
    ASSERT_EQ(batcher.LowDetail(0), batch.lowDetail.get());
    EXPECT_EQ(batch.lowDetail->VertexCount(), lowVertices);
    for (int call = 0; call < 3; ++call)
    {
        batcher.Shape(0); // the full shape is drawn, not held yet
        batcher.ReleaseHeld([](const Mesh&) { return false; });
    }
    EXPECT_TRUE(batch.lowDetail->GeometryReleased());
    EXPECT_FALSE(batch.mesh->GeometryReleased());
    EXPECT_EQ(batcher.LowDetail(0)->VertexCount(), lowVertices);
    EXPECT_FALSE(batch.lowDetail->GeometryReleased());
    QualityLevels::Reset();
}

// Above the lowest quality no batch of round props holds their simpler
// shapes; the lowest merges them as it first draws each batch, within its
// budget an update (the rest draw their full shape meanwhile), and a batch
// whose geometry went keeps the merged shape until the device holds that
// too. Drawn with its simpler shape alone, a batch lets its full one go,
// the device's copy too.
TEST_F(SceneRendererTest, SimplerShapesAreMergedOnlyOnceTheLowestQualityDrawsThem)
{
    const float cell = StaticBatcher::CellSize;
    AddCamera({cell, 30, -20}, {cell, 0, 0});
    auto material = Material::Create("VertexLit");
    for (float x : {0.0f, cell, 2 * cell}) // a ground cell each
    {
        MeshRenderer* piece = AddPrimitive(PrimitiveType::Sphere, {x, 0, 1});
        piece->SetSharedMaterial(material);
        piece->SetStatic(true);
    }
    const Mesh& sphere = *PrimitiveMesh(PrimitiveType::Sphere);
    const int full = int(sphere.IndexCount() / 3), low = int(sphere.LowDetail()->IndexCount() / 3);
    StaticBatcher& batcher = renderer->Batcher();
    batcher.settleCalls = 1;
    batcher.onDemandPerUpdate = 1; // one batch an update
    QualityLevels::Set(QualitySettings::Find("MobileFantastic"), true);
    Frame();
    ASSERT_EQ(batcher.Batches().size(), 3u);
    for (const auto& b : batcher.Batches())
    {
        ASSERT_TRUE(b.HasLowDetail());
        EXPECT_EQ(b.lowDetail->VertexCount(), 0u);
    }
    // The last batch's full shape goes (the null device draws nothing of it).
    const StaticBatcher::Batch& last = batcher.Batches()[2];
    batcher.ReleaseHeld([&last](const Mesh& mesh) { return &mesh == last.mesh.get(); });
    ASSERT_TRUE(last.mesh->GeometryReleased()) << "no simpler shape to wait for";

    QualityLevels::Set(QualitySettings::Find("MobileLow"), true);
    const int triangles[] = {low + full, 2 * low, 3 * low};
    for (int frame = 0; frame < 3; ++frame)
    {
        SCOPED_TRACE(frame);
        Frame();
        EXPECT_EQ(null->Stats().triangles, triangles[frame]);
    }
    EXPECT_EQ(last.lowDetail->VertexCount(), sphere.LowDetail()->VertexCount());
    const uint64_t heldFull = last.mesh->Id();
    batcher.ReleaseHeld([](const Mesh& mesh) { return mesh.Name() != "StaticBatchLowDetail"; });
    EXPECT_FALSE(last.lowDetail->GeometryReleased()) << "not held yet";
    ASSERT_FALSE(last.dropped) << "the device holds the full shape, not yet the simpler one";
    batcher.ReleaseHeld([](const Mesh&) { return true; });
    EXPECT_TRUE(last.lowDetail->GeometryReleased());
    const std::vector<uint64_t> released = GpuResource::DrainReleased();
    EXPECT_NE(std::find(released.begin(), released.end(), heldFull), released.end())
        << "the device's copy of the full shape goes";

    // Undrawn at the lowest quality, every full shape was dropped; back
    // above it, they merge again within the budget, the simpler shape drawn
    // meanwhile.
    const auto& batches = batcher.Batches();
    ASSERT_TRUE(batches[0].dropped && batches[1].dropped && last.dropped);
    QualityLevels::Set(QualitySettings::Find("MobileFantastic"), true);
    auto drawn = [this](const Mesh* mesh)
    {
        return std::any_of(null->Items().begin(), null->Items().end(),
                           [mesh](const DrawItem& item) { return item.mesh == mesh; });
    };
    const std::vector<const Mesh*> shown[] = {
        {batches[0].mesh.get(), batches[1].lowDetail.get(), last.lowDetail.get()},
        {batches[0].mesh.get(), batches[1].mesh.get(), last.lowDetail.get()},
        {batches[0].mesh.get(), batches[1].mesh.get(), last.mesh.get()}};
    for (int frame = 0; frame < 3; ++frame)
    {
        SCOPED_TRACE(frame);
        Frame();
        for (const Mesh* mesh : shown[frame])
            EXPECT_TRUE(drawn(mesh)) << mesh->Name();
    }
    for (const auto& b : batches)
        EXPECT_EQ(b.mesh->VertexCount(), sphere.VertexCount());
    QualityLevels::Reset();
}

// A full shape no view draws goes once settled, the device holding it or
// not, and is merged again, the same, when a view draws it.
TEST_F(SceneRendererTest, BatchesNoViewDrawsAreDroppedAndMergedAgainWhenDrawn)
{
    Camera* camera = AddCamera({4, 30, -20}, {4, 0, 4});
    auto mat = Material::Create("VertexLit");
    buildTerrain(world, 2, 2, mat, mat, 1.0f);
    GameObject* far = world.CreateObject("FarPiece");
    far->GetTransform().SetPosition({500, 0, 500});
    auto* piece = far->AddComponent<MeshRenderer>();
    piece->SetMesh(BuildPrimitiveMesh(PrimitiveType::Box));
    piece->SetSharedMaterial(mat);
    piece->SetStatic(true);
    StaticBatcher& batcher = renderer->Batcher();
    batcher.settleCalls = 2;
    Frame();
    ASSERT_EQ(batcher.Batches().size(), 2u);
    const Mesh& near = *batcher.Batches()[0].mesh;
    const Mesh& away = *batcher.Batches()[1].mesh;
    ASSERT_GT(away.GetBounds().min.x, 400.0f) << "the far piece's batch";
    const std::vector<Vec3> vertices = away.Vertices();
    const std::vector<uint32_t> indices = away.Triangles();
    const Bounds bounds = away.GetBounds();
    for (int i = 0; i < 4; ++i)
        Frame();
    EXPECT_FALSE(near.GeometryReleased()) << "drawn";
    EXPECT_TRUE(away.GeometryReleased());
    EXPECT_EQ(away.GetBounds().Center(), bounds.Center()) << "still culled by its bounds";

    camera->GetTransform()->SetPosition({500, 30, 470});
    camera->GetTransform()->SetRotation(LookRotation(Vec3(500, 0, 500) - Vec3(500, 30, 470)));
    const uint64_t version = away.Version();
    Frame();
    EXPECT_FALSE(away.GeometryReleased());
    EXPECT_EQ(away.Vertices(), vertices);
    EXPECT_EQ(away.Triangles(), indices);
    EXPECT_GT(away.Version(), version) << "to be uploaded again";
    EXPECT_EQ(null->Stats().triangles, int(indices.size() / 3));
}

// A settled batch no device holds yet keeps its geometry, without the
// room its arrays took to grow.
TEST_F(SceneRendererTest, SettledBatchesGiveBackTheRoomTheyGrewInto)
{
    AddCamera({10, 30, -20}, {10, 0, 10});
    auto mat = Material::Create("VertexLit");
    StaticBatcher& batcher = renderer->Batcher();
    batcher.settleCalls = 1;
    // In one ground cell; three more pieces come a frame later, and the
    // batch grows.
    buildTerrain(world, 2, 7, mat, mat, 1.0f);
    Frame();
    buildTerrain(world, 1, 3, mat, mat, 1.0f);
    Frame();
    ASSERT_EQ(batcher.Batches().size(), 1u);
    const Mesh& mesh = *batcher.Batches()[0].mesh;
    ASSERT_GT(mesh.Vertices().capacity(), mesh.VertexCount()) << "merged by appends";
    const uint64_t version = mesh.Version();
    for (int i = 0; i < 2; ++i)
        Frame(); // drawn by a device that holds nothing
    EXPECT_EQ(mesh.VertexCount(), 17u * 4u);
    EXPECT_EQ(mesh.Vertices().capacity(), mesh.VertexCount());
    EXPECT_EQ(mesh.Triangles().capacity(), mesh.IndexCount());
    EXPECT_EQ(mesh.Version(), version) << "nothing to upload again";
}

// The game picks its level through the platform's quality levels; the
// renderer spends what that level allows, and less the lower it is.
TEST_F(SceneRendererTest, TheGamesQualityChoiceReachesTheRenderer)
{
    AddCamera({0, 10, -10}, {0, 0, 0});
    GameObject* sun = world.CreateObject("Sun");
    sun->GetTransform().SetRotation(LookRotation({0.3f, -1, 0.5f}));
    sun->AddComponent<Light>()->shadows = true;
    AddPrimitive(PrimitiveType::Box, {0, 0.5f, 0});
    AddPrimitive(PrimitiveType::Box, {0, -0.05f, 0})->GetTransform()->SetLocalScale({200, 0.1f, 200});
    struct Case
    {
        const char* level;
        bool shadows;
        bool fullResolution;
        bool outlines;
        bool vertexLighting;
    };
    for (const Case& c :
         {Case{"MobileFantastic", true, true, true, false}, Case{"MobileHigh", false, false, true, false},
          Case{"MobileLow", false, false, false, true}})
    {
        QualityLevels::Set(QualitySettings::Find(c.level), true);
        EXPECT_EQ(QualitySettings::Current().name, c.level);
        Frame();
        ASSERT_EQ(null->Views().size(), 1u) << c.level;
        EXPECT_EQ(null->Views()[0].shadows, c.shadows) << c.level;
        EXPECT_EQ(null->Views()[0].resolutionScale == 1.0f, c.fullResolution) << c.level;
        EXPECT_EQ(null->Views()[0].outlines, c.outlines) << c.level;
        EXPECT_EQ(null->Views()[0].vertexLighting, c.vertexLighting) << c.level;
    }
    const auto& levels = QualitySettings::Levels();
    for (size_t i = 1; i < levels.size(); ++i)
    {
        EXPECT_LE(levels[i - 1].pixelLightCount, levels[i].pixelLightCount);
        EXPECT_LE(levels[i - 1].resolutionScale, levels[i].resolutionScale);
    }
    QualityLevels::Reset();
}

} // namespace
} // namespace qg::test

namespace qg::test
{
namespace
{

// Headless, nobody watches: the statics are not merged and no camera
// collects (or skins) a mesh, while the overlay still goes through.
TEST_F(SceneRendererTest, ALowerResolutionIsDrawnOnlyWhileTheSceneFillsTheView)
{
    AddCamera({0, 10, -10}, {0, 0, 0});
    AddPrimitive(PrimitiveType::Box, {0, 0.5f, 0});
    MeshRenderer* ground = AddPrimitive(PrimitiveType::Box, {0, -0.05f, 0});
    ground->GetTransform()->SetLocalScale({200, 0.1f, 200});
    ground->SetEnabled(false);
    QualityLevels::Set(QualitySettings::Find("MobileLow"), true);
    const float low = QualitySettings::Current().resolutionScale;
    auto scale = [&]
    {
        Frame();
        return null->Views().empty() ? 0.0f : null->Views()[0].resolutionScale;
    };
    EXPECT_EQ(scale(), 1.0f) << "a box in the clear colour: the first frame chooses the full picture";
    // The choice changes only once the other one has been right for a
    // second, so that a scene on the edge does not flicker between them.
    ground->SetEnabled(true);
    for (int i = 1; i < 30; ++i)
        ASSERT_EQ(scale(), 1.0f) << i;
    EXPECT_EQ(scale(), low) << "the ground fills the view";
    ground->SetEnabled(false);
    EXPECT_EQ(scale(), low);
    ground->SetEnabled(true);
    for (int i = 0; i < 40; ++i)
        ASSERT_EQ(scale(), low) << "a frame the other way starts the count again";
    QualityLevels::Reset();
}

TEST_F(SceneRendererTest, ARendererThatDrawsNoSceneOnlyDrawsTheOverlay)
{
    EXPECT_FALSE(SceneRenderer::Create(false)->DrawsScene());
    AddCamera({0, 5, -10}, {0, 0, 0});
    AddPrimitive(PrimitiveType::Box, {0, 0, 0});
    MeshRenderer* still = AddPrimitive(PrimitiveType::Sphere, {2, 0, 0});
    still->SetStatic(true);
    renderer->SetDrawsScene(false);
    for (int i = 0; i < 3; ++i)
    {
        ScreenOverlay::Add(OverlayQuad::Rect({0, 0}, {5, 5}, nullptr, Color::Green(), 0));
        Frame();
        EXPECT_TRUE(null->Items().empty());
        EXPECT_EQ(null->Overlay().size(), 1u);
        EXPECT_EQ(renderer->LastFrame().cameras, 0);
        EXPECT_TRUE(renderer->Batcher().Batches().empty());
    }
    renderer->SetDrawsScene(true);
    for (int i = 0; i < 3; ++i)
        Frame();
    EXPECT_EQ(renderer->LastFrame().cameras, 1);
    EXPECT_EQ(null->Items().size(), 2u);
}

} // namespace
} // namespace qg::test
