#pragma once

#include "engine/core/handle.h"
#include "engine/render/backend/mesh_sections.h"
#include "engine/render/backend/render_device.h"
#include "engine/render/backend/screen_coverage.h"
#include "engine/render/backend/shadow_box.h"
#include "engine/render/backend/work_costs.h"
#include "engine/render/components/static_batcher.h"
#include "engine/render/gpu/shader.h"
#include "engine/render/resources/mesh.h"

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace qg
{

class Camera;
class Light;
class Material;
class Renderer;
class Texture;
struct Frustum;
struct QualityLevel;
class World;

// Draws a world through a RenderDevice: every enabled camera in order of
// depth, each with the lights, ambient light and fog of the scene, its
// visible renderers (static ones merged by StaticBatcher), particle
// billboards, weapon trails and its vignette; then the screen overlay.
class SceneRenderer
{
public:
    explicit SceneRenderer(std::unique_ptr<RenderDevice> device);
    // The OpenGL backend when a window's context is current (the null one if
    // it cannot start, logged), else the null backend, which draws only the
    // screen overlay. Registers the renderer's resources and components the
    // first time.
    static std::unique_ptr<SceneRenderer> Create(bool withWindow);
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // Draws world in its render phase from now on (one world at a time).
    void Attach(World& world);
    void Detach();
    // The renderer attached most recently and still attached (developer
    // tools take screenshots through it); null when none.
    static SceneRenderer* Current();

    // Where the drawable size comes from (the window); 1280 x 720 otherwise.
    void SetScreenSizeSource(std::function<void(int& width, int& height)> source);
    // Draws every frame this many times larger (screenshots).
    void SetRenderScale(int scale);

    void RenderFrame(World& world);
    // Sends the textures to the GPU now, between frames, rather than at
    // their first draw (what a scene just loaded will show).
    void Prepare(const std::vector<std::shared_ptr<Texture>>& textures);
    // Off, a frame neither merges statics, skins nor collects the cameras'
    // meshes: only the overlay is drawn (a run with nobody watching).
    void SetDrawsScene(bool on) { drawsScene = on; }
    bool DrawsScene() const { return drawsScene; }

    // Writes the Nth frame drawn (counting from 1) to a PNG file.
    // While the loading screen covers the level, its camera draws nothing;
    // the renderer still readies, a little each frame, what that camera's
    // first frame will need: the shadow map's program and the programs of the
    // materials in view, which a software GPU compiles on their first draw.
    // Programs are readied for every quality level, so that switching levels
    // in play compiles nothing, and for the switches given too: each material
    // drawn with a switch's first shader is readied with its second as well,
    // its textures and all (a software GPU builds a program per texture set-up),
    // as the lowest level, which a drop to it switches to, draws it. Each
    // program starts only where it fits the frame, by what its like took.
    void SetWarmUpCamera(Camera* camera) { warmUpCamera.Reset(camera); }
    void SetWarmUpSwitches(std::vector<ShaderSwitch> switches);
    // Materials the level will draw soon: their programs are readied with
    // the rest, before anything drawn with them is in the scene, as a sun
    // casting shadows would draw them. Kept until they are all ready.
    void WarmUpAhead(std::vector<std::shared_ptr<Material>> materials);

    // A scale above 0 draws that one frame so many times larger (1 to 8).
    void RequestScreenshot(std::string path, int frame, int scale = 0);
    bool ScreenshotWritten() const { return screenshotWritten; }
    // The last frame drawn, as PNG; false (logged) when there is no picture.
    bool SaveScreenshot(const std::string& path);

    struct FrameInfo
    {
        int cameras = 0;
        int renderers = 0;     // dynamic renderers drawn
        int culled = 0;        // dynamic renderers and batches outside every view
        int staticBatches = 0; // batches drawn
        int particleSystems = 0;
        int trails = 0;
    };
    const FrameInfo& LastFrame() const { return frame; }
    int FramesRendered() const { return framesRendered; }
    RenderDevice& Device() { return *device; }
    const StaticBatcher& Batcher() const { return batcher; }
    StaticBatcher& Batcher() { return batcher; }

private:
    void renderCamera(World& world, Camera& camera);
    // Fills the view and the draw lists of a camera, with what lies in its
    // view only when cull is set; returns its sun.
    const Light* collectView(World& world, Camera& camera, bool cull = true);
    // The sun's shadow map around what the camera looks at, about
    // resolution texels a side over the ground in view, from the casters in
    // its box (see ShadowBox).
    void renderShadowMap(Camera& camera, int resolution, int maxResolution);
    // The shadow map's texels a side at a quality level, for the view collected.
    int shadowResolution(const QualityLevel& quality) const;
    // A shadow map from the first opaque caster alone: it readies the program.
    void warmShadowMap(Camera& camera, int resolution, int maxResolution);
    void warmUp(World& world, Camera& camera);
    // The view's resolution scale at a quality's: that one while the scene
    // fills enough of the view for it to pay (see the .cpp), else full.
    float chooseScale(float qualityScale);
    // The shape a quality draws static batch index with: its simpler one
    // where the quality draws every piece's (StaticBatcher::LowDetail).
    const Mesh* batchShape(size_t index, const QualityLevel& quality);
    // Merges what of the world's static renderers the frame has room for.
    void updateBatches(World& world);
    // Since the world's frame began; since orElse for a world not attached.
    double frameSeconds(const World& world, std::chrono::steady_clock::time_point orElse) const;
    Mesh& scratchMesh();

    std::unique_ptr<RenderDevice> device;
    bool drawsScene = true;
    StaticBatcher batcher;
    World* attached = nullptr;
    int systemId = 0;
    std::function<void(int&, int&)> sizeSource;
    FrameInfo frame;
    int framesRendered = 0;
    std::vector<std::unique_ptr<Mesh>> scratch;
    size_t scratchUsed = 0;
    // Lists filled every frame, kept so that a steady frame allocates nothing.
    std::vector<Camera*> cameras;
    std::vector<DrawItem> opaque, transparent, casters;
    // The shadow map's: its box, the static batches in it and the meshes
    // of every batch; the still casters' key, new whenever the box or they
    // change, and what it was given for (their meshes' ids, versions and
    // boxes, by id) with the map's matrix then.
    struct StillMark
    {
        uint64_t mesh = 0, version = 0;
        Bounds bounds;
        bool operator==(const StillMark& o) const { return mesh == o.mesh && version == o.version; }
    };
    bool stillAcross(const Mat4& matrix) const;
    ShadowBox shadowBox;
    std::vector<DrawItem> stillCasters;
    std::vector<IndexRun> stillRuns;                          // their pieces in the map's box
    std::vector<std::pair<uint32_t, uint32_t>> stillItemRuns; // first run and count of each
    // Where the map shifts: the still casters in their pieces out of the box it held.
    std::vector<DrawItem> uncoveredCasters;
    std::vector<IndexRun> uncoveredRuns;
    std::vector<std::pair<uint32_t, uint32_t>> uncoveredItemRuns;
    void collectUncovered(const Frustum& now, const Frustum& before);
    std::vector<const Mesh*> batchMeshes;
    uint64_t stillKey = 0;
    std::vector<StillMark> stillSignature, signature;
    Mat4 stillMatrix{1.0f};
    std::vector<OverlayQuad> overlay;
    DynamicGeometry geometry; // particles and trails are built in it
    ViewState view;
    ScreenCoverage coverage;    // of the view being collected
    MeshSections sections;      // of large meshes and batches, drawn only where in view
    std::vector<IndexRun> runs; // the view's items' runs
    std::vector<std::pair<uint32_t, uint32_t>> itemRuns; // first run and count, by item sequence
    bool scaleChosen = false, reducedPays = true;
    int framesAgainst = 0; // frames in a row that the other scale would have paid in
    std::string screenshotPath;
    int screenshotFrame = -1;
    int screenshotScale = 0;
    int renderScale = 1;
    bool screenshotWritten = false;
    Ref<Camera> warmUpCamera;
    struct WarmProgram
    {
        const Shader* shader;
        bool vertexLit;    // else lit per pixel, with the outline pass
        bool shadowed;     // with the shadow map
        bool reduced;      // drawn at a lower resolution, offscreen
        uint64_t samplers; // the textures' set-up
        bool operator==(const WarmProgram&) const = default;
    };
    std::vector<WarmProgram> warmPrograms;
    std::vector<std::pair<const Shader*, const Shader*>> warmUpSwitches;
    std::vector<std::unique_ptr<Material>> switchedMaterials; // a warm-up's copies
    bool shadowProgramWarm = false;
    std::vector<std::shared_ptr<Material>> aheadMaterials;
    Mesh aheadMesh{"WarmUpAhead"}; // what they are drawn on: a triangle
    WorkCosts warmCosts{0.016};    // by shader; the shadow map's under none
    double mergeRate = 0.0;        // static vertices merged a second, as last measured
};

} // namespace qg
