#pragma once

#include <cstdint>
#include <vector>

namespace qg
{

// Identity and change count of a CPU-held resource (mesh, texture) that a
// backend mirrors on the GPU. A backend re-uploads when the version moves and
// frees its copy once the id shows up in Released().
class GpuResource
{
public:
    GpuResource();
    GpuResource(const GpuResource& other);
    GpuResource& operator=(const GpuResource& other);
    ~GpuResource();

    uint64_t Id() const { return id; }
    uint64_t Version() const { return version; }
    void MarkChanged() { ++version; }

    // Ids of resources destroyed since the last Drain.
    static std::vector<uint64_t> DrainReleased();

private:
    uint64_t id;
    uint64_t version = 1;
};

} // namespace qg
