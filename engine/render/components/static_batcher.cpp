/*
 * Update compares saved versions with Renderer's counters and then does nothing, adds the
 * newcomers, or rebuilds from scratch. Adding takes two passes: join finds or makes a batch for
 * each renderer and records it as a source, then room is reserved and add appends the vertices.
 * Each batch keeps its list of pieces, from which Shape and LowDetail merge a shape again when it
 * is needed. Those two share a vertex allowance that Update resets, so Update belongs before a
 * frame's drawing. A rebuild replaces the batches, so indices and mesh pointers taken earlier no
 * longer hold.
 */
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
    // The pointers are compared first, so s.mesh is read only while the renderer still holds it.
    for (const Source& s : sources)
        if (s.renderer->GetMesh().get() != s.mesh || s.mesh->Version() != s.meshVersion ||
            (s.tinted && s.renderer->SharedMaterial()->Version() != s.tintedVersion))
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
    // The version tests stand before sourcesUnchanged, which reads renderers through raw pointers:
    // a batched one that was disabled or destroyed has moved the counters, so the condition stops
    // short of it.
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
    sources.clear();
    looks.clear();
    lookOfMaterial.clear();
    // index holds positions in batches, so the two must be emptied together.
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
    joinings.clear();
    for (Renderer* r : Renderer::Active())
    {
        if (!r->IsStatic() || !inWorld(r, world) || !r->IsDrawable() || covered.count(r))
            continue;
        if (!r->GetMesh()->IsConsistent())
            continue;
        // Tested before a mesh is counted, so the last one may go over: with 60000 allowed and
        // 59000 merged, a mesh of 5000 still joins and the next one waits. This also lets in a
        // first mesh larger than the whole budget.
        if (merged >= vertexBudget)
        {
            pending = true;
            break;
        }
        merged += r->GetMesh()->VertexCount();
        joinings.push_back(join(*r));
    }
    // Each batch makes room for all its new pieces before they come.
    appends.assign(batches.size(), {});
    for (const Joining& j : joinings)
        appends[j.batch].Add(*j.renderer->GetMesh(), j.tint);
    for (size_t i = 0; i < batches.size(); ++i)
        if (appends[i].vertices > 0)
            batches[i].mesh->Reserve(appends[i]);
    for (const Joining& j : joinings)
        add(j);
    lastMerged += merged;
    if (sources.size() == before)
        return false;
    for (Batch& b : batches)
        b.bounds = b.mesh->GetBounds();
    return true;
}

std::pair<std::shared_ptr<Material>, Color> StaticBatcher::lookOf(const std::shared_ptr<Material>& material)
{
    const Shader& shader = material->GetShader();
    const bool textured = std::any_of(material->Textures().begin(), material->Textures().end(),
                                      [](const Material::TextureSlot& t) { return t.texture != nullptr; });
    if (!shader.tintsByVertexColor || textured || !shader.HasProperty("_Color"))
        return {material, Color::White()};
    const Color tint = material->GetColor("_Color");
    auto& given = lookOfMaterial[material.get()];
    // A saved look holds only for the material version it was found for; after a change the search
    // runs again.
    if (given.second && given.first == material->Version())
        return {given.second, tint};
    // Alike where every value but the colour reads the same.
    auto alike = [&](const Material& look)
    {
        if (&look.GetShader() != &shader || look.RenderQueueValue() != material->RenderQueueValue())
            return false;
        // Both value lists are walked, so that a value set in just one of the two is compared as
        // well. A red and a blue material equal in all else share one white look.
        for (const Material* m : {static_cast<const Material*>(material.get()), &look})
            for (const Material::Value& v : m->Values())
                if (v.name != "_Color" && look.GetVector(v.name) != material->GetVector(v.name))
                    return false;
        return true;
    };
    auto found = std::find_if(looks.begin(), looks.end(), [&](const auto& look) { return alike(*look); });
    if (found == looks.end())
    {
        auto look = std::make_shared<Material>(*material);
        look->SetColor("_Color", Color::White());
        looks.push_back(std::move(look));
        // push_back may have moved the storage, so the iterator is taken anew.
        found = looks.end() - 1;
    }
    given = {material->Version(), *found};
    return {*found, tint};
}

StaticBatcher::Joining StaticBatcher::join(const Renderer& r)
{
    const Mesh* mesh = r.GetMesh().get();
    const auto [material, tint] = lookOf(r.SharedMaterial());
    sources.push_back(
        {&r, mesh, mesh->Version(), material != r.SharedMaterial(), r.SharedMaterial()->Version()});
    covered.insert(&r);
    // From here on a reported change of this renderer moves StaticRebuildVersion too.
    r.inStaticBatch = true;
    Bounds b = r.WorldBounds();
    Vec3 c = b.Center();
    // floor keeps cells equal in size across zero: x -1 gives cell -1 and x 20 gives cell 1, where
    // a plain cast would put -1 and 1 both in cell 0. The centre alone decides, so a piece may
    // reach outside its cell.
    int cx = int(std::floor(c.x / CellSize)), cz = int(std::floor(c.z / CellSize));
    Key key{material.get(), r.GetGameObject()->Layer(), r.CastShadows(), r.ReceiveShadows(), cx, cz};
    // A new key gets the position the next batch will take, which holds because that batch is
    // pushed below before join returns.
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
        batch.material = material;
        batch.mesh = std::make_unique<Mesh>("StaticBatch");
        batch.layer = r.GetGameObject()->Layer();
        batch.castShadows = r.CastShadows();
        batch.receiveShadows = r.ReceiveShadows();
        batches.push_back(std::move(batch));
    }
    return {&r, it->second, tint};
}

void StaticBatcher::add(const Joining& joining)
{
    const Renderer& r = *joining.renderer;
    const Mesh* mesh = r.GetMesh().get();
    const Color tint = joining.tint;
    const bool simpler = mesh->HasSimplerShape();
    Batch& batch = batches[joining.batch];
    const Mat4 matrix = r.DrawMatrix();
    batch.mesh->Append(*mesh, matrix, tint);
    // The first piece with a simpler shape gives the batch one, merged when
    // first drawn; pieces without one go into it as they are.
    if (simpler && !batch.lowDetail)
        batch.lowDetail = std::make_unique<Mesh>("StaticBatchLowDetail");
    batch.simplerMeshes = batch.simplerMeshes || mesh->LowDetail();
    // Until the simpler shape is built, the entry in pieces is enough: LowDetail merges from
    // there.
    if (batch.lowDetail && batch.lowDetailBuilt)
        batch.lowDetail->AppendSimpler(*mesh, matrix, tint);
    batch.pieces.push_back({r.GetMesh(), matrix, tint});
    batch.unchangedCalls = 0;
    batch.trimmed = false;
    ++batch.sourceCount;
}

void StaticBatcher::letGo(Mesh& mesh)
{
    bytesLetGo += mesh.GeometryBytes();
    mesh.ReleaseGeometry();
}

void StaticBatcher::dropFullShape(Batch& b)
{
    bytesLetGo += b.mesh->GeometryBytes();
    // This destroys the old mesh, so pointers Shape gave out for it end here; bounds and pieces
    // stay. The empty one is released too, the state by which join knows to start another batch
    // for the key.
    b.mesh = std::make_unique<Mesh>("StaticBatch");
    b.mesh->ReleaseGeometry();
    b.dropped = true;
}

void StaticBatcher::giveBack(bool letGoNow)
{
    quietCalls = letGoNow ? 0 : quietCalls + 1;
    // With settleCalls at 30, an amount below LetGoPerCall goes back on the 31st call in a row
    // that let nothing go.
    if (bytesLetGo == 0 || (bytesLetGo < LetGoPerCall && quietCalls <= settleCalls))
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
    // The allowance is tested before merging, so one batch may exceed it. Without a built simpler
    // shape the merge goes ahead regardless, as there is nothing else to draw.
    if (onDemandVertices >= onDemandPerUpdate && b.lowDetailBuilt)
    {
        b.lowDrawn = true;
        return b.lowDetail.get(); // a later update merges it
    }
    b.mesh->Clear();
    Mesh::Appends room;
    for (const Batch::Piece& piece : b.pieces)
        room.Add(*piece.mesh, piece.tint);
    b.mesh->Reserve(room);
    for (const Batch::Piece& piece : b.pieces)
    {
        b.mesh->Append(*piece.mesh, piece.matrix, piece.tint);
        onDemandVertices += piece.mesh->VertexCount();
    }
    // ReleaseHeld takes the batch up again and counts its settling from the start.
    b.dropped = false;
    b.unchangedCalls = 0;
    b.trimmed = false;
    b.released = false;
    return b.mesh.get();
}

const Mesh* StaticBatcher::LowDetail(size_t index)
{
    Batch& b = batches[index];
    if (!b.lowDetail)
        return Shape(index);
    if (b.lowDetailBuilt)
    {
        b.lowDrawn = true;
        return b.lowDetail.get();
    }
    // Merging the simpler shape costs less than the full one again.
    if (onDemandVertices >= onDemandPerUpdate && !b.dropped)
        return Shape(index); // a later update merges it
    b.lowDetail->Clear();    // of a shape that went undrawn
    for (const Batch::Piece& piece : b.pieces)
        onDemandVertices += b.lowDetail->AppendSimpler(*piece.mesh, piece.matrix, piece.tint);
    b.lowDetailBuilt = true;
    b.lowDrawn = true;
    // ReleaseHeld trims a settled batch once; a shape merged after that gives up its spare room
    // here.
    if (b.trimmed)
        b.lowDetail->ShrinkToFit();
    // The device is to hold the new shape before it goes too.
    b.released = false;
    return b.lowDetail.get();
}

} // namespace qg
