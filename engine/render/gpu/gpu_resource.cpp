#include "engine/render/gpu/gpu_resource.h"

namespace qg
{

namespace
{
uint64_t nextId = 1;
// Never freed: resources held in statics die after any list would.
std::vector<uint64_t>& released()
{
    static auto* ids = new std::vector<uint64_t>;
    return *ids;
}
} // namespace

GpuResource::GpuResource() : id(nextId++) {}

// A copy is a new resource with its own GPU mirror.
GpuResource::GpuResource(const GpuResource&) : id(nextId++) {}

GpuResource& GpuResource::operator=(const GpuResource&)
{
    MarkChanged();
    return *this;
}

GpuResource::~GpuResource()
{
    released().push_back(id);
}

std::vector<uint64_t> GpuResource::DrainReleased()
{
    std::vector<uint64_t> out;
    out.swap(released());
    return out;
}

} // namespace qg
