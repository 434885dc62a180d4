#pragma once

#include "engine/assets/bounds_provider.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace qg
{

class Mesh;

// A run of a mesh's triangles, in their order, and the box of its vertices.
struct MeshSection
{
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
    Bounds bounds; // in the mesh's space
};

// The sections of large meshes, so that a view can draw only the parts in
// it: a software GPU shades and clips every vertex it is sent, in view or
// not. Kept per mesh until it changes or goes.
class MeshSections
{
public:
    static constexpr size_t TRIANGLES_PER_SECTION = 1024;

    // Runs of TRIANGLES_PER_SECTION triangles (the last one shorter); none
    // for a mesh of fewer than two runs or whose arrays went.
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

} // namespace qg
