#pragma once

#include "engine/assets/bounds_provider.h"
#include "engine/core/color.h"
#include "engine/core/maths.h"
#include "engine/render/components/camera.h"
#include "engine/render/components/screen_overlay.h"

#include <cstdint>
#include <glm/vec2.hpp>
#include <memory>
#include <span>
#include <vector>

namespace qg
{

class Material;
class Mesh;
class Texture;

struct PointLightState
{
    Vec3 position{0.0f};
    Color color; // times intensity
    float range = 10.0f;
};

// What one camera's pass needs besides the objects.
struct ViewState
{
    Mat4 view{1.0f};
    Mat4 projection{1.0f};
    Vec3 cameraPosition{0.0f};
    Vec4 viewport{0, 0, 1, 1}; // pixels: x, y, width, height
    CameraClear clear = CameraClear::SolidColor;
    Color clearColor = Color::Black();
    Color ambient = Color::Black();
    bool hasDirectional = false;
    Vec3 directionalDirection{0.0f, -1.0f, 0.0f}; // the way the light travels
    Color directionalColor = Color::Black();      // times intensity
    std::vector<PointLightState> pointLights;
    bool fog = false;
    Color fogColor;
    float fogStart = 0.0f;
    float fogEnd = 1.0f;
    float resolutionScale = 1.0f; // of the 3D picture against the screen's, the quality's
    bool shadows = false;         // a shadow map was drawn for this view
    bool outlines = true;         // outlined models draw their outline pass
    bool vertexLighting = false;  // lit models are lit per vertex
    Mat4 shadowMatrix{1.0f};      // world to shadow map clip space
    // The part of the map receivers are shadowed over, in its texture
    // coordinates: min x, y, max x, y.
    Vec4 shadowRange{0.0f, 0.0f, 1.0f, 1.0f};
};

// One mesh drawn with one material.
// A run of a mesh's indices, drawn on its own.
struct IndexRun
{
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
};

struct DrawItem
{
    static constexpr int MaxPointLights = 4;
    const Mesh* mesh = nullptr;
    const Material* material = nullptr;
    Mat4 model{1.0f};
    bool castShadows = false;
    bool receiveShadows = false;
    // Indices into ViewState::pointLights, -1 for none.
    int pointLights[MaxPointLights] = {-1, -1, -1, -1};
    Bounds bounds;         // in the world
    float distance = 0.0f; // from the camera, for sorting
    uint32_t sequence = 0; // order found in, to keep sorts stable
    // Only these runs of the mesh's indices, in this order, when any; they
    // live until the next frame is collected.
    std::span<const IndexRun> runs;
    // The indices the runs draw, of a mesh of meshIndices.
    size_t IndicesDrawn(size_t meshIndices) const
    {
        if (runs.empty())
            return meshIndices;
        size_t n = 0;
        for (const IndexRun& run : runs)
            n += run.indexCount;
        return n;
    }
};

// What a shadow map is drawn from: casters that stay put, drawn only where
// stillKey differs from the key of those the map holds from an earlier call
// (0 is never held), and moving ones, drawn at every call. Where the map
// holds shiftedFrom, the still casters of stillKey are those depths moved
// back by shift texels (the box moved by it), but for the strips that
// uncovers.
struct ShadowCasters
{
    const std::vector<DrawItem>& still;
    uint64_t stillKey = 0;
    const std::vector<DrawItem>& moving;
    uint64_t shiftedFrom = 0;
    glm::ivec2 shift{0};
    // Where the map is shifted: the still casters in their pieces that reach
    // out of the box it held, to draw over what the shift uncovers.
    const std::vector<DrawItem>* uncovered = nullptr;
};

struct VignetteState
{
    Vec4 viewport{0, 0, 1, 1};
    float intensity = 0.45f;
    float smoothness = 0.45f;
    Color color = Color::Black();
};

struct RenderStats
{
    int drawCalls = 0;
    int triangles = 0; // of the views' draws, an outline pass not counted again
    int vertices = 0;  // of the views' draws, each pass's
    int meshUploads = 0;
    int textureUploads = 0;
    int views = 0;
    int overlayQuads = 0;
    int vignettes = 0;
    int shadowCasters = 0;
    int shadowTriangles = 0;
    int shadowVertices = 0;
    int deferredDraws = 0; // left for a later frame: their uploads would pass the budget
    int warmUps = 0;       // hidden passes that ready programs for a later view
    // State changes of the views and the overlay: programs made current,
    // material textures bound and uniforms set (a call each, an array one).
    int programChanges = 0;
    int textureBinds = 0;
    int uniformsSet = 0;
};

// The drawing backend behind the scene renderer. Everything comes in through
// these calls in this order each frame: BeginFrame, then per camera
// [RenderShadowMap] BeginView Draw... [DrawVignette], then DrawOverlay and
// EndFrame.
class RenderDevice
{
public:
    virtual ~RenderDevice() = default;

    virtual const char* Name() const = 0;
    // Pictures are drawn scale times larger than the drawable in both
    // directions (screenshots); 1 by default.
    virtual void SetRenderScale(int scale) = 0;
    // Seconds a frame may spend sending new meshes, textures and programs to
    // the GPU; draws that need more wait for a later frame (0: no limit).
    virtual void SetUploadBudget(double) {}
    // The size given to BeginFrame is that of the window whose framebuffer
    // (with a depth buffer) is current: frames may be drawn straight into
    // it, sparing a full-screen copy. Off by default.
    virtual void SetDrawsToWindow(bool) {}
    // While on, every frame is drawn into the offscreen picture, so that
    // reads between frames (a capture) find the last frame whole.
    virtual void SetKeepsPicture(bool) {}
    // The only device the process will ever have: upload-only textures may
    // then let their pixels go once it holds them (see Texture).
    virtual void SetSoleDevice(bool) {}
    // Whether the mesh's geometry, as it is now, is in the device's memory
    // and the device is its process's only one: the mesh may then let its
    // arrays go (see Mesh::ReleaseGeometry).
    virtual bool HoldsMesh(const Mesh&) const { return false; }
    virtual void BeginFrame(int width, int height) = 0;
    virtual void RenderShadowMap(const Mat4& lightViewProjection, int resolution,
                                 const ShadowCasters& casters) = 0;
    virtual void BeginView(const ViewState& view) = 0;
    // Draws after BeginWarmUp go to a small hidden picture: they only ready
    // the programs and uploads a later view of the same scene needs. Worth it
    // only where SupportsWarmUp says so.
    virtual bool SupportsWarmUp() const { return false; }
    virtual void BeginWarmUp(const ViewState&) {}
    virtual void Draw(const DrawItem& item) = 0;
    virtual void DrawVignette(const VignetteState& vignette) = 0;
    virtual void DrawOverlay(const std::vector<OverlayQuad>& quads) = 0;
    virtual void EndFrame() = 0;
    // The last finished frame, RGBA, top row first; false when there is no
    // picture (null backend).
    virtual bool ReadPixels(std::vector<uint8_t>& rgba, int& width, int& height) = 0;
    // GPU copies of destroyed meshes and textures may go.
    virtual void Release(const std::vector<uint64_t>& ids) = 0;
    // Sends a texture to the GPU ahead of its first draw (between frames);
    // worth it where SupportsWarmUp says so.
    virtual void Prepare(Texture&) {}

    const RenderStats& Stats() const { return stats; } // of the frame being drawn or last drawn

protected:
    RenderStats stats;
};

} // namespace qg
