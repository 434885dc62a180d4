#pragma once

#include "engine/render/backend/render_device.h"

#include <memory>
#include <string>
#include <unordered_map>

namespace qg
{

class Shader;

// OpenGL 3.3 core backend (functions through libepoxy). Needs the context
// current when made and for every call. Each frame is drawn into an
// offscreen picture (render scale times the drawable), then copied to the
// window; screenshots read that picture. Where the drawable is the window's
// own (SetDrawsToWindow), frames at scale 1 go straight to the window.
// Programs come from
// data/shaders/<shader name>.glsl through the resource store, with
// "#include" of other files there; a shader that cannot be loaded or built
// is logged once and drawn with a plain fallback.
class GlRenderDevice : public RenderDevice
{
public:
    GlRenderDevice();
    ~GlRenderDevice() override;
    GlRenderDevice(const GlRenderDevice&) = delete;
    GlRenderDevice& operator=(const GlRenderDevice&) = delete;

    // False when the context lacks what the backend needs (logged).
    bool Ready() const { return ready; }

    const char* Name() const override { return "OpenGL"; }
    void SetRenderScale(int scale) override;
    void SetUploadBudget(double seconds) override;
    void SetDrawsToWindow(bool on) override;
    void SetKeepsPicture(bool on) override;
    void SetSoleDevice(bool sole) override;
    bool HoldsMesh(const Mesh& mesh) const override;
    // Whether the lower-resolution picture of the scene is held (it goes
    // after IDLE_SCENE_TARGET_FRAMES frames without a view drawn to it).
    bool HoldsSceneTarget() const;
    static constexpr int IDLE_SCENE_TARGET_FRAMES = 30;
    // Waits until the GPU has done everything asked of it.
    void Finish();
    // Unseen pictures that ready what frames draw besides the scene's own
    // programs (the picture drawn to, the interface program, the stretched
    // lower-resolution scene, the vignette), so that neither the first frame
    // shown nor a switch of quality level builds them; again when frames go
    // to the window from then on.
    void ReadyFramePasses();
    void BeginFrame(int width, int height) override;
    void RenderShadowMap(const Mat4& lightViewProjection, int resolution,
                         const ShadowCasters& casters) override;
    void BeginView(const ViewState& view) override;
    bool SupportsWarmUp() const override { return ready; }
    void BeginWarmUp(const ViewState& view) override;
    void Draw(const DrawItem& item) override;
    void DrawVignette(const VignetteState& vignette) override;
    void DrawOverlay(const std::vector<OverlayQuad>& quads) override;
    void EndFrame() override;
    bool ReadPixels(std::vector<uint8_t>& rgba, int& width, int& height) override;
    void Release(const std::vector<uint64_t>& ids) override;
    void Prepare(Texture& texture) override;

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
    bool ready = false;
};

} // namespace qg
