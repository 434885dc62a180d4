/*
 * Records a frame's calls in lists and counts instead of drawing. BeginFrame empties them, and
 * BeginView and BeginWarmUp set the flag by which Draw picks its list. The key, matrix and
 * resolution of the last shadow map outlast the frame, because RenderShadowMap compares the next
 * request with them to tell which still casters would be drawn again.
 */
#include "engine/render/backend/null_render_device.h"

#include "engine/render/resources/mesh.h"

#include <algorithm>

namespace qg
{

void NullRenderDevice::BeginFrame(int w, int h)
{
    width = w;
    height = h;
    stats = {};
    viewCount = 0;
    items.clear();
    warmUpItems.clear();
    warmUpVertexLit.clear();
    warmUpShadowed.clear();
    warming = false;
    vignettes.clear();
    overlay.clear();
}

void NullRenderDevice::RenderShadowMap(const Mat4& lightViewProjection, int resolution,
                                       const ShadowCasters& casters)
{
    auto countOne = [&](const DrawItem& item)
    {
        ++stats.shadowCasters;
        if (item.mesh)
        {
            const size_t indices = item.IndicesDrawn(item.mesh->IndexCount());
            stats.shadowTriangles += int(indices / 3);
            // Runs cannot reach more vertices than they have indices: 96 indices of a mesh of 1000
            // vertices count as 96.
            stats.shadowVertices += int(item.runs.empty() ? item.mesh->VertexCount()
                                                          : std::min(item.mesh->VertexCount(), indices));
        }
    };
    auto count = [&](const std::vector<DrawItem>& list)
    {
        for (const DrawItem& item : list)
            countOne(item);
    };
    // Still casters count as drawn where a GPU map would not hold them; a
    // map it shifts draws those reaching out of the box it held.
    const bool shifted = casters.shift != glm::ivec2(0) && casters.shiftedFrom == heldKey;
    if (casters.stillKey == 0 || resolution != shadowResolution)
        count(casters.still);
    else if (casters.stillKey != heldKey && shifted)
        for (const DrawItem& item : casters.uncovered ? *casters.uncovered : casters.still)
        {
            // shadowMatrix is still the earlier map's here, so it must not be replaced before this
            // loop. A box from 0.8 to 1.2 in its clip x reaches out and counts; one from 0.2 to
            // 0.6 was wholly in that map and does not.
            const Bounds b = item.bounds.Transformed(shadowMatrix);
            if (b.min.x < -1.0f || b.min.y < -1.0f || b.max.x > 1.0f || b.max.y > 1.0f)
                countOne(item);
        }
    else if (casters.stillKey != heldKey)
        count(casters.still);
    // Replaced only after the comparisons above, which need the earlier map's key.
    heldKey = casters.stillKey;
    count(casters.moving);
    shadowMatrix = lightViewProjection;
    shadowResolution = resolution;
}

void NullRenderDevice::BeginView(const ViewState& view)
{
    // Views are kept between frames: copying into one reuses its light list.
    if (viewCount < views.size())
        views[viewCount] = view;
    else
        views.push_back(view);
    ++viewCount;
    ++stats.views;
    warming = false;
}

void NullRenderDevice::BeginWarmUp(const ViewState& view)
{
    warmUpView = view;
    ++stats.warmUps;
    warming = true;
}

void NullRenderDevice::Draw(const DrawItem& item)
{
    (warming ? warmUpItems : items).push_back(item);
    if (warming)
    {
        // Kept in step with warmUpItems: entry i of both flag lists belongs to item i.
        warmUpVertexLit.push_back(warmUpView.vertexLighting);
        warmUpShadowed.push_back(warmUpView.shadows);
    }
    ++stats.drawCalls;
    if (item.mesh)
    {
        stats.triangles += int(item.IndicesDrawn(item.mesh->IndexCount()) / 3);
        stats.vertices += int(item.mesh->VertexCount());
    }
}

void NullRenderDevice::DrawVignette(const VignetteState& vignette)
{
    vignettes.push_back(vignette);
    ++stats.vignettes;
}

void NullRenderDevice::DrawOverlay(const std::vector<OverlayQuad>& quads)
{
    overlay = quads;
    stats.overlayQuads += int(quads.size());
}

void NullRenderDevice::EndFrame()
{
    ++frames;
}

} // namespace qg
