#include "engine/assets/image.h"
#include "engine/core/log.h"
#include "engine/platform/quality_levels.h"
#include "engine/render/backend/frustum.h"
#include "engine/render/backend/gl_render_device.h"
#include "engine/render/components/particle_system.h"
#include "engine/render/components/vignette_effect.h"
#include "engine/render/gpu/quality_settings.h"
#include "engine/render/gpu/texture.h"
#include "render_fixture.h"
#include "support/hidden_gl_window.h"

#include <SDL2/SDL.h>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <set>

namespace qg::test
{
namespace
{

struct Rgb
{
    int r, g, b;
    bool operator==(const Rgb&) const = default;
};

Rgb pixelAt(const Image& image, int x, int yFromTop)
{
    Color c = image.GetPixel(x, yFromTop);
    return {c.R8(), c.G8(), c.B8()};
}

void expectNear(const Rgb& got, const Rgb& want, int tolerance, const char* what)
{
    EXPECT_NEAR(got.r, want.r, tolerance) << what;
    EXPECT_NEAR(got.g, want.g, tolerance) << what;
    EXPECT_NEAR(got.b, want.b, tolerance) << what;
}

Rgb toRgb(const Color& c)
{
    return {c.R8(), c.G8(), c.B8()};
}

// Pixels of a picture for which holds(x, y, pixel), rows from the top.
template <class Holds> int pixelsWhere(const Image& image, Holds&& holds)
{
    int count = 0;
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x)
            count += holds(x, y, pixelAt(image, x, y));
    return count;
}

// The 2 x 2 blocks of a picture whose pixels are not all alike.
int mixedBlocks(const Image& image)
{
    int mixed = 0;
    for (int y = 0; y + 1 < image.Height(); y += 2)
        for (int x = 0; x + 1 < image.Width(); x += 2)
        {
            const auto corner = pixelAt(image, x, y);
            if (pixelAt(image, x + 1, y) != corner || pixelAt(image, x, y + 1) != corner ||
                pixelAt(image, x + 1, y + 1) != corner)
                ++mixed;
        }
    return mixed;
}

// Pixels where two pictures differ: all of them where their sizes do.
int differingPixels(const Image& a, const Image& b)
{
    if (a.Width() != b.Width() || a.Height() != b.Height())
    {
        ADD_FAILURE() << "pictures of different sizes";
        return a.Width() * a.Height();
    }
    return pixelsWhere(a, [&b](int x, int y, const Rgb& p) { return p != pixelAt(b, x, y); });
}

class GlScreenshot : public RenderFixture
{
protected:
    void SetUp() override
    {
        QG_SKIP_WITHOUT_GL(gl);
        auto device = std::make_unique<GlRenderDevice>();
        ASSERT_TRUE(device->Ready());
        renderer = std::make_unique<SceneRenderer>(std::move(device));
        buildScene();
    }

    // The GL backend goes before its context does.
    void TearDown() override { renderer.reset(); }

    MeshRenderer* addShape(PrimitiveType type, const Vec3& at, const Vec3& scale, const char* shader,
                           const Color& c)
    {
        MeshRenderer* r = AddPrimitive(type, at);
        r->GetTransform()->SetLocalScale(scale);
        r->SetSharedMaterial(Material::Create(shader));
        r->SharedMaterial()->SetColor("_Color", c);
        return r;
    }

    // Lit primitives on an unlit ground before a far wall lost in fog, a
    // cloud of green particles, and a vignette.
    void buildScene()
    {
        camera = AddCamera({0, 4, -8}, {0, 1, 0});
        camera->backgroundColor = Color(0.2f, 0.3f, 0.5f);
        vignette = camera->GetGameObject()->AddComponent<VignetteEffect>();
        vignette->intensity = 0.6f;
        vignette->smoothness = 0.5f;

        GameObject* sun = world.CreateObject("Sun");
        sun->GetTransform().SetRotation(LookRotation({0, -1, 1}));
        sun->AddComponent<Light>();
        RenderSettings& rs = RenderSettings::Current();
        rs.ambientLight = Color(0.2f, 0.2f, 0.2f);
        rs.fog = true;
        rs.fogColor = Color(0.9f, 0.8f, 0.2f);
        rs.fogStartDistance = 30.0f;
        rs.fogEndDistance = 40.0f;

        addShape(PrimitiveType::Plane, {0, 0, 0}, Vec3(2.0f), "Unlit/Color", groundColor);
        addShape(PrimitiveType::Box, {-2, 0.5f, 0}, Vec3(1.0f), "Diffuse", Color::Red());
        addShape(PrimitiveType::Sphere, {2, 0.5f, 0}, Vec3(1.0f), "VertexLit", Color::Blue());
        addShape(PrimitiveType::Quad, {0, 20, 60}, {200, 60, 1}, "Unlit/Color", Color::White());

        GameObject* sparks = world.CreateObject("Sparks");
        sparks->GetTransform().SetPosition(sparkPosition);
        auto* ps = sparks->AddComponent<ParticleSystem>();
        ps->playOnAwake = false;
        ps->shape = ParticleShape::Point;
        ps->startSpeed = 0.0f;
        ps->startSize = 1.2f;
        ps->startColor = Color(0, 1, 0, 1);
        ps->Emit(12);
    }

    Image shoot(int scale, const char* name)
    {
        renderer->SetRenderScale(scale);
        auto path = std::filesystem::temp_directory_path() / name;
        std::filesystem::remove(path);
        renderer->RequestScreenshot(path.string(), renderer->FramesRendered() + 1);
        Frame();
        EXPECT_TRUE(renderer->ScreenshotWritten());
        auto image = Image::LoadFile(path);
        EXPECT_TRUE(image);
        return image ? *image : Image();
    }

    // Where a world point lands in the picture, rows from the top.
    std::pair<int, int> at(const Vec3& world, int scale = 1) const
    {
        Vec3 s = camera->WorldToScreenPoint(world);
        return {int(s.x) * scale, (719 - int(s.y)) * scale};
    }

    HiddenGlWindow gl;
    Camera* camera = nullptr;
    VignetteEffect* vignette = nullptr;
    const Color groundColor{0.4f, 0.4f, 0.4f};
    const Vec3 sparkPosition{0, 3, 2};
};

TEST_F(GlScreenshot, TheTestScenePicturesAsLitFoggedAndVignetted)
{
    Image image = shoot(1, "quellgrim-render-test.png");
    ASSERT_EQ(image.Width(), 1280);
    ASSERT_EQ(image.Height(), 720);

    // Not blank: many colours over the picture.
    std::set<uint32_t> colours;
    for (int y = 0; y < 720; y += 8)
        for (int x = 0; x < 1280; x += 8)
        {
            Rgb p = pixelAt(image, x, y);
            colours.insert(uint32_t(p.r << 16 | p.g << 8 | p.b));
        }
    EXPECT_GT(colours.size(), 50u);

    // The box's face towards the camera: red times ambient plus the sun at 45 degrees.
    auto [bx, by] = at({-2, 0.5f, -0.5f});
    expectNear(pixelAt(image, bx, by), toRgb(Color(0.2f + 0.7071f, 0, 0)), 10, "lit box face");
    // The sphere stands on the right: +x shows on the right.
    auto [sx, sy] = at({2, 0.5f, -0.45f});
    EXPECT_GT(sx, 640);
    Rgb sphere = pixelAt(image, sx, sy);
    EXPECT_GT(sphere.b, 150);
    EXPECT_LT(sphere.r, 80);
    // Unlit ground near the camera, no fog.
    auto [gx, gy] = at({0, 0, -3});
    expectNear(pixelAt(image, gx, gy), toRgb(groundColor), 6, "ground");
    // The wall lies beyond the fog's end: only fog colour remains.
    auto [wx, wy] = at({0, 9, 60});
    expectNear(pixelAt(image, wx, wy), toRgb(RenderSettings::Current().fogColor), 6, "fogged wall");
    // The particle cloud.
    auto [px, py] = at(sparkPosition);
    Rgb spark = pixelAt(image, px, py);
    EXPECT_GT(spark.g, 200);
    EXPECT_LT(spark.r, 60);
    // Vignette: the corner is the wall's fog colour darkened by its intensity.
    expectNear(pixelAt(image, 1, 1), toRgb(RenderSettings::Current().fogColor * (1.0f - vignette->intensity)),
               8, "vignetted corner");
}

TEST_F(GlScreenshot, AnEnlargedPictureKeepsTheScene)
{
    Image image = shoot(2, "quellgrim-render-test-x2.png");
    ASSERT_EQ(image.Width(), 2560);
    ASSERT_EQ(image.Height(), 1440);
    auto [bx, by] = at({-2, 0.5f, -0.5f}, 2);
    expectNear(pixelAt(image, bx, by), toRgb(Color(0.2f + 0.7071f, 0, 0)), 10, "lit box face");
    // Switching the vignette off leaves the corner at the fog colour.
    vignette->SetEnabled(false);
    Image plain = shoot(1, "quellgrim-render-test-plain.png");
    expectNear(pixelAt(plain, 1, 1), toRgb(RenderSettings::Current().fogColor), 6, "corner without vignette");
}

// A picture asked for larger draws only its own frame larger.
TEST_F(GlScreenshot, APictureAskedForLargerEnlargesOnlyItsFrame)
{
    renderer->SetRenderScale(1);
    const auto path = std::filesystem::temp_directory_path() / "quellgrim-render-test-asked-x3.png";
    std::filesystem::remove(path);
    renderer->RequestScreenshot(path.string(), renderer->FramesRendered() + 1, 3);
    Frame();
    ASSERT_TRUE(renderer->ScreenshotWritten());
    auto large = Image::LoadFile(path);
    ASSERT_TRUE(large);
    EXPECT_EQ(large->Width(), 3840);
    EXPECT_EQ(large->Height(), 2160);
    Frame();
    const auto after = std::filesystem::temp_directory_path() / "quellgrim-render-test-after-x3.png";
    ASSERT_TRUE(renderer->SaveScreenshot(after.string()));
    auto normal = Image::LoadFile(after);
    ASSERT_TRUE(normal);
    EXPECT_EQ(normal->Width(), 1280);
    EXPECT_EQ(normal->Height(), 720);
}

TEST_F(GlScreenshot, TheLowestQualityDrawsTheSceneAtALowerResolution)
{
    QualitySettings::SetQualityLevel(QualitySettings::Find("MobileLow"));
    Image image = shoot(1, "quellgrim-render-test-low.png");
    QualityLevels::Reset();
    ASSERT_EQ(image.Width(), 1280);
    ASSERT_EQ(image.Height(), 720);
    // The same scene, stretched from fewer pixels: the middle of the lit face and the ground.
    auto [bx, by] = at({-2, 0.5f, -0.5f});
    expectNear(pixelAt(image, bx, by), toRgb(Color(0.2f + 0.7071f, 0, 0)), 12, "lit box face");
    auto [gx, gy] = at({0, 0, -3});
    expectNear(pixelAt(image, gx, gy), toRgb(groundColor), 8, "ground");
    // Half the resolution: each scene pixel covers a 2x2 block, edges too.
    EXPECT_EQ(mixedBlocks(image), 0);
}

// At full resolution the lower-resolution picture goes once idle, and a
// lower quality afterwards makes it again and draws at its resolution.
TEST_F(GlScreenshot, TheLowerResolutionPictureGoesWhileTheQualityDrawsAtFullSize)
{
    auto& device = static_cast<GlRenderDevice&>(renderer->Device());
    QualitySettings::SetQualityLevel(QualitySettings::Find("MobileLow"));
    Frame();
    EXPECT_TRUE(device.HoldsSceneTarget());
    QualitySettings::SetQualityLevel(QualitySettings::Find("MobileFantastic"));
    for (int i = 0; i < GlRenderDevice::IDLE_SCENE_TARGET_FRAMES; ++i)
        Frame();
    EXPECT_TRUE(device.HoldsSceneTarget()) << "gone before it was idle long enough";
    Frame();
    EXPECT_FALSE(device.HoldsSceneTarget());

    QualitySettings::SetQualityLevel(QualitySettings::Find("MobileLow"));
    Image image = shoot(1, "quellgrim-render-test-low-again.png");
    QualityLevels::Reset();
    EXPECT_TRUE(device.HoldsSceneTarget());
    auto [bx, by] = at({-2, 0.5f, -0.5f});
    expectNear(pixelAt(image, bx, by), toRgb(Color(0.2f + 0.7071f, 0, 0)), 12, "lit box face");
    EXPECT_EQ(mixedBlocks(image), 0); // each scene pixel covers a 2x2 block
}

// Drawn straight into the window (the stretched lower-resolution scene too),
// a frame pictures as one drawn offscreen and copied.
TEST_F(GlScreenshot, AFrameDrawnInTheWindowPicturesAsOneDrawnOffscreen)
{
    for (const char* level : {"MobileLow", "MobileFantastic"})
    {
        QualitySettings::SetQualityLevel(QualitySettings::Find(level));
        renderer->Device().SetDrawsToWindow(false);
        Image offscreen = shoot(1, "quellgrim-render-test-offscreen.png");
        renderer->Device().SetDrawsToWindow(true);
        Image window = shoot(1, "quellgrim-render-test-window.png");
        ASSERT_EQ(window.Width(), 1280) << level;
        ASSERT_EQ(window.Height(), 720) << level;
        for (const Vec3& point :
             {Vec3(-2, 0.5f, -0.5f), Vec3(2, 0.5f, -0.45f), Vec3(0, 0, -3), Vec3(0, 9, 60)})
        {
            auto [x, y] = at(point);
            expectNear(pixelAt(window, x, y), pixelAt(offscreen, x, y), 1, level);
        }
        expectNear(pixelAt(window, 1, 1), pixelAt(offscreen, 1, 1), 1, "vignetted corner");
        // A picture read between frames, as captures read it.
        Frame();
        const auto between = std::filesystem::temp_directory_path() / "quellgrim-render-test-between.png";
        ASSERT_TRUE(renderer->SaveScreenshot(between.string())) << level;
        auto read = Image::LoadFile(between);
        ASSERT_TRUE(read);
        auto [gx, gy] = at({0, 0, -3});
        expectNear(pixelAt(*read, gx, gy), toRgb(groundColor), 8, level);
    }
    renderer->Device().SetDrawsToWindow(false);
    QualityLevels::Reset();
}

TEST_F(GlScreenshot, UploadsPastTheBudgetWaitForLaterFrames)
{
    // A budget every upload passes: one new draw a frame goes out, the rest wait.
    renderer->Device().SetUploadBudget(1e-9);
    Frame();
    int waiting = renderer->Device().Stats().deferredDraws;
    EXPECT_GT(waiting, 0);
    for (int i = 0; i < 40 && renderer->Device().Stats().deferredDraws > 0; ++i)
        Frame();
    EXPECT_EQ(renderer->Device().Stats().deferredDraws, 0) << "everything is drawn in the end";
    renderer->Device().SetUploadBudget(0.0);
    Image image = shoot(1, "quellgrim-render-test-budget.png");
    auto [bx, by] = at({-2, 0.5f, -0.5f});
    expectNear(pixelAt(image, bx, by), toRgb(Color(0.2f + 0.7071f, 0, 0)), 10, "lit box face");
}

TEST_F(GlScreenshot, EveryShaderOfTheRegistryBuildsAtEveryQualityLevel)
{
    LogCapture log;
    float x = -6.0f;
    for (const Shader* shader : Shader::All())
    {
        if (shader->queue == RenderQueue::Overlay)
            continue; // drawn by the overlay and vignette passes of every frame
        MeshRenderer* r =
            addShape(PrimitiveType::Box, {x, 1.5f, -2}, Vec3(0.4f), shader->name.c_str(), Color::White());
        r->SharedMaterial()->SetColor("_OutlineColor", Color::Black());
        x += 0.6f;
    }
    // At every quality level: each draws its own program variants.
    for (const QualityLevel& level : QualitySettings::Levels())
    {
        QualitySettings::SetQualityLevel(QualitySettings::Find(level.name));
        ScreenOverlay::AddFullScreen(nullptr, Color(1, 1, 1, 0.1f));
        Frame();
        EXPECT_EQ(log.Count(LogLevel::Error), 0)
            << level.name << ": " << (log.Lines().empty() ? "" : log.Lines()[0].text);
    }
    QualityLevels::Reset();
}

// A device that is its process's only one lets an upload-only picture's
// pixels go once it holds them, and keeps showing it, also after a change of
// its sampling asks for the texture again; other textures keep their pixels.
TEST_F(GlScreenshot, OnlyTheSoleDeviceLetsAnUploadOnlyPicturesPixelsGo)
{
    struct Case
    {
        bool soleDevice;
        bool uploadOnly;
        bool pixelsKept;
    };
    const Case cases[] = {{true, true, false}, {true, false, true}, {false, true, true}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message()
                     << "sole device " << c.soleDevice << ", upload-only " << c.uploadOnly);
        renderer->Device().SetSoleDevice(c.soleDevice);
        auto picture = std::make_shared<Texture>(4, 4, Color(0.8f, 0.1f, 0.1f));
        picture->SetUploadOnly(c.uploadOnly);
        ScreenOverlay::AddFullScreen(picture, Color::White());
        Frame();
        EXPECT_EQ(picture->HasPixels(), c.pixelsKept);
        picture->SetFilter(TextureFilter::Point);
        ScreenOverlay::AddFullScreen(picture, Color::White());
        Image image = shoot(1, "qg_upload_only.png");
        expectNear(pixelAt(image, 640, 360), {204, 26, 26}, 2, "the picture, after its pixels went");
        EXPECT_EQ(picture->HasPixels(), c.pixelsKept);
    }
    renderer->Device().SetSoleDevice(false);
}

// Frames of overlay only (a loading screen) whose first quads repeat the
// last frames' draw those from a copy kept of them: every frame still shows
// just what it asks for, a moving bar over them and a repeated picture
// whose texture changes included, in the window and offscreen alike.
TEST_F(GlScreenshot, FramesOfOverlayOnlyShowWhatTheyAskForWhenTheirFirstQuadsRepeat)
{
    renderer->SetDrawsScene(false);
    for (bool inWindow : {false, true})
    {
        SCOPED_TRACE(inWindow ? "in the window" : "offscreen");
        renderer->Device().SetDrawsToWindow(inWindow);
        auto picture = std::make_shared<Texture>(4, 4, Color(0.2f, 0.4f, 0.8f));
        auto shootWithBar = [&](float barEnd)
        {
            ScreenOverlay::Add(OverlayQuad::Rect({0, 0}, {1280, 720}, picture, Color::White()));
            ScreenOverlay::Add(OverlayQuad::Rect({100, 100}, {300, 300}, nullptr, Color(1, 0, 0, 0.5f)));
            ScreenOverlay::Add(OverlayQuad::Rect({0, 600}, {barEnd, 650}, nullptr, Color(0, 1, 0)));
            return shoot(1, "qg_repeated_overlay.png");
        };
        const Rgb blue = toRgb(Color(0.2f, 0.4f, 0.8f)), green{0, 255, 0};
        for (int frame = 0; frame < 5; ++frame)
        {
            SCOPED_TRACE(testing::Message() << "frame " << frame);
            const int barEnd = 200 + 100 * frame;
            Image image = shootWithBar(float(barEnd));
            expectNear(pixelAt(image, 640, 360), blue, 2, "the picture");
            expectNear(pixelAt(image, 200, 520), toRgb(Color(0.6f, 0.2f, 0.4f)), 3, "the tint over it");
            expectNear(pixelAt(image, barEnd - 5, 95), green, 2, "the bar's end");
            expectNear(pixelAt(image, barEnd + 5, 95), blue, 2, "past the bar");
        }
        picture->Fill(Color(0.9f, 0.9f, 0.1f));
        picture->Apply();
        Image changed = shootWithBar(700.0f);
        expectNear(pixelAt(changed, 640, 360), toRgb(Color(0.9f, 0.9f, 0.1f)), 2, "the picture changed");
    }
    renderer->Device().SetDrawsToWindow(false);
    renderer->SetDrawsScene(true);
}

// A white-alpha texture (glyph coverage) stores one byte a pixel and draws
// exactly as the RGBA picture of white with that alpha does.
TEST_F(GlScreenshot, AWhiteAlphaTextureDrawsAsWhiteWithItsAlpha)
{
    struct Case
    {
        TextureFormat format;
        Color fill;
    };
    // The white-alpha one is filled with a colour it keeps only the alpha of.
    const Case cases[] = {{TextureFormat::Rgba8, Color(1.0f, 1.0f, 1.0f, 0.5f)},
                          {TextureFormat::WhiteAlpha8, Color(0.3f, 0.6f, 0.9f, 0.5f)}};
    Rgb drawn[2];
    for (int i = 0; i < 2; ++i)
    {
        auto picture = std::make_shared<Texture>(4, 4, cases[i].format, cases[i].fill);
        ScreenOverlay::AddFullScreen(picture, Color(1.0f, 0.5f, 0.25f));
        drawn[i] = pixelAt(shoot(1, "qg_white_alpha.png"), 640, 360);
    }
    EXPECT_EQ(drawn[1].r, drawn[0].r);
    EXPECT_EQ(drawn[1].g, drawn[0].g);
    EXPECT_EQ(drawn[1].b, drawn[0].b);
    // Tinted white at half alpha over the scene: red leads, blue trails.
    EXPECT_GT(drawn[1].r, drawn[1].b);
}

// The sole device holds a settled static batch: the batch lets its geometry
// go and is drawn as before from the device's copy.
TEST_F(GlScreenshot, ABatchTheSoleDeviceHoldsIsDrawnOnceItsGeometryWent)
{
    renderer->Device().SetSoleDevice(true);
    renderer->Batcher().settleCalls = 1;
    addShape(PrimitiveType::Box, {0, 2.5f, 0}, Vec3(1.0f), "Unlit/Color", Color(0.9f, 0.8f, 0.1f))
        ->SetStatic(true);
    auto [x, y] = at({0, 2.5f, 0});
    const Rgb before = pixelAt(shoot(1, "qg_batch_kept.png"), x, y);
    const int triangles = renderer->Device().Stats().triangles;
    ASSERT_EQ(renderer->Batcher().Batches().size(), 1u);
    EXPECT_FALSE(renderer->Batcher().Batches()[0].mesh->GeometryReleased());
    Frame();
    const Rgb after = pixelAt(shoot(1, "qg_batch_released.png"), x, y);
    EXPECT_TRUE(renderer->Batcher().Batches()[0].mesh->GeometryReleased());
    expectNear(before, toRgb(Color(0.9f, 0.8f, 0.1f)), 2, "the box, batched");
    expectNear(after, before, 0, "the box, drawn from the device's copy");
    EXPECT_EQ(renderer->Device().Stats().triangles, triangles) << "the box's triangles still counted";
    renderer->Device().SetSoleDevice(false);
}

// Only the arrays a mesh has go to the GPU: a box of bare positions draws as
// the same box with white colours, upward normals and zero coordinates does.
TEST_F(GlScreenshot, AMeshWithoutOptionalArraysDrawsWithTheirDefaults)
{
    auto box = BuildPrimitiveMesh(PrimitiveType::Box);
    auto bare = std::make_shared<Mesh>("Bare");
    bare->SetVertices(box->Vertices());
    bare->SetTriangles(box->Triangles());
    auto full = std::make_shared<Mesh>("Full");
    full->SetVertices(box->Vertices());
    full->SetTriangles(box->Triangles());
    full->SetNormals(std::vector<Vec3>(box->VertexCount(), Vec3(0, 1, 0)));
    full->SetColors(std::vector<Color>(box->VertexCount(), Color::White()));
    for (int c = 0; c < Mesh::MaxUvSets; ++c)
        full->SetUv(c, std::vector<Vec2>(box->VertexCount(), Vec2(0.0f)));
    const Vec3 places[] = {{-1.5f, 3.0f, 0.0f}, {1.5f, 3.0f, 0.0f}};
    const std::shared_ptr<Mesh> meshes[] = {full, bare};
    for (int i = 0; i < 2; ++i)
    {
        MeshRenderer* r =
            addShape(PrimitiveType::Box, places[i], Vec3(1.0f), "VertexLit", Color(0.2f, 0.6f, 0.9f));
        r->SetMesh(meshes[i]);
    }
    Image image = shoot(1, "qg_bare_mesh.png");
    auto [fx, fy] = at(places[0]);
    auto [bx, by] = at(places[1]);
    const Rgb drawnFull = pixelAt(image, fx, fy), drawnBare = pixelAt(image, bx, by);
    expectNear(drawnBare, drawnFull, 1, "the bare box beside the full one");
    EXPECT_GT(drawnBare.b, drawnBare.r) << "its material's colour, lit";
}

// A mesh whose vertices change is sent again: the next frame draws it where
// its new vertices are, and nothing where its old ones were.
TEST_F(GlScreenshot, AMeshWhoseVerticesMoveIsDrawnWhereTheyAre)
{
    auto box = BuildPrimitiveMesh(PrimitiveType::Box);
    auto moving = std::make_shared<Mesh>("Moving");
    auto placed = [&](const Vec3& offset)
    {
        std::vector<Vec3> vertices = box->Vertices();
        for (Vec3& v : vertices)
            v += offset;
        return vertices;
    };
    moving->SetVertices(placed({-1.5f, 0.0f, 0.0f}));
    moving->SetTriangles(box->Triangles());
    const Color magenta(0.9f, 0.1f, 0.8f);
    addShape(PrimitiveType::Box, {0.0f, 3.0f, 0.0f}, Vec3(1.0f), "Unlit/Color", magenta)->SetMesh(moving);
    auto [ax, ay] = at({-1.5f, 3.0f, 0.0f});
    auto [bx, by] = at({1.5f, 3.0f, 0.0f});
    Image first = shoot(1, "qg_mesh_before_move.png");
    expectNear(pixelAt(first, ax, ay), toRgb(magenta), 2, "the box where its vertices are");
    moving->SetVertices(placed({1.5f, 0.0f, 0.0f}));
    Image second = shoot(1, "qg_mesh_after_move.png");
    expectNear(pixelAt(second, bx, by), toRgb(magenta), 2, "the box where its vertices moved to");
    const Rgb left = pixelAt(second, ax, ay), drawn = toRgb(magenta);
    EXPECT_GT(std::abs(left.r - drawn.r) + std::abs(left.g - drawn.g) + std::abs(left.b - drawn.b), 60)
        << "the box is gone from where it was";
}

// A material whose main texture is the white default draws without sampling
// it, in each shader that can and at every quality level: as it does with a
// white texture set. A grey one set is still sampled and darkens it.
TEST_F(GlScreenshot, AMaterialWithoutItsMainTextureDrawsAsWithAWhiteOne)
{
    const char* const shaders[] = {"VertexLit", "Diffuse", "Outlined/Silhouetted Diffuse", "Unlit/Texture",
                                   "Custom/Foliage"};
    const std::shared_ptr<Texture> textures[] = {nullptr, std::make_shared<Texture>(1, 1, Color::White()),
                                                 std::make_shared<Texture>(1, 1, Color(0.5f, 0.5f, 0.5f))};
    const Vec3 place{0.0f, 3.0f, 0.0f};
    auto [x, y] = at(place);
    for (const QualityLevel& level : QualitySettings::Levels())
    {
        QualitySettings::SetQualityLevel(QualitySettings::Find(level.name));
        for (const char* shader : shaders)
        {
            MeshRenderer* r =
                addShape(PrimitiveType::Box, place, Vec3(1.0f), shader, Color(0.9f, 0.7f, 0.5f));
            std::array<std::array<Rgb, 3>, 3> drawn{}; // per texture: the middle and two points off it
            for (size_t t = 0; t < 3; ++t)
            {
                r->SharedMaterial()->SetMainTexture(textures[t]);
                const Image image = shoot(1, "qg_untextured.png");
                for (int p = 0; p < 3; ++p)
                    drawn[t][size_t(p)] = pixelAt(image, x + (p - 1) * 12, y + (p - 1) * 8);
            }
            const std::string what = level.name + ", " + shader;
            for (size_t p = 0; p < 3; ++p)
            {
                expectNear(drawn[0][p], drawn[1][p], 0, what.c_str());
                EXPECT_LT(drawn[2][p].r, drawn[1][p].r) << what << ": the grey texture";
            }
            world.DestroyImmediate(r->GetGameObject());
        }
    }
    QualityLevels::Reset();
}

// The shadow map keeps the static casters' depth from frame to frame and
// draws only what moves over it: after a caster moved, the picture is the
// one a new device draws from scratch, its old shadow gone, the static
// caster's still there.
TEST_F(GlScreenshot, AKeptShadowMapPicturesAsOneDrawnAnew)
{
    world.FindObjectOfType<Light>()->shadows = true;
    addShape(PrimitiveType::Plane, {0, 0.02f, 0}, Vec3(2.0f), "Diffuse", groundColor)->SetCastShadows(false);
    addShape(PrimitiveType::Box, {-3, 1, -2}, Vec3(1.0f), "Diffuse", Color::White())->SetStatic(true);
    MeshRenderer* moving = addShape(PrimitiveType::Box, {3, 1, -2}, Vec3(1.0f), "Diffuse", Color::White());
    Frame();
    const Image before = shoot(1, "qg_shadow_before.png");
    const int movers = renderer->Device().Stats().shadowCasters; // the scene's own casters are not static
    moving->GetTransform()->SetPosition({1, 1, -3});
    Frame();
    const Image kept = shoot(1, "qg_shadow_kept.png");
    EXPECT_EQ(renderer->Device().Stats().shadowCasters, movers) << "the static caster kept";

    renderer.reset();
    renderer = std::make_unique<SceneRenderer>(std::make_unique<GlRenderDevice>());
    const Image anew = shoot(1, "qg_shadow_anew.png");
    EXPECT_EQ(renderer->Device().Stats().shadowCasters, movers + 1);
    EXPECT_EQ(differingPixels(kept, anew), 0);
    const int moved = pixelsWhere(kept, [&before](int x, int y, const Rgb& p)
                                  { return std::abs(p.g - pixelAt(before, x, y).g) > 20; });
    EXPECT_GT(moved, 1000) << "the caster and its shadow moved";
}

// A GL device whose shadow map, when told to, draws every caster afresh.
class RedrawingShadows : public GlRenderDevice
{
public:
    void RenderShadowMap(const Mat4& lightViewProjection, int resolution,
                         const ShadowCasters& casters) override
    {
        shifts += casters.shiftedFrom != 0 && casters.shift != glm::ivec2(0);
        if (redraw)
            GlRenderDevice::RenderShadowMap(lightViewProjection, resolution,
                                            {casters.still, 0, casters.moving});
        else
            GlRenderDevice::RenderShadowMap(lightViewProjection, resolution, casters);
    }
    bool redraw = false;
    int shifts = 0; // told to shift the kept map
};

// As the camera slides, the shadow map's box moves by whole texels: the
// kept depth moves with it and only the strips it uncovers are drawn, till
// the ground first drawn in those is in view. The picture is the one every
// caster drawn afresh into the same box gives.
TEST_F(GlScreenshot, AShiftedShadowMapPicturesAsOneDrawnAnew)
{
    auto owned = std::make_unique<RedrawingShadows>();
    RedrawingShadows& device = *owned;
    renderer = std::make_unique<SceneRenderer>(std::move(owned));
    world.FindObjectOfType<Light>()->shadows = true;
    addShape(PrimitiveType::Plane, {0, 0.02f, 0}, Vec3(6.0f), "Diffuse", groundColor)->SetCastShadows(false);
    auto posts = Material::Create("Diffuse"); // one batch a ground cell, in pieces
    for (float x = -12.0f; x <= 12.0f; x += 3.0f)
        for (float z = -30.0f; z <= 12.0f; z += 3.0f)
        {
            MeshRenderer* post =
                addShape(PrimitiveType::Box, {x, 1, z}, {0.5f, 2.0f, 0.5f}, "Diffuse", Color::White());
            post->SetSharedMaterial(posts);
            post->SetStatic(true);
        }
    Frame();
    Frame();
    int drawn = 0;
    for (int step = 1; step <= 300 && device.shifts < 3; ++step)
    {
        camera->GetTransform()->SetPosition({0.0f, 4.0f, -8.0f - 0.1f * float(step)});
        Frame();
        drawn = device.Stats().shadowCasters;
    }
    ASSERT_EQ(device.shifts, 3) << "the box moved by whole texels";
    const Image shifted = shoot(1, "qg_shadow_shifted.png");

    device.redraw = true;
    const Image anew = shoot(1, "qg_shadow_redrawn.png");
    EXPECT_LT(drawn, device.Stats().shadowCasters) << "the shift drew only some of the casters";
    EXPECT_EQ(differingPixels(shifted, anew), 0);
}

// A static row of boxes reaches far past the shadow map's box on both
// sides: the map draws only its pieces in the box, and the picture is the
// one the same row drawn whole as a moving caster gives.
TEST_F(GlScreenshot, AStaticBatchCastsOnlyItsPiecesInTheShadowMapsBox)
{
    world.FindObjectOfType<Light>()->shadows = true;
    addShape(PrimitiveType::Plane, {0, 0.02f, 0}, Vec3(6.0f), "Diffuse", groundColor)->SetCastShadows(false);
    auto row = std::make_shared<Mesh>("Row");
    for (float x = -150.0f; x <= 150.0f; x += 2.0f)
        row->Append(*PrimitiveMesh(PrimitiveType::Box), glm::translate(Mat4(1.0f), Vec3(x, 1.0f, 2.0f)) *
                                                            glm::scale(Mat4(1.0f), Vec3(0.5f, 2.0f, 0.5f)));
    auto material = Material::Create("Diffuse");
    material->SetColor("_Color", Color::White());
    GameObject* holder = world.CreateObject("Row");
    auto* r = holder->AddComponent<MeshRenderer>();
    r->SetMesh(row);
    r->SetSharedMaterial(material);
    r->SetStatic(true);
    Frame();
    ASSERT_EQ(renderer->Batcher().Batches().size(), 1u);
    const int drawn = renderer->Device().Stats().shadowTriangles;
    const Image inPieces = shoot(1, "qg_shadow_pieces.png");
    const int pieceTriangles = drawn - renderer->Device().Stats().shadowTriangles; // less the scene's movers
    const int rowTriangles = int(row->IndexCount() / 3);
    EXPECT_GT(pieceTriangles, 0);
    EXPECT_LT(pieceTriangles, rowTriangles / 2) << "the row past the box is left out";

    r->SetStatic(false); // a moving caster: drawn whole
    renderer.reset();
    renderer = std::make_unique<SceneRenderer>(std::make_unique<GlRenderDevice>());
    const Image drawnWhole = shoot(1, "qg_shadow_whole.png");
    EXPECT_GE(renderer->Device().Stats().shadowTriangles, rowTriangles);
    EXPECT_EQ(differingPixels(inPieces, drawnWhole), 0);
    const int shaded =
        pixelsWhere(inPieces, [](int, int, const Rgb& p) { return p.g < 35; }); // ground in shadow
    EXPECT_GT(shaded, 500) << "the row's shadow is seen";
}

// Static boxes of one look in three colours in one ground cell, one of them
// on a mesh with its own vertex colours, share a batch that carries their colours in its
// vertices: it pictures as the boxes drawn one by one.
TEST_F(GlScreenshot, PropsThatDifferOnlyInColourPictureAsDrawnOneByOne)
{
    const std::array<Color, 3> colours = {Color(0.8f, 0.2f, 0.2f), Color(0.2f, 0.7f, 0.3f),
                                          Color(0.3f, 0.4f, 0.9f)};
    std::vector<MeshRenderer*> boxes;
    for (size_t i = 0; i < colours.size(); ++i)
        boxes.push_back(addShape(PrimitiveType::Box, {1.2f * float(i) + 0.2f, 0.5f, 2.0f}, Vec3(1.0f),
                                 "VertexLit", colours[i]));
    auto shaded = std::make_shared<Mesh>(*boxes[1]->GetMesh());
    shaded->SetColors(std::vector<Color>(shaded->VertexCount(), Color(0.6f, 0.9f, 0.5f)));
    boxes[1]->SetMesh(shaded);
    const Image apart = shoot(1, "qg_tints_apart.png");

    for (MeshRenderer* r : boxes)
        r->SetStatic(true);
    Frame();
    size_t merged = 0;
    for (const auto& b : renderer->Batcher().Batches())
        merged = std::max(merged, b.sourceCount);
    ASSERT_EQ(merged, colours.size()) << "one batch for the three";
    const Image together = shoot(1, "qg_tints_merged.png");
    EXPECT_EQ(differingPixels(apart, together), 0);
}

// A row of outlined static balls, one ground cell's batch, runs off the
// view's right edge; the first ball past it lies just outside, though its
// outline shell reaches in. Drawn in its pieces in view, the batch
// pictures as the same balls merged alike and drawn whole.
TEST_F(GlScreenshot, ABatchDrawnInItsPiecesInViewPicturesAsDrawnWhole)
{
    camera->GetTransform()->SetPosition({-5.75f, 1.0f, -5.0f});
    camera->GetTransform()->SetRotation(LookRotation({0, 0, 1}));
    constexpr float OUTLINE = 1.0f;
    auto material = Material::Create("Outlined/Silhouetted Diffuse");
    material->SetColor("_Color", Color(0.8f, 0.3f, 0.6f));
    material->SetColor("_OutlineColor", Color(0.1f, 0.9f, 0.2f));
    material->SetFloat("_Outline", OUTLINE);
    const std::array<float, 5> xs = {0.5f, 1.5f, 5.2f, 6.4f, 7.4f};
    std::vector<GameObject*> balls;
    std::vector<Mat4> placed;
    for (float x : xs)
    {
        MeshRenderer* r = AddPrimitive(PrimitiveType::Sphere, {x, 1.0f, 4.5f});
        r->SetSharedMaterial(material);
        r->SetStatic(true);
        balls.push_back(r->GetGameObject());
        placed.push_back(r->DrawMatrix());
    }
    const Frustum view(camera->ViewProjectionMatrix());
    Bounds shell = balls[2]->GetComponent<MeshRenderer>()->WorldBounds();
    ASSERT_FALSE(view.Intersects(shell)) << "the ball lies outside the view";
    shell.min -= Vec3(OUTLINE);
    shell.max += Vec3(OUTLINE);
    ASSERT_TRUE(view.Intersects(shell)) << "its shell reaches in";

    Frame();
    ASSERT_EQ(renderer->Batcher().Batches().size(), 1u);
    const Image inPieces = shoot(1, "qg_batch_pieces.png");
    const int piecesTriangles = renderer->Device().Stats().triangles;

    auto merged = std::make_shared<Mesh>("Row");
    for (const Mat4& m : placed)
        merged->Append(*PrimitiveMesh(PrimitiveType::Sphere), m);
    for (GameObject* o : balls)
        world.DestroyImmediate(o);
    GameObject* row = world.CreateObject("Row");
    auto* whole = row->AddComponent<MeshRenderer>();
    whole->SetMesh(merged);
    whole->SetSharedMaterial(material);
    whole->SetCastShadows(true); // drawn whole
    Frame();
    const Image drawnWhole = shoot(1, "qg_batch_whole.png");
    const int ball = int(PrimitiveMesh(PrimitiveType::Sphere)->IndexCount() / 3);
    EXPECT_LE(piecesTriangles + ball, renderer->Device().Stats().triangles)
        << "the pieces out of view, a ball's worth at least, are left out";

    EXPECT_EQ(differingPixels(inPieces, drawnWhole), 0);
    const int shellPixels =
        pixelsWhere(inPieces, [](int x, int, const Rgb& p) { return x >= 1230 && p.g > 150 && p.r < 80; });
    EXPECT_GT(shellPixels, 50) << "the outlines at the edge are seen";
}

} // namespace
} // namespace qg::test
