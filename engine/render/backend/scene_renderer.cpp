#include "engine/render/backend/scene_renderer.h"

#include "engine/assets/component_registry.h"
#include "engine/assets/resource_store.h"
#include "engine/core/log.h"
#include "engine/render/backend/frustum.h"
#include "engine/render/backend/gl_render_device.h"
#include "engine/render/backend/null_render_device.h"
#include "engine/render/backend/render_types.h"
#include "engine/render/components/camera.h"
#include "engine/render/components/light.h"
#include "engine/render/components/particle_system.h"
#include "engine/render/components/renderer.h"
#include "engine/render/components/vignette_effect.h"
#include "engine/render/components/weapon_trail.h"
#include "engine/render/gpu/gpu_resource.h"
#include "engine/render/gpu/quality_settings.h"
#include "engine/render/gpu/render_settings.h"
#include "engine/render/gpu/screenshot.h"
#include "engine/render/gpu/shader.h"
#include "engine/render/gpu/texture.h"
#include "engine/render/resources/material.h"
#include "engine/render/resources/mesh.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace qg
{

namespace
{

bool inWorld(const Component* c, const World& world)
{
    return c->GetGameObject() && c->GetGameObject()->GetWorld() == &world && c->IsActiveAndEnabled();
}

bool layerVisible(uint32_t mask, int layer)
{
    return (mask >> (layer & 31)) & 1u;
}

SceneRenderer* current = nullptr;

// Points each item at its first run and count in runs, once runs has
// stopped growing.
void pointAtRuns(std::vector<DrawItem>& items, const std::vector<IndexRun>& runs,
                 const std::vector<std::pair<uint32_t, uint32_t>>& ofItems)
{
    for (size_t i = 0; i < items.size(); ++i)
        items[i].runs = std::span<const IndexRun>(runs).subspan(ofItems[i].first, ofItems[i].second);
}

// Depth of the bands opaque draws lit per vertex are sorted in, near to far
// (world units).
constexpr float DEPTH_BAND = 12.0f;
// A quality's lower resolution pays only where the scene fills most of the
// view: drawing into a picture of its own and stretching it costs a software
// GPU a fixed few milliseconds, about what a view of mostly clear colour
// costs drawn whole. The choice holds until the other one has been right for
// a second.
constexpr float MIN_REDUCED_COVERAGE = 0.5f;
constexpr int FRAMES_TO_RECHOOSE = 30;
// Seconds of GPU uploads a frame of the game may spend.
constexpr double UPLOAD_BUDGET_SECONDS = 0.006;

float luminance(const Color& c)
{
    return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
}

float boxDistance(const Bounds& b, const Vec3& p)
{
    Vec3 q = glm::clamp(p, b.min, b.max);
    return glm::length(q - p);
}

// Up to the quality's light count, the brightest point lights that reach
// the box.
void pickPointLights(DrawItem& item, const Bounds& bounds, const std::vector<PointLightState>& lights,
                     int budget)
{
    std::array<std::pair<float, int>, 16> found{};
    int n = 0;
    for (size_t i = 0; i < lights.size() && n < int(found.size()); ++i)
    {
        float d = boxDistance(bounds, lights[i].position);
        if (d >= lights[i].range)
            continue;
        float reach = 1.0f - d / lights[i].range;
        found[size_t(n++)] = {luminance(lights[i].color) * reach * reach, int(i)};
    }
    std::sort(found.begin(), found.begin() + n, [](auto& a, auto& b) { return a.first > b.first; });
    int keep = std::min({n, budget, DrawItem::MaxPointLights});
    for (int i = 0; i < keep; ++i)
        item.pointLights[i] = found[size_t(i)].second;
}

// What a software GPU builds a program for besides the shader: each
// texture's filter, wrap and whether its sides are powers of two.
uint64_t samplerSetUp(const Shader& shader, const Material& material)
{
    uint64_t bits = 0;
    int shift = 0;
    for (const ShaderProperty& prop : shader.properties)
    {
        if (prop.type != ShaderPropertyType::Texture || shift > 58)
            continue;
        if (const Texture* t = material.GetTexture(prop.name).get())
        {
            auto pot = [](int n) { return n > 0 && (n & (n - 1)) == 0; };
            bits |= uint64_t(1 | (t->Filter() == TextureFilter::Point ? 2 : 0) |
                             (t->Wrap() == TextureWrap::Repeat ? 4 : 0) | (pot(t->Width()) ? 8 : 0) |
                             (pot(t->Height()) ? 16 : 0))
                    << shift;
        }
        shift += 5;
    }
    return bits;
}

} // namespace

SceneRenderer::SceneRenderer(std::unique_ptr<RenderDevice> d) : device(std::move(d)) {}

std::unique_ptr<SceneRenderer> SceneRenderer::Create(bool withWindow)
{
    ResourceStore& store = ResourceStore::Instance();
    if (!store.HasLoader<Texture>())
    {
        RegisterRenderResources(store);
        RegisterRenderComponents(ComponentRegistry::Instance());
    }
    if (withWindow)
    {
        auto gl = std::make_unique<GlRenderDevice>();
        if (gl->Ready())
        {
            // A level's first pictures send many new meshes and programs:
            // spread over frames, none of them runs long.
            gl->SetUploadBudget(UPLOAD_BUDGET_SECONDS);
            gl->ReadyFramePasses();
            return std::make_unique<SceneRenderer>(std::move(gl));
        }
        LogError("Drawing nothing: the OpenGL renderer cannot start");
    }
    auto renderer = std::make_unique<SceneRenderer>(std::make_unique<NullRenderDevice>());
    renderer->SetDrawsScene(false);
    return renderer;
}

SceneRenderer::~SceneRenderer()
{
    Detach();
}

void SceneRenderer::Attach(World& world)
{
    Detach();
    attached = &world;
    systemId = world.AddSystem(FramePhase::Render, [this] { RenderFrame(*attached); });
    current = this;
}

void SceneRenderer::Detach()
{
    if (attached)
        attached->RemoveSystem(systemId);
    attached = nullptr;
    if (current == this)
        current = nullptr;
}

SceneRenderer* SceneRenderer::Current()
{
    return current;
}

void SceneRenderer::SetScreenSizeSource(std::function<void(int&, int&)> source)
{
    sizeSource = std::move(source);
}

void SceneRenderer::SetRenderScale(int scale)
{
    renderScale = std::clamp(scale, 1, 8);
    device->SetRenderScale(renderScale);
}

void SceneRenderer::RequestScreenshot(std::string path, int frameNumber, int scale)
{
    screenshotPath = std::move(path);
    screenshotFrame = std::max(1, frameNumber);
    screenshotScale = scale > 0 ? std::clamp(scale, 1, 8) : 0;
    screenshotWritten = false;
}

Mesh& SceneRenderer::scratchMesh()
{
    if (scratchUsed == scratch.size())
        scratch.push_back(std::make_unique<Mesh>("Dynamic"));
    return *scratch[scratchUsed++];
}

void SceneRenderer::RenderFrame(World& world)
{
    const std::vector<uint64_t> released = GpuResource::DrainReleased();
    sections.Forget(released);
    device->Release(released);
    int width = 1280, height = 720;
    if (sizeSource)
        sizeSource(width, height);
    Camera::SetScreenSize(width, height);
    frame = {};
    scratchUsed = 0;
    const bool shot = screenshotFrame == framesRendered + 1 && !screenshotPath.empty();
    const bool rescaled = shot && screenshotScale > 0 && screenshotScale != renderScale;
    if (rescaled)
        device->SetRenderScale(screenshotScale);
    device->BeginFrame(width, height);
    if (drawsScene)
    {
        updateBatches(world);

        cameras.clear();
        for (Camera* c : Camera::AllCameras())
            if (inWorld(c, world))
                cameras.push_back(c);
        // By depth, in the order they came (a handful: no buffer needed).
        for (size_t i = 1; i < cameras.size(); ++i)
            for (size_t j = i; j > 0 && cameras[j]->depth < cameras[j - 1]->depth; --j)
                std::swap(cameras[j], cameras[j - 1]);
        // The warm-up first: it may draw into the picture's corner, which the
        // frame then clears.
        if (Camera* c = warmUpCamera.Get(); c && !c->Enabled() && device->SupportsWarmUp() &&
                                            c->GetGameObject()->GetWorld() == &world &&
                                            c->GetGameObject()->ActiveInHierarchy())
            warmUp(world, *c);
        for (Camera* c : cameras)
            renderCamera(world, *c);
        frame.cameras = int(cameras.size());
    }
    ScreenOverlay::TakeInto(overlay);
    device->DrawOverlay(overlay);
    overlay.clear();
    device->EndFrame();
    batcher.ReleaseHeld([this](const Mesh& mesh) { return device->HoldsMesh(mesh); });
    ++framesRendered;
    if (shot)
        screenshotWritten = SaveScreenshot(screenshotPath);
    if (rescaled)
        device->SetRenderScale(renderScale);
}

void SceneRenderer::Prepare(const std::vector<std::shared_ptr<Texture>>& textures)
{
    for (const std::shared_ptr<Texture>& texture : textures)
        if (texture)
            device->Prepare(*texture);
}

void SceneRenderer::renderCamera(World& world, Camera& camera)
{
    const Light* sun = collectView(world, camera);
    const QualityLevel& quality = QualitySettings::Current();
    if (quality.shadows && sun && sun->shadows)
        renderShadowMap(camera, shadowResolution(quality), quality.shadowResolution);

    device->BeginView(view);
    for (const DrawItem& item : opaque)
        device->Draw(item);
    for (const DrawItem& item : transparent)
        device->Draw(item);

    if (auto* vignette = camera.GetGameObject()->GetComponent<VignetteEffect>();
        vignette && vignette->Enabled())
        device->DrawVignette({view.viewport, vignette->intensity, vignette->smoothness, vignette->color});
}

void SceneRenderer::renderShadowMap(Camera& camera, int resolution, int maxResolution)
{
    shadowBox.Update({view.projection * view.view, view.cameraPosition, camera.GetTransform()->Forward(),
                      view.directionalDirection, resolution, maxResolution});
    view.shadows = true;
    view.shadowMatrix = shadowBox.Matrix();
    view.shadowRange = shadowBox.Range();
    // Only what lies in the map's box can cast into it: every static batch
    // there, in view or not, in its pieces there, which the map keeps while
    // the box and they stay as they are, and the rest of the casters in view.
    const Frustum box(view.shadowMatrix);
    const QualityLevel& quality = QualitySettings::Current();
    stillCasters.clear();
    stillRuns.clear();
    stillItemRuns.clear();
    batchMeshes.clear();
    signature.clear();
    for (size_t i = 0; i < batcher.Batches().size(); ++i)
    {
        const StaticBatcher::Batch& b = batcher.Batches()[i];
        batchMeshes.push_back(b.mesh.get());
        if (b.lowDetail)
            batchMeshes.push_back(b.lowDetail.get());
        if (!b.castShadows || !layerVisible(camera.cullingMask, b.layer) || !box.Intersects(b.bounds))
            continue;
        const Mesh* mesh = batchShape(i, quality);
        signature.push_back({mesh->Id(), mesh->Version(), b.bounds});
        const auto first = uint32_t(stillRuns.size());
        const std::vector<MeshSection>& pieces = sections.PiecesOf(*mesh);
        const RunsInside in = AppendRunsInside(pieces, box, nullptr, 0.0f, stillRuns);
        if (!pieces.empty() && !in.any)
            continue;
        DrawItem& item = stillCasters.emplace_back();
        item.mesh = mesh;
        item.material = b.material.get();
        item.bounds = b.bounds;
        item.castShadows = true;
        stillItemRuns.emplace_back(first, in.count);
    }
    pointAtRuns(stillCasters, stillRuns, stillItemRuns);
    std::sort(signature.begin(), signature.end(),
              [](const StillMark& a, const StillMark& b) { return a.mesh < b.mesh; });
    uint64_t shiftedFrom = 0;
    if (shadowBox.Moved() || signature != stillSignature)
    {
        if (shadowBox.Shift() != glm::ivec2(0) && stillAcross(view.shadowMatrix))
        {
            shiftedFrom = stillKey;
            collectUncovered(box, Frustum(stillMatrix));
        }
        ++stillKey;
        std::swap(signature, stillSignature);
        stillMatrix = view.shadowMatrix;
    }
    std::sort(batchMeshes.begin(), batchMeshes.end());
    casters.clear();
    for (const DrawItem& item : opaque)
        if (item.castShadows && !std::binary_search(batchMeshes.begin(), batchMeshes.end(), item.mesh) &&
            box.Intersects(item.bounds))
            casters.push_back(item);
    device->RenderShadowMap(view.shadowMatrix, shadowBox.Resolution(),
                            {stillCasters, stillKey, casters, shiftedFrom, shadowBox.Shift(),
                             shiftedFrom ? &uncoveredCasters : nullptr});
}

void SceneRenderer::collectUncovered(const Frustum& now, const Frustum& before)
{
    // Pieces wholly inside the box the map held are there already, moved.
    uncoveredCasters.clear();
    uncoveredRuns.clear();
    uncoveredItemRuns.clear();
    for (const DrawItem& still : stillCasters)
    {
        const auto first = uint32_t(uncoveredRuns.size());
        const std::vector<MeshSection>& pieces = sections.PiecesOf(*still.mesh);
        const RunsInside in = AppendRunsInside(pieces, now, nullptr, 0.0f, uncoveredRuns, &before);
        if (pieces.empty() ? before.Contains(still.bounds) : !in.any)
            continue;
        uncoveredCasters.push_back(still);
        uncoveredItemRuns.emplace_back(first, in.count);
    }
    pointAtRuns(uncoveredCasters, uncoveredRuns, uncoveredItemRuns);
}

bool SceneRenderer::stillAcross(const Mat4& matrix) const
{
    // Where the old and the new box overlap, the same batches as they were:
    // each in one box that reaches into the other is in both, unchanged.
    const Frustum before(stillMatrix), now(matrix);
    auto within = [](const std::vector<StillMark>& marks, const StillMark& mark)
    {
        auto at = std::lower_bound(marks.begin(), marks.end(), mark,
                                   [](const StillMark& a, const StillMark& b) { return a.mesh < b.mesh; });
        return at != marks.end() && *at == mark;
    };
    for (const StillMark& mark : stillSignature)
        if (now.Intersects(mark.bounds) && !within(signature, mark))
            return false;
    for (const StillMark& mark : signature)
        if (before.Intersects(mark.bounds) && !within(stillSignature, mark))
            return false;
    return true;
}

const Mesh* SceneRenderer::batchShape(size_t index, const QualityLevel& quality)
{
    // Where only the terrain's simpler shapes are drawn, a batch holding a
    // piece's own simpler mesh keeps its full shape.
    const bool simpler =
        quality.lowDetailMeshes || (quality.simplerTerrain && !batcher.Batches()[index].simplerMeshes);
    return simpler ? batcher.LowDetail(index) : batcher.Shape(index);
}

int SceneRenderer::shadowResolution(const QualityLevel& quality) const
{
    // About a texel for each pixel of the picture, the map spanning the
    // ground in view; never more than the quality allows.
    constexpr int MIN_SHADOW_RESOLUTION = 256;
    int pixels = int(std::max(view.viewport.z, view.viewport.w) * view.resolutionScale);
    return std::min(quality.shadowResolution, std::max(MIN_SHADOW_RESOLUTION, pixels));
}

void SceneRenderer::warmShadowMap(Camera& camera, int resolution, int maxResolution)
{
    ShadowBox fitted;
    fitted.Update({view.projection * view.view, view.cameraPosition, camera.GetTransform()->Forward(),
                   view.directionalDirection, resolution, maxResolution});
    view.shadows = true;
    view.shadowMatrix = fitted.Matrix();
    view.shadowRange = fitted.Range();
    stillCasters.clear();
    casters.clear();
    auto first =
        std::find_if(opaque.begin(), opaque.end(), [](const DrawItem& item) { return item.castShadows; });
    if (first != opaque.end())
        casters.push_back(*first);
    // The map of the size play draws: a software GPU builds the programs
    // that sample it for whether its sides are powers of two.
    device->RenderShadowMap(view.shadowMatrix, fitted.Resolution(), {stillCasters, 0, casters});
}

void SceneRenderer::updateBatches(World& world)
{
    // Merging goes on while the frame has room for it, at the rate the last
    // merges ran; some each frame however busy, all at once where there is
    // no frame to measure. Behind the loading screen the frame draws no
    // level, so merges may run longer: the level's props are then merged
    // before its first frame, not drawn one by one in it.
    constexpr double FRAME_SHARE_SECONDS = 0.016, LEAST_TO_MEASURE = 1000;
    constexpr size_t LEAST_VERTICES = 2000, LOADING_SCALE = 4;
    const auto start = std::chrono::steady_clock::now();
    const size_t most = batcher.verticesPerUpdate * (warmUpCamera.Get() ? LOADING_SCALE : 1);
    size_t budget = most;
    if (attached == &world && mergeRate <= 0.0)
        budget = batcher.verticesPerUpdate / 4; // until the rate is known
    else if (attached == &world)
    {
        const double left = std::max(0.0, FRAME_SHARE_SECONDS - frameSeconds(world, start));
        budget = std::clamp(size_t(left * mergeRate), LEAST_VERTICES, most);
    }
    if (!batcher.Update(world, budget) || double(batcher.LastMerged()) < LEAST_TO_MEASURE)
        return;
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (seconds > 0.0)
        mergeRate = double(batcher.LastMerged()) / seconds;
}

double SceneRenderer::frameSeconds(const World& world, std::chrono::steady_clock::time_point orElse) const
{
    // Only the world's own frame has a start to measure from.
    const auto start = attached == &world ? world.FrameStart() : orElse;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void SceneRenderer::warmUp(World& world, Camera& camera)
{
    // A program compiles in a few milliseconds to a frame's third on a
    // software GPU: each starts only where what it took last (that
    // shader's, else the longest yet) keeps the frame within its share,
    // leaving the rest to the loading screen's picture. One that never
    // fits goes in a frame with nothing else in it.
    constexpr double FRAME_SHARE_SECONDS = 0.020, IDLE_FRAME_SECONDS = 0.004;
    const auto warmUpStart = std::chrono::steady_clock::now();
    bool drewOne = false;
    auto fits = [&](const void* kind)
    {
        const double now = frameSeconds(world, warmUpStart);
        return now + warmCosts.Expected(kind) <= FRAME_SHARE_SECONDS ||
               (!drewOne && now < IDLE_FRAME_SECONDS);
    };
    auto timed = [&](const void* kind, auto&& draw)
    {
        const auto start = std::chrono::steady_clock::now();
        draw();
        warmCosts.Note(kind, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        drewOne = true;
    };
    if (frameSeconds(world, warmUpStart) >= FRAME_SHARE_SECONDS)
        return; // the next one warms
    // Everything in the level, not only what is in view: the camera may not
    // have reached the hero yet.
    switchedMaterials.clear();       // drawn in the last one
    const FrameInfo counted = frame; // a warm-up shows nothing
    const Light* sun = collectView(world, camera, false);
    frame = counted;
    for (const std::shared_ptr<Material>& material : aheadMaterials)
    {
        DrawItem item;
        item.mesh = &aheadMesh;
        item.material = material.get();
        item.castShadows = item.receiveShadows = true;
        item.bounds = aheadMesh.GetBounds();
        (material->RenderQueueValue() >= RenderQueue::Transparent ? transparent : opaque).push_back(item);
    }
    const bool sunShadows = (sun && sun->shadows) || !aheadMaterials.empty();
    if (!sun)
        view.directionalDirection = Vec3(0.0f, -1.0f, 0.0f); // the shadow map's, ahead of the sun
    const QualityLevel& quality = QualitySettings::Current();
    // The programs of every quality level, so that switching levels in play
    // compiles nothing: the shadow map's, and each material's as each level
    // draws it (lit per pixel with its outline pass or per vertex, with the
    // shadow map or without), the level in use first.
    if (!shadowProgramWarm && sunShadows &&
        std::any_of(opaque.begin(), opaque.end(), [](const DrawItem& item) { return item.castShadows; }))
    {
        if (!fits(nullptr))
            return;
        // Any caster readies the program; the map keeps the size in use.
        timed(nullptr,
              [&]
              {
                  if (quality.shadows)
                      warmShadowMap(camera, shadowResolution(quality), quality.shadowResolution);
                  else
                      warmShadowMap(camera, 1, 1);
              });
        shadowProgramWarm = true;
        return; // a frame's share
    }
    // A software GPU builds a program for each picture format too: the
    // window's, or the offscreen one of the lower resolutions.
    struct Look
    {
        bool vertexLit, shadowed, reduced;
        bool operator==(const Look&) const = default;
    };
    // A level of a lower resolution draws at full resolution too where the
    // scene fills little of the view (chooseScale).
    std::array<Look, 6> looks{};
    size_t lookCount = 0;
    auto lookOf = [&](const QualityLevel& level, bool reduced) {
        return Look{level.vertexLighting, level.shadows && sunShadows, reduced};
    };
    auto addLook = [&](const QualityLevel& level)
    {
        for (bool reduced : {level.resolutionScale < 1.0f, false})
        {
            const Look look = lookOf(level, reduced);
            if (lookCount < looks.size() &&
                std::find(looks.begin(), looks.begin() + lookCount, look) == looks.begin() + lookCount)
                looks[lookCount++] = look;
        }
    };
    addLook(quality);
    for (const QualityLevel& level : QualitySettings::Levels())
        addLook(level);
    // An unlit program is the same in every look drawn to the same picture.
    auto keyFor = [&](const Shader& shader, const DrawItem& item, const Look& look)
    {
        return WarmProgram{&shader, look.vertexLit && shader.lit,
                           look.shadowed && shader.lit && item.receiveShadows, look.reduced,
                           samplerSetUp(shader, *item.material)};
    };
    auto warmed = [&](const WarmProgram& key)
    { return std::find(warmPrograms.begin(), warmPrograms.end(), key) != warmPrograms.end(); };
    auto warm = [&](const DrawItem& item, const Look& look)
    {
        const WarmProgram key = keyFor(item.material->GetShader(), item, look);
        if (warmed(key))
            return true;
        if (!fits(key.shader))
            return false;
        view.outlines = !look.vertexLit;
        view.vertexLighting = key.vertexLit;
        view.shadows = key.shadowed;
        view.resolutionScale = look.reduced ? 0.5f : 1.0f;
        const int deferred = device->Stats().deferredDraws;
        timed(key.shader,
              [&]
              {
                  device->BeginWarmUp(view);
                  device->Draw(item);
              });
        if (device->Stats().deferredDraws != deferred)
            return false; // the frame's uploads are spent: a later one draws it
        warmPrograms.push_back(key);
        return true;
    };
    for (size_t l = 0; l < lookCount; ++l)
        for (const auto* list : {&opaque, &transparent})
            for (const DrawItem& item : *list)
                if (!warm(item, looks[l]))
                    return;
    // Each material as it would be after a switch of its shader, which a
    // drop to the lowest level makes: as that level draws it.
    const QualityLevel& lowestLevel = QualitySettings::Levels().front();
    for (const auto& [from, to] : warmUpSwitches)
        for (const auto* list : {&opaque, &transparent})
            for (const DrawItem& item : *list)
            {
                if (&item.material->GetShader() != from)
                    continue;
                for (bool reduced : {lowestLevel.resolutionScale < 1.0f, false})
                {
                    const Look lowest = lookOf(lowestLevel, reduced);
                    if (warmed(keyFor(*to, item, lowest)))
                        continue;
                    switchedMaterials.push_back(std::make_unique<Material>(*item.material));
                    switchedMaterials.back()->SetShader(*to);
                    DrawItem drawn = item;
                    drawn.material = switchedMaterials.back().get();
                    if (!warm(drawn, lowest))
                        return;
                }
            }
    aheadMaterials.clear(); // all ready
}

void SceneRenderer::WarmUpAhead(std::vector<std::shared_ptr<Material>> materials)
{
    if (!device->SupportsWarmUp())
        return;
    if (aheadMesh.VertexCount() == 0)
    {
        aheadMesh.SetVertices({Vec3(0.0f), Vec3(1.0f, 0.0f, 0.0f), Vec3(0.0f, 0.0f, 1.0f)});
        aheadMesh.SetNormals({Vec3(0.0f, 1.0f, 0.0f), Vec3(0.0f, 1.0f, 0.0f), Vec3(0.0f, 1.0f, 0.0f)});
        aheadMesh.SetTriangles({0, 2, 1});
    }
    for (std::shared_ptr<Material>& material : materials)
        if (material)
            aheadMaterials.push_back(std::move(material));
}

void SceneRenderer::SetWarmUpSwitches(std::vector<ShaderSwitch> switches)
{
    warmUpSwitches.clear();
    for (const ShaderSwitch& s : switches)
    {
        const Shader* from = Shader::Find(s.from);
        const Shader* to = Shader::Find(s.to);
        if (from && to)
            warmUpSwitches.emplace_back(from, to);
        else
            LogWarning("No shader " + (from ? s.to : s.from) + " to ready a switch with");
    }
}

const Light* SceneRenderer::collectView(World& world, Camera& camera, bool cull)
{
    const RenderSettings& settings = RenderSettings::Current();
    const QualityLevel& quality = QualitySettings::Current();

    view.pointLights.clear();
    view.resolutionScale = quality.resolutionScale;
    view.outlines = quality.outlines;
    view.vertexLighting = quality.vertexLighting;
    view.hasDirectional = false;
    view.shadows = false;
    view.view = camera.ViewMatrix();
    view.projection = camera.ProjectionMatrix();
    view.cameraPosition = camera.GetTransform()->Position();
    float sw = float(Camera::ScreenWidth()), sh = float(Camera::ScreenHeight());
    view.viewport = {camera.rect.x * sw, camera.rect.y * sh, camera.PixelWidth(), camera.PixelHeight()};
    view.clear = camera.clearFlags;
    view.clearColor = camera.backgroundColor;
    view.ambient = settings.ambientLight;
    view.fog = settings.fog;
    view.fogColor = settings.fogColor;
    view.fogStart = settings.fogStartDistance;
    view.fogEnd = settings.fogEndDistance;

    const Light* sun = nullptr;
    for (Light* l : Light::AllLights())
    {
        if (!inWorld(l, world))
            continue;
        if (l->type == LightType::Directional)
        {
            if (!sun || l->intensity * luminance(l->color) > sun->intensity * luminance(sun->color))
                sun = l;
        }
        else if (view.pointLights.size() < 16)
            view.pointLights.push_back(
                {l->GetTransform()->Position(), l->color * l->intensity, std::max(0.01f, l->range)});
    }
    if (sun)
    {
        view.hasDirectional = true;
        view.directionalDirection = sun->GetTransform()->Forward();
        view.directionalColor = sun->color * sun->intensity;
    }

    const Mat4 viewProjection = view.projection * view.view;
    Frustum frustum(viewProjection);
    static const std::vector<MeshSection> noSections;
    opaque.clear();
    transparent.clear();
    coverage.Clear();
    // Only a quality of a lower resolution asks how much the scene fills.
    const bool countsCoverage = cull && quality.resolutionScale < 1.0f;
    runs.clear();
    itemRuns.clear();
    auto add = [&](const Mesh* mesh, const Material* material, const Mat4& model, const Bounds& bounds,
                   bool cast, bool receive, std::pair<uint32_t, uint32_t> ofRuns = {}) -> DrawItem&
    {
        DrawItem item;
        item.mesh = mesh;
        item.material = material;
        item.model = model;
        item.castShadows = cast;
        item.receiveShadows = receive;
        item.bounds = bounds;
        item.distance = glm::length(bounds.Center() - view.cameraPosition);
        item.sequence = uint32_t(itemRuns.size());
        itemRuns.push_back(ofRuns);
        if (countsCoverage)
            coverage.Add(bounds, viewProjection);
        if (material->GetShader().lit)
            pickPointLights(item, bounds, view.pointLights, quality.pixelLightCount);
        auto& list = material->RenderQueueValue() >= RenderQueue::Transparent ? transparent : opaque;
        list.push_back(item);
        return list.back();
    };
    // Of a mesh cut in sections, only the runs in view are drawn, joined
    // across short gaps (sending those costs less than another run), as the
    // whole would be drawn (lights, distance, order): the picture is the
    // same. An outline's shell reaches past the sections by its width.
    // Nothing is drawn where no section is in view (false).
    auto addInView = [&](const std::vector<MeshSection>& parts, const Mesh* mesh, const Material* material,
                         const Mat4& model, bool identity, const Bounds& bounds, bool cast, bool receive)
    {
        if (parts.empty())
        {
            add(mesh, material, model, bounds, cast, receive);
            return true;
        }
        const glm::mat3 turn(model);
        const float scale = std::max({glm::length(turn[0]), glm::length(turn[1]), glm::length(turn[2])});
        const float margin =
            material->GetShader().outlinePass ? std::abs(material->GetFloat("_Outline")) * scale : 0.0f;
        const auto first = uint32_t(runs.size());
        const RunsInside in = AppendRunsInside(parts, frustum, identity ? nullptr : &model, margin, runs);
        if (!in.any)
            return false;
        add(mesh, material, model, bounds, cast, receive, {first, in.count});
        return true;
    };

    for (size_t i = 0; i < batcher.Batches().size(); ++i)
    {
        const StaticBatcher::Batch& b = batcher.Batches()[i];
        if (!layerVisible(camera.cullingMask, b.layer))
            continue;
        if (cull && !frustum.Intersects(b.bounds))
        {
            ++frame.culled;
            continue;
        }
        // The shadow map draws batches whole, on its own: in view, a batch
        // is drawn in its pieces in view.
        const Mesh* mesh = batchShape(i, quality);
        if (addInView(cull ? sections.PiecesOf(*mesh) : noSections, mesh, b.material.get(), Mat4(1.0f), true,
                      b.bounds, b.castShadows, b.receiveShadows))
            ++frame.staticBatches;
        else
            ++frame.culled;
    }
    for (Renderer* r : Renderer::Active())
    {
        // Statics are drawn in their batches, once they have joined them.
        if ((r->IsStatic() && (!batcher.Pending() || batcher.Covers(r))) || !inWorld(r, world) ||
            !r->IsDrawable() || !layerVisible(camera.cullingMask, r->GetGameObject()->Layer()))
            continue;
        Bounds bounds = r->WorldBounds();
        if (cull && !frustum.Intersects(bounds))
        {
            ++frame.culled;
            continue;
        }
        const Mesh* mesh = r->DrawMesh();
        if (quality.lowDetailMeshes && mesh && mesh->LowDetail())
            mesh = mesh->LowDetail().get();
        // Casters are drawn whole: the shadow map needs what lies outside
        // the view too.
        const bool cast = r->CastShadows();
        if (addInView(cull && !cast && mesh ? sections.Of(*mesh) : noSections, mesh,
                      r->SharedMaterial().get(), r->DrawMatrix(), false, bounds, cast, r->ReceiveShadows()))
            ++frame.renderers;
        else
            ++frame.culled;
    }

    // Billboards face the camera: its right and up span each particle.
    Vec3 right = camera.GetTransform()->Right(), up = camera.GetTransform()->Up();
    for (ParticleSystem* ps : ParticleSystem::AllSystems())
    {
        if (!inWorld(ps, world) || ps->ParticleCount() == 0 ||
            !layerVisible(camera.cullingMask, ps->GetGameObject()->Layer()))
            continue;
        Mesh& mesh = scratchMesh();
        geometry.Clear();
        Bounds bounds{ps->Particles()[0].position, ps->Particles()[0].position};
        for (const Particle& p : ps->Particles())
        {
            Color c = p.color;
            if (ps->fadeOut)
                c.a *= 1.0f - Clamp01(p.age / p.lifetime);
            geometry.AddQuad(p.position, right * (p.size * 0.5f), up * (p.size * 0.5f), c);
            bounds.Encapsulate(Bounds{p.position - Vec3(p.size), p.position + Vec3(p.size)});
        }
        mesh.Assign(geometry);
        if (cull && !frustum.Intersects(bounds))
            continue;
        add(&mesh, ps->DrawMaterial().get(), Mat4(1.0f), bounds, false, false);
        ++frame.particleSystems;
    }
    for (WeaponTrail* trail : WeaponTrail::AllTrails())
    {
        if (!inWorld(trail, world) || !layerVisible(camera.cullingMask, trail->GetGameObject()->Layer()))
            continue;
        Mesh& mesh = scratchMesh();
        if (!trail->BuildMesh(mesh, geometry))
        {
            --scratchUsed;
            continue;
        }
        add(&mesh, trail->DrawMaterial().get(), Mat4(1.0f), mesh.GetBounds(), false, false);
        ++frame.trails;
    }

    // Opaque: near to far, so that the depth test spares the shading of
    // what lies behind. Lit per pixel, a hidden pixel costs a software GPU
    // more than a change of program: by distance alone (bands shaded 5-20%
    // more pixels). Lit per vertex, the changes cost more: in bands, by
    // shader and material within each.
    const float band = quality.vertexLighting ? DEPTH_BAND : 0.0f;
    auto depthKey = [band](const DrawItem& item)
    { return band > 0.0f ? std::floor(item.distance / band) : item.distance; };
    std::sort(opaque.begin(), opaque.end(),
              [&depthKey](const DrawItem& a, const DrawItem& b)
              {
                  int qa = a.material->RenderQueueValue(), qb = b.material->RenderQueueValue();
                  if (qa != qb)
                      return qa < qb;
                  const float da = depthKey(a), db = depthKey(b);
                  if (da != db)
                      return da < db;
                  const Shader* sa = &a.material->GetShader();
                  const Shader* sb = &b.material->GetShader();
                  if (sa != sb)
                      return sa < sb;
                  if (a.material != b.material)
                      return a.material < b.material;
                  if (a.distance != b.distance)
                      return a.distance < b.distance;
                  return a.sequence < b.sequence;
              });
    std::sort(transparent.begin(), transparent.end(),
              [](const DrawItem& a, const DrawItem& b)
              {
                  int qa = a.material->RenderQueueValue(), qb = b.material->RenderQueueValue();
                  if (qa != qb)
                      return qa < qb;
                  if (a.distance != b.distance)
                      return a.distance > b.distance;
                  return a.sequence < b.sequence;
              });

    // The runs stopped growing: the items can point at theirs.
    for (auto* list : {&opaque, &transparent})
        for (DrawItem& item : *list)
            if (const auto [first, count] = itemRuns[item.sequence]; count > 0)
                item.runs = std::span<const IndexRun>(runs).subspan(first, count);

    if (cull)
        view.resolutionScale = chooseScale(quality.resolutionScale);
    return sun;
}

float SceneRenderer::chooseScale(float qualityScale)
{
    if (qualityScale >= 1.0f)
        return 1.0f;
    const bool pays = coverage.Fraction() >= MIN_REDUCED_COVERAGE;
    if (!scaleChosen || pays == reducedPays)
    {
        scaleChosen = true;
        reducedPays = pays;
        framesAgainst = 0;
    }
    else if (++framesAgainst >= FRAMES_TO_RECHOOSE)
    {
        reducedPays = pays;
        framesAgainst = 0;
    }
    return reducedPays ? qualityScale : 1.0f;
}

bool SceneRenderer::SaveScreenshot(const std::string& path)
{
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    if (!device->ReadPixels(rgba, w, h))
    {
        LogError("Cannot take a screenshot with the " + std::string(device->Name()) + " renderer");
        return false;
    }
    return WritePng(path, rgba, w, h);
}

} // namespace qg
