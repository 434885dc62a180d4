/*
 * Groups the static drawable renderers of one world and appends their meshes into one combined
 * mesh per group. Update maps each renderer's key to an index in batches and records the renderer,
 * its mesh and the mesh version in sources. On the next call upToDate compares that record with
 * the present state, and Covers searches it, so batches and sources have to be rebuilt together.
 */
#include "engine/render/static_batcher.h"

#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/game_object.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

namespace qg
{

namespace
{
bool inWorld(const Renderer* r, const World& world)
{
    return r->GetGameObject() && r->GetGameObject()->GetWorld() == &world;
}
} // namespace

bool StaticBatcher::upToDate(const World& world) const
{
    // This test comes before the loop because sources holds raw renderer pointers, which are
    // followed only while the static version is unchanged. In the loop the mesh pointer is
    // compared first, so Version() is read only from a mesh its renderer still holds.
    if (builtWorld != &world || builtVersion != Renderer::StaticVersion())
        return false;
    for (const Source& s : sources)
        if (s.renderer->GetMesh().get() != s.mesh || s.mesh->Version() != s.meshVersion)
            return false;
    return true;
}

bool StaticBatcher::Covers(const Renderer* renderer) const
{
    return std::any_of(sources.begin(), sources.end(),
                       [renderer](const Source& s) { return s.renderer == renderer; });
}

bool StaticBatcher::Update(const World& world)
{
    if (upToDate(world))
        return false;
    batches.clear();
    sources.clear();
    builtWorld = &world;
    builtVersion = Renderer::StaticVersion();

    using Key = std::tuple<const Material*, int, bool, bool, int, int>;
    std::map<Key, size_t> index;
    for (Renderer* r : Renderer::Active())
    {
        if (!r->IsStatic() || !inWorld(r, world) || !r->IsDrawable())
            continue;
        const Mesh* mesh = r->GetMesh().get();
        // A renderer skipped here gets no entry in sources, so Covers answers false for it.
        if (!mesh->IsConsistent())
            continue;
        sources.push_back({r, mesh, mesh->Version()});
        Bounds b = r->WorldBounds();
        Vec3 c = b.Center();
        // floor keeps cells even across zero: x = -10 falls in cell -1 and x = 10 in cell 0, where
        // a plain int cast would put both in 0.
        int cx = int(std::floor(c.x / CellSize)), cz = int(std::floor(c.z / CellSize));
        Key key{r->SharedMaterial().get(),
                r->GetGameObject()->Layer(),
                r->CastShadows(),
                r->ReceiveShadows(),
                cx,
                cz};
        // The value is the index the new batch will get from push_back below. An index stays valid
        // when the vector reallocates; a pointer would not.
        auto [it, added] = index.try_emplace(key, batches.size());
        if (added)
        {
            Batch batch;
            batch.material = r->SharedMaterial();
            batch.mesh = std::make_unique<Mesh>("StaticBatch");
            batch.layer = r->GetGameObject()->Layer();
            batch.castShadows = r->CastShadows();
            batch.receiveShadows = r->ReceiveShadows();
            batches.push_back(std::move(batch));
        }
        Batch& batch = batches[it->second];
        batch.mesh->Append(*mesh, r->DrawMatrix());
        ++batch.sourceCount;
    }
    for (Batch& b : batches)
        b.bounds = b.mesh->GetBounds();
    return true;
}

} // namespace qg
