/*
 * Drives the developer tools inside a small world that is stepped by hand, and checks them by
 * their effects: hook counters, object handles and folders on disk. The fixture joins the world,
 * the input system and a level scope whose DeveloperLinks the tests fill with lambdas, so a key
 * queued on the global input reaches a component in the next steps and comes out as a hook call.
 * Time, the global input and the data folder override are shared by the whole process, so the
 * fixture resets them around each test.
 */
#include "core/devtools/debug_drawer.h"
#include "core/devtools/debug_game.h"
#include "core/devtools/developer_links.h"
#include "core/devtools/gif_capture.h"
#include "core/devtools/screenshot_maker.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/input/input_system.h"
#include "engine/platform/data_folder.h"
#include "engine/render/backend/null_render_device.h"
#include "engine/render/backend/scene_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "tests/support/test_scope.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace qg::test
{
namespace
{

namespace fs = std::filesystem;

// Member order matters: inputs and scope are built from world, and links refers to an object
// handed to scope.level, so each must be declared after what it uses.
class DeveloperTools : public ::testing::Test
{
protected:
    void SetUp() override { Time::Reset(); }
    void TearDown() override
    {
        // Some tests end with F9 still down; without this reset the next test would start with a
        // held key.
        Input::Global().Reset();
        DataFolder::ClearOverride();
    }
    void frames(int n)
    {
        // Each step is a thirtieth of a second, so frames(3) advances the world by 0.1 seconds.
        for (int i = 0; i < n; ++i)
            world.Step(1.0f / 30.0f);
    }

    World world;
    InputSystem inputs{world, Input::Global()};
    // The running level's hooks.
    test::TestScope scope{world};
    DeveloperLinks& links = scope.level.Own(std::make_unique<DeveloperLinks>());
};

TEST_F(DeveloperTools, F9RestartsTheLevelOncePerPress)
{
    world.CreateObject("Debug")->AddComponent<DebugGame>();
    int restarts = 0;
    links.restartLevel = [&] { ++restarts; };
    // Frames without a key press show that starting the component does not restart the level by
    // itself.
    frames(2);
    EXPECT_EQ(restarts, 0);
    Input::Global().Queue(InputEvent::KeyDown(Key::F9));
    // The key goes down once and is not released, so these three frames cover one press and the
    // two frames it stays held.
    frames(3);
    EXPECT_EQ(restarts, 1) << "held down, the key restarts only once";
    // Release and new press are queued before the same frame, and still count as a second press:
    // the counter goes from 1 to 2.
    Input::Global().Queue(InputEvent::KeyUp(Key::F9));
    Input::Global().Queue(InputEvent::KeyDown(Key::F9));
    frames(1);
    EXPECT_EQ(restarts, 2);
    // Without a level driver, nothing.
    links.restartLevel = {};
    // Calling an empty std::function throws, so this frame passes only if the hook is tested
    // before it is called.
    Input::Global().Queue(InputEvent::KeyUp(Key::F9));
    Input::Global().Queue(InputEvent::KeyDown(Key::F9));
    frames(1);
}

// Paused under a window, F9 is the options window's reveal key only: a
// rebuild would leave the game paused with no window to resume from.
TEST_F(DeveloperTools, F9RebuildsNothingWhileTheGameIsPaused)
{
    world.CreateObject("Debug")->AddComponent<DebugGame>();
    int restarts = 0;
    links.restartLevel = [&] { ++restarts; };
    // A time scale of zero is the pause; it must be set before the key is queued, so that the
    // press falls into a paused frame.
    Time::SetTimeScale(0.0f);
    Input::Global().Queue(InputEvent::KeyDown(Key::F9));
    frames(2);
    Input::Global().Queue(InputEvent::KeyUp(Key::F9));
    frames(1);
    // No frame runs after the scale is restored, so the count covers the paused frames alone.
    Time::SetTimeScale(1.0f);
    links.restartLevel = {};
    EXPECT_EQ(restarts, 0);
}

TEST_F(DeveloperTools, TheDrawerActsOnItsFirstFrameAndRemovesItself)
{
    GameObject* object = world.CreateObject("Drawer");
    auto* drawer = object->AddComponent<DebugDrawer>();
    // Both requests are set before the first step, because the drawer reads them on its first
    // frame and is gone afterwards.
    drawer->refreshCamera = true;
    drawer->onScreenControls = true;
    int presets = 0;
    std::vector<bool> shown;
    links.applyCameraPreset = [&] { ++presets; };
    links.updateOnScreenControls = [&](bool show) { shown.push_back(show); };
    // The handle reads null once the object is destroyed, where the raw pointer would dangle.
    Ref<GameObject> handle = object;
    // Two frames more than needed: a drawer that stayed alive could call the hooks again and would
    // show up as a count above 1.
    frames(3);
    EXPECT_EQ(presets, 1);
    EXPECT_EQ(shown, std::vector<bool>{true});
    EXPECT_EQ(handle.Get(), nullptr);
}

TEST_F(DeveloperTools, TheInterfaceHidesAndShowsByName)
{
    // The tool looks the interface up by name, so this string has to match the one it searches
    // for.
    GameObject* root = world.CreateObject("UI Root (2D)");
    ScreenshotMaker::ToggleInterface();
    EXPECT_FALSE(root->ActiveSelf());
    ScreenshotMaker::ToggleInterface();
    EXPECT_TRUE(root->ActiveSelf());
    // An interface already hidden is not remembered, so it stays hidden.
    root->SetActive(false);
    ScreenshotMaker::HideInterface();
    ScreenshotMaker::ShowInterface();
    EXPECT_FALSE(root->ActiveSelf());
}

// The picture goes below the data folder, named after the screen's size
// however much larger it is drawn.
TEST_F(DeveloperTools, ScreenshotsGoToTheDataFolderNamedByTheScreenSize)
{
    const fs::path data = fs::path(std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp") / "shots" / "data";
    // Removing the parent clears the data folder too, so a folder found below was made during this
    // test and not left by an earlier run.
    fs::remove_all(data.parent_path());
    DataFolder::SetOverride(data);
    auto renderer = SceneRenderer::Create(false);
    renderer->SetScreenSizeSource([](int& w, int& h) { w = 640, h = 360; });
    renderer->Attach(world);
    frames(1);
    const std::string day = ScreenshotMaker::LocalTime("%Y-%m-%d_");
    // Drawn at twice the size, the picture would measure 1280x720, while the name must still say
    // 640x360.
    const std::string path = ScreenshotMaker::MakeScreenshotWithTimeString(2);
    const fs::path folder = data / "Screenshots";
    EXPECT_TRUE(fs::is_directory(folder));
    EXPECT_EQ(fs::path(path).parent_path(), folder);
    // rfind with position 0 compares only the beginning and returns 0 on a match, so whatever
    // follows the day in the name is left open.
    EXPECT_EQ(fs::path(path).filename().string().rfind("screenshot_640x360_" + day, 0), 0u) << path;
    EXPECT_EQ(fs::path(path).extension(), ".png");
    renderer->Detach();
}

TEST_F(DeveloperTools, OneCaptureASceneAndEachRecordingInAFolderOfItsOwn)
{
    const fs::path data =
        fs::path(std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp") / "gif" / "a" / "b";
    // Going up two levels removes the whole "gif" folder, so the capture has to cope with several
    // missing levels above its own.
    fs::remove_all(data.parent_path().parent_path());
    DataFolder::SetOverride(data);
    LogCapture log;
    // With no component in the world, toggling only warns.
    GifCapture::ToggleCapture();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "No GifCapture setting found!"));

    auto* first = world.CreateObject("Capture")->AddComponent<GifCapture>();
    GameObject* secondObject = world.CreateObject("Capture2");
    secondObject->AddComponent<GifCapture>()->stopAfter = 0.0f;
    Ref<GameObject> second = secondObject;
    frames(2);
    // The first component stays the instance; the later one is removed together with its object,
    // which is why a handle to that object is checked.
    EXPECT_EQ(GifCapture::instance.Get(), first);
    EXPECT_EQ(second.Get(), nullptr);
    const fs::path location = data / "GifCaptures";
    EXPECT_EQ(first->captureLocation, location.string());
    EXPECT_TRUE(fs::is_directory(location));

    const std::string day = ScreenshotMaker::LocalTime("%Y-%m-%d_");
    GifCapture::ToggleCapture();
    EXPECT_TRUE(GifCapture::isRecording);
    EXPECT_EQ(first->targetFolder, (location / (day + "1")).string());
    GifCapture::ToggleCapture();
    EXPECT_FALSE(GifCapture::isRecording);
    // The third toggle starts a second recording, whose folder number goes on from 1 to 2, so it
    // cannot mix with the first one's pictures.
    GifCapture::ToggleCapture();
    EXPECT_EQ(first->targetFolder, (location / (day + "2")).string());
    // Without a renderer no frame is written and the recording ends.
    frames(1);
    EXPECT_FALSE(GifCapture::isRecording);
    EXPECT_EQ(first->currentCaptureFrame, 0);
}

// A device whose picture can be read, noting whether each read found a frame
// kept in the offscreen picture.
struct ReadableDevice : NullRenderDevice
{
    bool keepsPicture = false;
    std::vector<bool> readsOfKeptFrames;
    void SetKeepsPicture(bool on) override { keepsPicture = on; }
    bool ReadPixels(std::vector<uint8_t>& rgba, int& width, int& height) override
    {
        readsOfKeptFrames.push_back(keepsPicture);
        // One opaque white pixel, four bytes of RGBA, matching the size of 1 by 1 reported next.
        rgba.assign(4, 255);
        width = height = 1;
        return true;
    }
};

// Frames read between frames come from the offscreen picture: the recording
// keeps frames there and skips the one drawn before it started.
TEST_F(DeveloperTools, ARecordingReadsOnlyFramesKeptOffscreenSinceItsStart)
{
    const fs::path data = fs::path(std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp") / "gif-kept";
    fs::remove_all(data);
    DataFolder::SetOverride(data);
    auto owned = std::make_unique<ReadableDevice>();
    // The reference is taken before ownership moves to the renderer and is valid only as long as
    // the renderer lives.
    ReadableDevice& device = *owned;
    SceneRenderer renderer(std::move(owned));
    renderer.Attach(world);
    auto* capture = world.CreateObject("Capture")->AddComponent<GifCapture>();
    capture->framerate = 0;
    // The recording then lasts until the second toggle, and cannot end by itself between the
    // checks.
    capture->autoStop = false;
    frames(1);

    GifCapture::ToggleCapture();
    // Keeping starts with the toggle itself, so that the next frame drawn is already kept.
    EXPECT_TRUE(device.keepsPicture);
    frames(1);
    // The picture available in this frame was drawn before the recording began, so it is not read.
    // Three frames therefore give two reads.
    EXPECT_TRUE(device.readsOfKeptFrames.empty());
    frames(2);
    EXPECT_EQ(device.readsOfKeptFrames, (std::vector<bool>{true, true}));
    EXPECT_EQ(capture->currentCaptureFrame, 2);
    GifCapture::ToggleCapture();
    EXPECT_FALSE(device.keepsPicture);
    renderer.Detach();
}

} // namespace
} // namespace qg::test
