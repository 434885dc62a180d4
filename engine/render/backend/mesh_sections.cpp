#include "engine/render/backend/mesh_sections.h"

#include "engine/render/resources/mesh.h"

#include <algorithm>

namespace qg
{

const std::vector<MeshSection>& MeshSections::Of(const Mesh& mesh)
{
    static const std::vector<MeshSection> none;
    constexpr size_t RUN = TRIANGLES_PER_SECTION * 3;
    const std::vector<uint32_t>& indices = mesh.Triangles();
    if (mesh.GeometryReleased() || indices.size() < 2 * RUN)
        return none;
    Entry& entry = entries[mesh.Id()];
    if (entry.version == mesh.Version())
        return entry.sections;
    entry.version = mesh.Version();
    entry.sections.clear();
    if (!mesh.IsConsistent())
        return entry.sections; // drawn whole, which the device refuses and reports
    const std::vector<Vec3>& vertices = mesh.Vertices();
    for (size_t first = 0; first < indices.size(); first += RUN)
    {
        const size_t end = std::min(indices.size(), first + RUN);
        MeshSection section{
            uint32_t(first), uint32_t(end - first), {vertices[indices[first]], vertices[indices[first]]}};
        for (size_t i = first + 1; i < end; ++i)
            section.bounds.Encapsulate(vertices[indices[i]]);
        entry.sections.push_back(section);
    }
    return entry.sections;
}

void MeshSections::Forget(const std::vector<uint64_t>& meshIds)
{
    for (uint64_t id : meshIds)
        entries.erase(id);
}

} // namespace qg
