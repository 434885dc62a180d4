#pragma once

#include "engine/core/handle.h"
#include "engine/scene/component.h"

#include <string>

namespace qg
{

class Camera;

// Captures the screen into numbered PNG frames at a fixed rate, for
// animated pictures. One per scene; a second removes itself.
class GifCapture : public Component
{
public:
    QG_COMPONENT(GifCapture)

    int framerate = 30;
    bool autoStop = true;
    float stopAfter = 5.0f;
    bool singleCam = false;
    Ref<Camera> attachedCamera;
    std::string captureLocation;
    std::string targetFolder;
    float cameraDefaultDepth = 0.0f;
    int startFrame = 0;
    float startTime = 0.0f;
    int currentCaptureFrame = 0;

    static inline Ref<GifCapture> instance;
    static inline bool isRecording = false;

    static void ToggleCapture();

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void StartCapture();
    void StopCapture();

private:
    // The first frame drawn whole into the offscreen picture since the start.
    int firstReadableFrame = 0;

    // "<captureLocation>/<yyyy-MM-dd>_<n>" with the first n not yet taken.
    std::string nextTargetFolder() const;
};

} // namespace qg
