#pragma once

#include "engine/render/backend/render_device.h"

#include <span>

namespace qg
{

// Draws nothing and never touches GL; counts what it was asked to draw and
// keeps the last frame's items, for headless runs and tests.
class NullRenderDevice : public RenderDevice
{
public:
    const char* Name() const override { return "null"; }
    void SetRenderScale(int) override {}
    void BeginFrame(int width, int height) override;
    void RenderShadowMap(const Mat4& lightViewProjection, int resolution,
                         const ShadowCasters& casters) override;
    void BeginView(const ViewState& view) override;
    bool SupportsWarmUp() const override { return warmsUp; }
    void BeginWarmUp(const ViewState& view) override;
    void Draw(const DrawItem& item) override;
    void DrawVignette(const VignetteState& vignette) override;
    void DrawOverlay(const std::vector<OverlayQuad>& quads) override;
    void EndFrame() override;
    bool ReadPixels(std::vector<uint8_t>&, int&, int&) override { return false; }
    void Release(const std::vector<uint64_t>&) override {}

    int FrameCount() const { return frames; }
    int Width() const { return width; }
    int Height() const { return height; }
    std::span<const ViewState> Views() const { return {views.data(), viewCount}; }
    const std::vector<DrawItem>& Items() const { return items; }
    // Draws after BeginWarmUp this frame, apart from Items; only recorded
    // once SetSupportsWarmUp(true), as a GPU backend would.
    const std::vector<DrawItem>& WarmUpItems() const { return warmUpItems; }
    // Whether each of those was drawn lit per vertex, and in a view with the
    // shadow map.
    const std::vector<bool>& WarmUpVertexLit() const { return warmUpVertexLit; }
    const std::vector<bool>& WarmUpShadowed() const { return warmUpShadowed; }
    void SetSupportsWarmUp(bool on) { warmsUp = on; }
    const ViewState& LastWarmUpView() const { return warmUpView; }
    // The last shadow map asked for: world to its clip space, texels a side.
    const Mat4& ShadowMatrix() const { return shadowMatrix; }
    int ShadowResolution() const { return shadowResolution; }
    const std::vector<VignetteState>& Vignettes() const { return vignettes; }
    const std::vector<OverlayQuad>& Overlay() const { return overlay; }

private:
    int frames = 0;
    int width = 0;
    int height = 0;
    std::vector<ViewState> views;
    size_t viewCount = 0;
    std::vector<DrawItem> items;
    std::vector<DrawItem> warmUpItems;
    std::vector<bool> warmUpVertexLit;
    std::vector<bool> warmUpShadowed;
    bool warmsUp = false;
    ViewState warmUpView;
    Mat4 shadowMatrix{1.0f};
    int shadowResolution = 0;
    uint64_t heldKey = 0; // of the still casters a GPU map would hold
    bool warming = false;
    std::vector<VignetteState> vignettes;
    std::vector<OverlayQuad> overlay;
};

} // namespace qg
