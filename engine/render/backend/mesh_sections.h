#pragma once

#include "engine/assets/bounds_provider.h"
#include "engine/core/maths.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace qg
{

class Mesh;
struct Frustum;
struct IndexRun;

// A run of a mesh's triangles, in their order, and the box of its vertices.
struct MeshSection
{
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
    Bounds bounds; // in the mesh's space
};

// The sections of meshes, so that a view can draw only the parts in it: a
// software GPU shades and clips every vertex it is sent, in view or not.
// Kept per mesh until it changes or goes.
class MeshSections
{
public:
    static constexpr size_t LEAST_PIECE_TRIANGLES = 32, MOST_PIECE_TRIANGLES = 64;
    // Four pieces at least: a pool of water a few dozen cells large is one.
    static constexpr size_t LARGE_MESH_TRIANGLES = 4 * MOST_PIECE_TRIANGLES;

    // The pieces of a mesh, small enough to cull what of them lies past the
    // view's edge: runs of its triangles cut where a triangle starts on
    // vertices past all those before it (the next piece of a merged mesh,
    // see Mesh::Append) once a run has LEAST_PIECE_TRIANGLES, and at
    // MOST_PIECE_TRIANGLES. None where that makes fewer than two. Kept after
    // the mesh's arrays go.
    const std::vector<MeshSection>& PiecesOf(const Mesh& mesh);
    // The same for a mesh of LARGE_MESH_TRIANGLES or more whose arrays are
    // there; none for the others.
    const std::vector<MeshSection>& Of(const Mesh& mesh);
    void Forget(const std::vector<uint64_t>& meshIds);

private:
    struct Entry
    {
        uint64_t version = 0;
        std::vector<MeshSection> sections;
    };
    std::unordered_map<uint64_t, Entry> entries;
};

// Where a mesh cut in sections lies inside a frustum: its sections there,
// each moved by model (none: they are in the world already) and grown by
// margin, appended to runs as runs of indices joined across short gaps
// (sending those costs less than another run). Whole when they make up the
// mesh (nothing appended); none when no section is inside. Sections wholly
// inside except, where given, are left out.
struct RunsInside
{
    bool any = false;
    uint32_t count = 0; // runs appended, 0 for the whole mesh
};
RunsInside AppendRunsInside(const std::vector<MeshSection>& parts, const Frustum& frustum, const Mat4* model,
                            float margin, std::vector<IndexRun>& runs, const Frustum* except = nullptr);

} // namespace qg
