#include "engine/render/backend/mesh_sections.h"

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

} // namespace qg
