/*
 * Saves rendered frames as numbered PNG files into a new folder per recording. Start makes one
 * component the shared instance, through which the static ToggleCapture starts or stops it. While
 * recording, Update decides from the elapsed time whether the next frame is due. Stopping by key,
 * by time limit or after a failed save goes through StopCapture, which puts the camera depth and
 * the renderer's picture setting back.
 */
#include "core/devtools/gif_capture.h"

#include "core/devtools/screenshot_maker.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/platform/data_folder.h"
#include "engine/render/backend/scene_renderer.h"
#include "engine/render/components/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

namespace qg
{

namespace fs = std::filesystem;

void GifCapture::ToggleCapture()
{
    GifCapture* capture = instance.Get();
    if (!capture)
    {
        LogWarning("No GifCapture setting found!");
        return;
    }
    if (isRecording)
        capture->StopCapture();
    else
        capture->StartCapture();
}

void GifCapture::Start()
{
    // A second component leaves before touching the shared state, so the first keeps its role.
    if (GifCapture* other = instance.Get(); other && other != this)
    {
        Destroy(GetGameObject());
        return;
    }
    instance = this;
    // Always below the game's own data folder.
    captureLocation = (DataFolder::Path() / "GifCaptures").string();
    std::error_code error;
    fs::create_directories(captureLocation, error);
    if (error)
        LogWarning("Cannot make the capture folder " + captureLocation + ": " + error.message());
    // Remembered before any capture raises the depth, so that StopCapture has the value to
    // restore.
    if (Camera* camera = attachedCamera.Get())
        cameraDefaultDepth = camera->depth;
    // With a limit of 0 or less the time check would end a capture almost at once, so such a
    // capture runs until stopped.
    if (stopAfter <= 0.0f)
        autoStop = false;
}

void GifCapture::OnDestroy()
{
    // A duplicate being destroyed must not clear the real instance or its recording flag.
    if (instance.Get() == this)
    {
        instance = {};
        isRecording = false;
    }
}

// With "_1" and "_2" present for today the answer is "_3". Numbering starts again at 1 each day.
std::string GifCapture::nextTargetFolder() const
{
    const std::string day = ScreenshotMaker::LocalTime("%Y-%m-%d_");
    for (int n = 1;; ++n)
    {
        std::string folder = captureLocation + "/" + day + std::to_string(n);
        std::error_code error;
        if (!fs::exists(folder, error))
            return folder;
    }
}

void GifCapture::StartCapture()
{
    if (isRecording)
        return;
    Camera* camera = attachedCamera.Get();
    if (singleCam && camera)
        camera->depth = 10.0f;
    // The folder is made before recording is switched on, so a failure only has the camera depth
    // to undo.
    targetFolder = nextTargetFolder();
    std::error_code error;
    fs::create_directories(targetFolder, error);
    if (error)
    {
        LogWarning("Cannot make the capture folder " + targetFolder + ": " + error.message());
        if (singleCam && camera)
            camera->depth = cameraDefaultDepth;
        return;
    }
    // While recording, frames stay in the offscreen picture, which the reads
    // between frames find whole; the one drawn before the start may not be.
    if (SceneRenderer* renderer = SceneRenderer::Current())
    {
        renderer->Device().SetKeepsPicture(true);
        firstReadableFrame = renderer->FramesRendered() + 1;
    }
    startTime = float(Time::RealTime());
    startFrame = int(Time::FrameCount());
    // Starting at 0 makes the first frame due immediately and begins the file names at frame0000.
    currentCaptureFrame = 0;
    isRecording = true;
}

void GifCapture::StopCapture()
{
    if (!isRecording)
        return;
    if (Camera* camera = attachedCamera.Get())
        camera->depth = cameraDefaultDepth;
    if (SceneRenderer* renderer = SceneRenderer::Current())
        renderer->Device().SetKeepsPicture(false);
    isRecording = false;
}

void GifCapture::Update()
{
    if (!isRecording || instance.Get() != this)
        return;
    const float elapsed = float(Time::RealTime()) - startTime;
    if (autoStop && elapsed > stopAfter)
    {
        StopCapture();
        // The time limit is checked before the frame rate, so no frame is saved once it has
        // passed.
        return;
    }
    // A rate of 0 or less captures every frame.
    if (framerate > 0 && elapsed < float(currentCaptureFrame) / float(framerate))
        return;
    SceneRenderer* renderer = SceneRenderer::Current();
    if (!renderer)
    {
        LogWarning("No renderer to capture frames with");
        StopCapture();
        return;
    }
    // The counter doesn't advance during this wait, so numbering still begins at 0. Frame n is due
    // n / framerate seconds after the start: at 30 per second, frame 45 is due at 1.5 s. At most
    // one is saved per update, so late frames are caught up one by one.
    if (renderer->FramesRendered() < firstReadableFrame)
        return;
    char name[32];
    std::snprintf(name, sizeof name, "/frame%04d.png", currentCaptureFrame);
    // Counting only saved frames keeps the numbers without gaps.
    if (renderer->SaveScreenshot(targetFolder + name))
        ++currentCaptureFrame;
    else
        StopCapture();
}

} // namespace qg
