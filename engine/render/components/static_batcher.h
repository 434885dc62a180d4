#pragma once

#include "engine/assets/bounds_provider.h"
#include "engine/core/color.h"
#include "engine/render/resources/mesh.h"

#include <cstdint>
#include <map>
#include <memory>
#include <tuple>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace qg
{

class Material;
class Renderer;
class World;

// Renderers marked static merged, in world space, into one mesh per
// material, shadow switches, layer and ground cell, so that thousands of
// terrain pieces draw in a few hundred calls. Untextured materials of a
// shader that tints by vertex colour count as one where they differ only in
// "_Color": each piece carries its colour in its vertices, and the batch
// draws with a white copy of the material. New static renderers are added
// to their batches; the merge is redone when a batched renderer goes,
// changes mesh or material, or its mesh changes, or the material whose
// colour a piece carries changes. Static objects are
// expected not to move. One update merges about verticesPerUpdate
// vertices at most, so a level's thousands of props spread over a few frames;
// the renderers still waiting are drawn one by one meanwhile.
class StaticBatcher
{
public:
    struct Batch
    {
        std::shared_ptr<Material> material;
        std::unique_ptr<Mesh> mesh;
        // The pieces' simpler shapes (Mesh::AppendSimpler), and the others'
        // full ones, merged alike the first time a quality draws the batch
        // with them (LowDetail); null where no piece has a simpler shape.
        std::unique_ptr<Mesh> lowDetail;
        // The pieces' meshes, where each goes and its colour, to merge the
        // shapes from.
        struct Piece
        {
            std::shared_ptr<const Mesh> mesh;
            Mat4 matrix;
            Color tint;
        };
        std::vector<Piece> pieces;
        // A piece's simpler shape is a mesh of its own (Mesh::LowDetail),
        // not its outline over fewer triangles.
        bool simplerMeshes = false;
        bool lowDetailBuilt = false;
        // The full shape let go while nothing drew it; Shape merges it again.
        bool dropped = false;
        Bounds bounds;
        int layer = 0;
        bool castShadows = false;
        bool receiveShadows = false;
        size_t sourceCount = 0;
        int unchangedCalls = 0;  // of ReleaseHeld since it last grew
        int undrawnCalls = 0;    // of ReleaseHeld since one after Shape gave the full shape
        bool drawn = false;      // Shape gave the full shape since the last ReleaseHeld
        int lowUndrawnCalls = 0; // the same for the simpler shape
        bool lowDrawn = false;   // and LowDetail
        bool released = false;   // whatever of its geometry a device held went
        bool trimmed = false;    // its arrays kept no room to grow once it settled

        bool HasLowDetail() const { return lowDetail != nullptr; }
    };

    // Side of the square ground cells batches are split into (world units).
    // A view and the shadow map send only a batch's pieces inside them, so a
    // larger cell costs few vertices more, and saves calls: each costs a
    // software GPU more than a few hundred vertices.
    static constexpr float CellSize = 16.0f;
    size_t verticesPerUpdate = 60000;

    // Rebuilds when anything static of world changed, merging at most
    // vertexBudget vertices (verticesPerUpdate by default); true when it did.
    bool Update(const World& world) { return Update(world, verticesPerUpdate); }
    bool Update(const World& world, size_t vertexBudget);
    const std::vector<Batch>& Batches() const { return batches; }
    bool Covers(const Renderer* renderer) const;
    // Static renderers wait that the last update had no room for.
    bool Pending() const { return pending; }
    // Vertices the last update merged.
    size_t LastMerged() const { return lastMerged; }
    // The shape to draw Batches()[index] with: its full shape, merged again
    // if it was dropped and the update's onDemandPerUpdate vertices leave
    // room, else its simpler shape where that is merged.
    const Mesh* Shape(size_t index);
    // The simpler shape of Batches()[index], merged now if it is not yet and
    // the update's onDemandPerUpdate vertices leave room (or the full shape
    // was dropped); else (or where it has none) Shape(index).
    const Mesh* LowDetail(size_t index);
    size_t onDemandPerUpdate = 60000;

    // Called once a frame: a batch that has stayed as it is for settleCalls
    // calls, with nothing pending, lets its geometry go from memory once
    // held(mesh) says a device holds it (its simpler shape, once merged, when
    // that is held too), and until then gives back its arrays' spare room.
    // A full shape that Shape has not given for settleCalls calls is dropped
    // too, to be merged again when drawn, where no device holds it or where
    // one holds the simpler shape that is drawn instead; so is a simpler
    // shape no device holds that LowDetail has not given for settleCalls
    // calls. A static renderer that comes later starts a batch of its own.
    template <class Held> void ReleaseHeld(Held&& held);
    int settleCalls = 30;

private:
    // Material, layer, casts and receives shadows, cell.
    using Key = std::tuple<const Material*, int, bool, bool, int, int>;
    bool upToDate(const World& world) const;
    bool sourcesUnchanged() const;
    void rebuild(const World& world, size_t vertexBudget);
    // Adds the static renderers of world not in a batch yet; true when any was.
    bool addNew(const World& world, size_t vertexBudget);
    // A renderer joining a batch: the batch (made where none has its key
    // yet) and the colour its piece carries.
    struct Joining
    {
        const Renderer* renderer;
        size_t batch;
        Color tint;
    };
    Joining join(const Renderer& renderer);
    void add(const Joining& joining);
    // The material a batch draws material's pieces with, and the colour they
    // carry: a white copy shared by every material of its look where the
    // shader tints by vertex colour, else material itself and white.
    std::pair<std::shared_ptr<Material>, Color> lookOf(const std::shared_ptr<Material>& material);
    // Releases mesh's geometry, counting the bytes towards giveBack.
    void letGo(Mesh& mesh);
    // Puts an empty mesh in place of b's full shape, so that every copy of
    // it goes; Shape merges it again.
    void dropFullShape(Batch& b);
    // Hands the heap's free pages back once batches let LetGoPerCall bytes
    // go, or fewer once they have let nothing more go for settleCalls calls:
    // a level's worth of them otherwise stays resident as free heap. A call
    // lets about that much go at most, so that the pages go back a few at a
    // time, not in one long frame.
    void giveBack(bool letGoNow);
    static constexpr size_t LetGoPerCall = 4 << 20;

    std::vector<Batch> batches;
    // An update's joinings, and what they add to each batch (kept for room).
    std::vector<Joining> joinings;
    std::vector<Mesh::Appends> appends;
    struct Source
    {
        const Renderer* renderer;
        const Mesh* mesh;
        uint64_t meshVersion;
        // Its material's colour went into the vertices, as the material was
        // at tintedVersion: a change to it merges again.
        bool tinted = false;
        uint64_t tintedVersion = 0;
    };
    std::vector<Source> sources;
    // The white copies made so far, and the one each material was given.
    std::vector<std::shared_ptr<Material>> looks;
    std::unordered_map<const Material*, std::pair<uint64_t, std::shared_ptr<Material>>> lookOfMaterial;
    std::map<Key, size_t> index;                 // batch of each key
    std::unordered_set<const Renderer*> covered; // renderers in a batch
    uint64_t builtVersion = 0;
    uint64_t builtRebuildVersion = 0;
    const World* builtWorld = nullptr;
    bool pending = false;
    size_t lastMerged = 0;
    size_t onDemandVertices = 0; // merged by Shape and LowDetail since the last update
    size_t bytesLetGo = 0;       // since the heap last gave its free pages back
    int quietCalls = 0;          // of ReleaseHeld since it last let any go
};

template <class Held> void StaticBatcher::ReleaseHeld(Held&& held)
{
    if (pending)
        return;
    const size_t before = bytesLetGo;
    for (Batch& b : batches)
    {
        b.undrawnCalls = b.drawn ? 0 : b.undrawnCalls + 1;
        b.drawn = false;
        b.lowUndrawnCalls = b.lowDrawn ? 0 : b.lowUndrawnCalls + 1;
        b.lowDrawn = false;
        // A full shape undrawn for settleCalls calls while the device holds
        // the simpler one goes from the device too, in view or not.
        if (b.undrawnCalls > settleCalls && !b.dropped && b.lowDetailBuilt && held(*b.lowDetail) &&
            held(*b.mesh))
            dropFullShape(b);
        if (b.released || ++b.unchangedCalls <= settleCalls || bytesLetGo - before >= LetGoPerCall)
            continue;
        Mesh* lowDetail = b.lowDetailBuilt ? b.lowDetail.get() : nullptr;
        if (!b.mesh->GeometryReleased() && (held(*b.mesh) || b.undrawnCalls > settleCalls))
        {
            b.dropped = !held(*b.mesh);
            letGo(*b.mesh);
        }
        if (lowDetail && !lowDetail->GeometryReleased() && held(*lowDetail))
            letGo(*lowDetail);
        else if (lowDetail && !lowDetail->GeometryReleased() && b.lowUndrawnCalls > settleCalls)
        {
            letGo(*lowDetail);
            b.lowDetailBuilt = false;
            lowDetail = nullptr;
        }
        if (b.mesh->GeometryReleased() && (!lowDetail || lowDetail->GeometryReleased()))
            b.released = true;
        else if (!b.trimmed)
        {
            for (Mesh* mesh : {b.mesh.get(), lowDetail})
                if (mesh && !mesh->GeometryReleased())
                    mesh->ShrinkToFit();
            b.trimmed = true;
        }
    }
    giveBack(bytesLetGo != before);
}

} // namespace qg
