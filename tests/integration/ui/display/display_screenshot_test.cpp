#include "core/context/scope.h"
#include "core/helpers/asset_library.h"
#include "engine/assets/image.h"
#include "engine/paint/paint_kit.h"
#include "engine/render/backend/gl_render_device.h"
#include "engine/render/backend/scene_renderer.h"
#include "engine/render/gpu/texture.h"
#include "engine/ui/base/ui_atlas.h"
#include "integration/units/level_scene_fixture.h"
#include "progression/skills/skill.h"
#include "progression/skills/skill_manager.h"
#include "support/hidden_gl_window.h"
#include "test_paths.h"
#include "ui/display/emblem_manager.h"
#include "ui/display/notification_manager.h"
#include "ui/ingame_gui.h"
#include "units/hero/player.h"
#include "units/parts/unit_manager.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace qg::test
{
namespace
{

// The stand-in colour of a sprite: the middle of its cell.
Color standInFill(const UiAtlas& atlas, const std::string& name)
{
    const UiSpriteData* d = atlas.GetSprite(name);
    if (!d)
        return Color::Clear();
    return atlas.GetTexture()->GetPixel(int(d->rect.x + d->rect.z / 2), int(d->rect.y + d->rect.w / 2));
}

bool near(const Color& a, const Color& b)
{
    return std::abs(a.r - b.r) < 0.04f && std::abs(a.g - b.g) < 0.04f && std::abs(a.b - b.b) < 0.04f;
}

// The shipped level scene drawn by a renderer from its first frame, as the
// game draws it.
class DisplayScreenshot : public LevelScene
{
protected:
    void SetUp() override
    {
        // The flat labelled stand-ins: one colour over each sprite's middle,
        // so a pixel tells which sprite stands there.
        PaintKit::SetLabels(true);
        gl = std::make_unique<HiddenGlWindow>();
        QG_SKIP_WITHOUT_GL(*gl);
        auto device = std::make_unique<GlRenderDevice>();
        ASSERT_TRUE(device->Ready());
        renderer = std::make_unique<SceneRenderer>(std::move(device));
        renderer->SetScreenSizeSource(
            [](int& w, int& h)
            {
                w = 1280;
                h = 720;
            });
        LevelScene::SetUp();
    }
    void TearDown() override
    {
        LevelScene::TearDown();
        renderer.reset();
        gl.reset();
        PaintKit::SetLabels(false);
    }
    // Real seconds in frames of the game's rate, each one drawn.
    void drawnSeconds(float total)
    {
        for (int i = 0; i < int(total * 30.0f + 0.5f); ++i)
        {
            world->Step(1.0f / 30.0f);
            renderer->RenderFrame(*world);
        }
    }

    std::unique_ptr<HiddenGlWindow> gl;
    std::unique_ptr<SceneRenderer> renderer;
};

// Once the display has slid in, the stick and the three action buttons stand
// at their anchors.
TEST_F(DisplayScreenshot, TheStickAndTheActionButtonsStandAtTheirAnchors)
{
    ASSERT_TRUE(Game::IsRunning());
    drawnSeconds(3.0f);
    ASSERT_TRUE(Game::IngameGui()->InterfaceShown());
    Game::IngameGui()->notificationManager->ShowMessage("Level up!", "");
    drawnSeconds(0.5f);

    auto path = dataDir / "level.png";
    renderer->RequestScreenshot(path.string(), renderer->FramesRendered() + 1);
    world->Step(1.0f / 30.0f);
    renderer->RenderFrame(*world);
    if (!renderer->ScreenshotWritten())
    {
        std::string errors;
        for (const LogLine& line : log.Lines())
            if (line.level == LogLevel::Error)
                errors += line.text + "\n";
        FAIL() << "no picture written:\n" << errors;
    }
    auto image = Image::LoadFile(path);
    ASSERT_TRUE(image);
    ASSERT_EQ(image->Width(), 1280);
    ASSERT_EQ(image->Height(), 720);

    auto atlas = UiAtlas::LoadStandIn("Ingame", std::string(QG_SOURCE_DATA) + "/ui/standin_sprites.txt");
    // Interface units (320 to the screen's height) from a corner, to image pixels (rows from the top).
    auto fromBottomLeft = [](float x, float y) { return Vec2(x * 2.25f, 720.0f - y * 2.25f); };
    auto fromBottomRight = [](float x, float y) { return Vec2(1280.0f + x * 2.25f, 720.0f - y * 2.25f); };
    // The notification box hangs 215 pixels below the top edge, under the bars.
    auto belowTop = [](float x, float y) { return Vec2(640.0f + x * 2.25f, 215.0f - y * 2.25f); };
    struct Case
    {
        const char* sprite;
        Vec2 at;
    };
    for (const Case& c :
         {Case{"joystickTip", fromBottomLeft(78, 64)}, Case{"joystickBG", fromBottomLeft(78 + 36, 78)},
          Case{"buttonAttack", fromBottomRight(-72, 55)}, Case{"buttonDash", fromBottomRight(-166, 36)},
          Case{"notificationBox", belowTop(110, -10)}})
    {
        Color want = standInFill(*atlas, c.sprite);
        Color got = image->GetPixel(int(c.at.x), int(c.at.y));
        EXPECT_TRUE(near(got, want)) << c.sprite << " at " << c.at.x << "," << c.at.y << ": " << got.r << " "
                                     << got.g << " " << got.b << " instead of " << want.r << " " << want.g
                                     << " " << want.b;
    }
}

} // namespace
} // namespace qg::test

namespace qg::test
{
namespace
{

// A picture of the frame, written under the test's data folder.
std::shared_ptr<Image> snapshot(SceneRenderer& renderer, World& world, const std::filesystem::path& path)
{
    renderer.RequestScreenshot(path.string(), renderer.FramesRendered() + 1);
    world.Step(1.0f / 30.0f);
    renderer.RenderFrame(world);
    if (!renderer.ScreenshotWritten())
        return nullptr;
    // To look at: QG_KEEP_SCREENSHOTS names a folder that keeps a copy.
    if (const char* keep = std::getenv("QG_KEEP_SCREENSHOTS"))
        std::filesystem::copy_file(path, std::filesystem::path(keep) / path.filename(),
                                   std::filesystem::copy_options::overwrite_existing);
    return Image::LoadFile(path.string());
}

// An emblem collected and used shows its ultimate's icon in the slot; the
// ultimate then empties the slot and its inferno burns around the hero.
TEST_F(DisplayScreenshot, TheEmblemSlotAndTheInferno)
{
    ASSERT_TRUE(Game::IsRunning());
    drawnSeconds(3.0f);
    ScopeOf(world.get()).Get<SkillManager>()->GetSkill("fire_ultimate")->upgradeLevel = 3;
    Player* hero = Game::UnitManager()->Hero();
    GameObject* emblem = world->Instantiate(*AssetLibrary::Current()->Get("Gameitems/PowerUps/EmblemOfFire"));
    emblem->GetTransform().SetPosition(hero->GetTransform()->Position());
    drawnSeconds(1.5f);
    EmblemManager* slot = Game::IngameGui()->spellDisplay.Get();
    ASSERT_EQ(slot->StoredCount(), 1u);
    slot->TappedSlot(true);
    drawnSeconds(1.0f);

    auto atlas = UiAtlas::LoadStandIn("Ingame", std::string(QG_SOURCE_DATA) + "/ui/standin_sprites.txt");
    auto active = snapshot(*renderer, *world, dataDir / "emblem.png");
    ASSERT_TRUE(active);
    // The slot's icon, 150 interface units up and 62 in from the lower right
    // corner, and the attack button showing the emblem.
    const Vec2 slotAt(1280.0f - 62.0f * 2.25f, 720.0f - 150.0f * 2.25f);
    const Vec2 attackAt(1280.0f - 72.0f * 2.25f, 720.0f - 55.0f * 2.25f);
    Color icon = active->GetPixel(int(slotAt.x), int(slotAt.y));
    EXPECT_TRUE(near(icon, standInFill(*atlas, "skill_fire_ultimate")))
        << icon.r << " " << icon.g << " " << icon.b;
    Color attack = active->GetPixel(int(attackAt.x), int(attackAt.y));
    EXPECT_TRUE(near(attack, standInFill(*atlas, "buttonEmblem_fire")));
    // The emblem's buff icon below the bars, 24 units wide: 8 units above its
    // centre is still the icon (a dot of a few pixels would miss it).
    const Vec2 buffAt(74.0f * 2.25f, (76.0f - 8.0f) * 2.25f);
    Color buff = active->GetPixel(int(buffAt.x), int(buffAt.y));
    EXPECT_TRUE(near(buff, standInFill(*atlas, "buffFire"))) << buff.r << " " << buff.g << " " << buff.b;
    // The compass ring in the lower left, moved inwards beside the stick:
    // one of two points the needle cannot both cover.
    const Vec2 compassAt(640.0f - 0.17f * 1280.0f, 360.0f + 0.4f * 720.0f);
    Color ring = standInFill(*atlas, "kompassRing");
    EXPECT_TRUE(near(active->GetPixel(int(compassAt.x + 45.0f), int(compassAt.y - 27.0f)), ring) ||
                near(active->GetPixel(int(compassAt.x - 45.0f), int(compassAt.y - 27.0f)), ring));

    slot->TappedSlot(true);
    drawnSeconds(0.4f);
    auto fire = snapshot(*renderer, *world, dataDir / "inferno.png");
    ASSERT_TRUE(fire);
    EXPECT_EQ(slot->StoredCount(), 0u);
    icon = fire->GetPixel(int(slotAt.x), int(slotAt.y));
    EXPECT_FALSE(near(icon, standInFill(*atlas, "skill_fire_ultimate"))) << "the slot slid out";
    attack = fire->GetPixel(int(attackAt.x), int(attackAt.y));
    EXPECT_FALSE(near(attack, standInFill(*atlas, "buttonEmblem_fire")))
        << "the attack button is plain again";
    // The level's light flashes in the fire's colour: the ground goes redder.
    Color before = active->GetPixel(640, 600);
    Color ground = fire->GetPixel(640, 600);
    EXPECT_LT(ground.g / ground.r, before.g / before.r - 0.05f) << ground.r << " " << ground.g;
}

} // namespace
} // namespace qg::test
