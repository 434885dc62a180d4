/*
 * Cuts a mesh's triangles into short runs with a box each, keeps them by mesh id and version, and
 * turns those a frustum touches into index runs to draw. Of turns small or released meshes away
 * before it asks PiecesOf, which reuses or rebuilds the kept entry. AppendRunsInside relies on the
 * sections coming in index order, as PiecesOf makes them, since it joins neighbours by subtracting
 * their offsets.
 */
#include "engine/render/backend/mesh_sections.h"

#include "engine/render/backend/frustum.h"
#include "engine/render/backend/render_device.h"
#include "engine/render/resources/mesh.h"

#include <algorithm>

namespace qg
{

namespace
{
const std::vector<MeshSection> none;
}

const std::vector<MeshSection>& MeshSections::Of(const Mesh& mesh)
{
    if (mesh.GeometryReleased() || mesh.IndexCount() < LARGE_MESH_TRIANGLES * 3)
        return none;
    return PiecesOf(mesh);
}

const std::vector<MeshSection>& MeshSections::PiecesOf(const Mesh& mesh)
{
    // Looked up before the release check below, so that sections cut earlier are still found once
    // the arrays are gone.
    if (auto it = entries.find(mesh.Id()); it != entries.end() && it->second.version == mesh.Version())
        return it->second.sections;
    if (mesh.GeometryReleased())
        return none;
    Entry& entry = entries[mesh.Id()];
    entry.version = mesh.Version();
    entry.sections.clear();
    if (!mesh.IsConsistent())
        return entry.sections; // drawn whole, which the device refuses and reports
    const std::vector<uint32_t>& indices = mesh.Triangles();
    const std::vector<Vec3>& vertices = mesh.Vertices();
    constexpr size_t SHORTEST = LEAST_PIECE_TRIANGLES * 3, LONGEST = MOST_PIECE_TRIANGLES * 3;
    size_t first = 0;
    uint32_t highest = 0; // vertex of the triangles before
    for (size_t i = 0; i < indices.size(); i += 3)
    {
        const uint32_t lowest = std::min({indices[i], indices[i + 1], indices[i + 2]});
        // With highest at 99, a triangle on 100, 101, 102 may start a piece, but only once the run
        // has 96 indices; at 192 the run is cut wherever it stands.
        const bool newPiece = lowest > highest && i - first >= SHORTEST;
        if (i > first && (newPiece || i - first >= LONGEST))
        {
            entry.sections.push_back({uint32_t(first), uint32_t(i - first), {}});
            first = i;
        }
        highest = std::max({highest, indices[i], indices[i + 1], indices[i + 2]});
    }
    if (first < indices.size())
        entry.sections.push_back({uint32_t(first), uint32_t(indices.size() - first), {}});
    // The empty list stays in the entry under this version, so the mesh is not scanned again until
    // it changes.
    if (entry.sections.size() < 2)
    {
        entry.sections.clear();
        return entry.sections;
    }
    for (MeshSection& section : entry.sections)
    {
        const size_t end = section.firstIndex + section.indexCount;
        section.bounds = {vertices[indices[section.firstIndex]], vertices[indices[section.firstIndex]]};
        for (size_t i = section.firstIndex + 1; i < end; ++i)
            section.bounds.Encapsulate(vertices[indices[i]]);
    }
    return entry.sections;
}

void MeshSections::Forget(const std::vector<uint64_t>& meshIds)
{
    for (uint64_t id : meshIds)
        entries.erase(id);
}

RunsInside AppendRunsInside(const std::vector<MeshSection>& parts, const Frustum& frustum, const Mat4* model,
                            float margin, std::vector<IndexRun>& runs, const Frustum* except)
{
    constexpr uint32_t GAP_INDICES = 3 * 32;
    const auto first = runs.size();
    for (const MeshSection& part : parts)
    {
        Bounds box = model ? part.bounds.Transformed(*model) : part.bounds;
        box.min -= Vec3(margin);
        box.max += Vec3(margin);
        if (!frustum.Intersects(box) || (except && except->Contains(box)))
            continue;
        // The test on first keeps a part from joining a run some earlier call appended. After a
        // run over indices 0 to 191, a part at 192 extends it, while one at 288 leaves a gap of 96
        // and starts another.
        if (runs.size() > first &&
            part.firstIndex - (runs.back().firstIndex + runs.back().indexCount) < GAP_INDICES)
            runs.back().indexCount = part.firstIndex + part.indexCount - runs.back().firstIndex;
        else
            runs.push_back({part.firstIndex, part.indexCount});
    }
    RunsInside in{runs.size() > first, uint32_t(runs.size() - first)};
    if (in.count == 1 && runs.back().firstIndex == 0 &&
        runs.back().indexCount == parts.back().firstIndex + parts.back().indexCount)
    {
        runs.pop_back(); // all of it
        in.count = 0;
    }
    return in;
}

} // namespace qg
