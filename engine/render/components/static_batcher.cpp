#include "engine/render/components/static_batcher.h"

#include "engine/platform/process_memory.h"
#include "engine/render/components/renderer.h"
#include "engine/render/resources/material.h"
#include "engine/scene/game_object.h"

#include <algorithm>
#include <cmath>

namespace qg
{

namespace
{
bool inWorld(const Renderer* r, const World& world)
{
    return r->GetGameObject() && r->GetGameObject()->GetWorld() == &world;
}
} // namespace

bool StaticBatcher::sourcesUnchanged() const
{
    for (const Source& s : sources)
        if (s.renderer->GetMesh().get() != s.mesh || s.mesh->Version() != s.meshVersion)
            return false;
    return true;
}

bool StaticBatcher::upToDate(const World& world) const
{
    return builtWorld == &world && builtVersion == Renderer::StaticVersion();
}

bool StaticBatcher::Covers(const Renderer* renderer) const
{
    return covered.count(renderer) > 0;
}

bool StaticBatcher::Update(const World& world, size_t vertexBudget)
{
    lastMerged = 0;
    onDemandVertices = 0;
    if (!pending && upToDate(world) && sourcesUnchanged())
        return false;
    if (builtWorld == &world && builtRebuildVersion == Renderer::StaticRebuildVersion() && sourcesUnchanged())
    {
        // Only renderers came: they join their batches.
        builtVersion = Renderer::StaticVersion();
        return addNew(world, vertexBudget);
    }
    rebuild(world, vertexBudget);
    return true;
}

void StaticBatcher::rebuild(const World& world, size_t vertexBudget)
{
    batches.clear();
    releasedCount = 0;
    sources.clear();
    index.clear();
    covered.clear();
    builtWorld = &world;
    builtVersion = Renderer::StaticVersion();
    builtRebuildVersion = Renderer::StaticRebuildVersion();
    addNew(world, vertexBudget);
}

bool StaticBatcher::addNew(const World& world, size_t vertexBudget)
{
    size_t before = sources.size();
    size_t merged = 0;
    pending = false;
    for (Renderer* r : Renderer::Active())
    {
        if (!r->IsStatic() || !inWorld(r, world) || !r->IsDrawable() || covered.count(r))
            continue;
        if (!r->GetMesh()->IsConsistent())
            continue;
        if (merged >= vertexBudget)
        {
            pending = true;
            break;
        }
        merged += r->GetMesh()->VertexCount();
        add(*r);
    }
    lastMerged += merged;
    if (sources.size() == before)
        return false;
    for (Batch& b : batches)
        b.bounds = b.mesh->GetBounds();
    return true;
}

void StaticBatcher::add(const Renderer& r)
{
    const Mesh* mesh = r.GetMesh().get();
    sources.push_back({&r, mesh, mesh->Version()});
    covered.insert(&r);
    r.inStaticBatch = true;
    Bounds b = r.WorldBounds();
    Vec3 c = b.Center();
    int cx = int(std::floor(c.x / CellSize)), cz = int(std::floor(c.z / CellSize));
    const std::shared_ptr<const Mesh>& lowDetail = mesh->LowDetail();
    Key key{r.SharedMaterial().get(),
            r.GetGameObject()->Layer(),
            r.CastShadows(),
            r.ReceiveShadows(),
            lowDetail != nullptr,
            cx,
            cz};
    auto [it, added] = index.try_emplace(key, batches.size());
    // A batch whose geometry went cannot grow: the key starts a new one.
    auto went = [](const Batch& b)
    { return b.mesh->GeometryReleased() || (b.lowDetail && b.lowDetail->GeometryReleased()); };
    if (!added && went(batches[it->second]))
    {
        it->second = batches.size();
        added = true;
    }
    if (added)
    {
        Batch batch;
        batch.material = r.SharedMaterial();
        batch.mesh = std::make_unique<Mesh>("StaticBatch");
        if (lowDetail)
            batch.lowDetail = std::make_unique<Mesh>("StaticBatchLowDetail");
        batch.layer = r.GetGameObject()->Layer();
        batch.castShadows = r.CastShadows();
        batch.receiveShadows = r.ReceiveShadows();
        batches.push_back(std::move(batch));
    }
    Batch& batch = batches[it->second];
    const Mat4 matrix = r.DrawMatrix();
    batch.mesh->Append(*mesh, matrix);
    if (lowDetail && batch.lowDetailBuilt)
        batch.lowDetail->Append(*lowDetail, matrix);
    batch.pieces.emplace_back(r.GetMesh(), matrix);
    batch.unchangedCalls = 0;
    batch.trimmed = false;
    ++batch.sourceCount;
}

void StaticBatcher::letGo(Mesh& mesh)
{
    bytesLetGo += mesh.GeometryBytes();
    mesh.ReleaseGeometry();
}

void StaticBatcher::giveBack()
{
    if (bytesLetGo < LetGoPerCall)
        return;
    ReturnFreeMemory();
    bytesLetGo = 0;
}

const Mesh* StaticBatcher::Shape(size_t index)
{
    Batch& b = batches[index];
    b.drawn = true;
    if (!b.dropped)
        return b.mesh.get();
    if (onDemandVertices >= onDemandPerUpdate && b.lowDetailBuilt)
        return b.lowDetail.get(); // a later update merges it
    b.mesh->Clear();
    for (const auto& [mesh, matrix] : b.pieces)
    {
        b.mesh->Append(*mesh, matrix);
        onDemandVertices += mesh->VertexCount();
    }
    b.dropped = false;
    b.unchangedCalls = 0;
    b.trimmed = false;
    if (b.released)
    {
        b.released = false;
        --releasedCount;
    }
    return b.mesh.get();
}

const Mesh* StaticBatcher::LowDetail(size_t index)
{
    Batch& b = batches[index];
    if (!b.lowDetail)
        return Shape(index);
    if (b.lowDetailBuilt)
        return b.lowDetail.get();
    // Merging the simpler shape costs less than the full one again.
    if (onDemandVertices >= onDemandPerUpdate && !b.dropped)
        return Shape(index); // a later update merges it
    for (const auto& [mesh, matrix] : b.pieces)
        if (const std::shared_ptr<const Mesh>& low = mesh->LowDetail())
        {
            b.lowDetail->Append(*low, matrix);
            onDemandVertices += low->VertexCount();
        }
    b.lowDetailBuilt = true;
    if (b.trimmed)
        b.lowDetail->ShrinkToFit();
    if (b.released)
    {
        // The device is to hold the new shape before it goes too.
        b.released = false;
        --releasedCount;
    }
    return b.lowDetail.get();
}

} // namespace qg
