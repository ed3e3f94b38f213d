#include "engine/render/GpuReleaseQueue.h"

#include <cstddef>
#include <vector>

namespace Engine {
namespace {

// Never destroyed: meshes held by static objects may release after static destruction.
std::vector<GpuReleaseQueue::Entry>& Q() {
    static auto* queue = new std::vector<GpuReleaseQueue::Entry>;
    return *queue;
}

}  // namespace

void GpuReleaseQueue::Push(uint32_t context, Kind kind, uint32_t name) {
    if (context == 0 || name == 0) return;
    Q().push_back({context, kind, name});
}

int GpuReleaseQueue::Size() { return static_cast<int>(Q().size()); }
const GpuReleaseQueue::Entry& GpuReleaseQueue::At(int index) { return Q()[static_cast<size_t>(index)]; }
void GpuReleaseQueue::Clear() { Q().clear(); }

}  // namespace Engine
