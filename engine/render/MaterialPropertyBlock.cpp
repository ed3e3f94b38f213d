/*
 * Keeps colours and floats in two separate unsorted lists searched from the front, so one id can
 * hold a colour and a float at once.
 */
#include "engine/render/MaterialPropertyBlock.h"

#include <algorithm>

namespace Engine {
namespace {

template <class T>
void Store(std::vector<std::pair<int32_t, T>>& list, int32_t id, T value) {
    // Overwriting in place keeps an id at most once per list, so Find can stop at its first match.
    for (auto& entry : list)
        if (entry.first == id) {
            entry.second = value;
            return;
        }
    list.emplace_back(id, value);
}

// The pointer leads into the list's own storage: use it before the next Store or Clear, which may
// invalidate it.
template <class T>
const T* Find(const std::vector<std::pair<int32_t, T>>& list, int32_t id) {
    auto it = std::find_if(list.begin(), list.end(), [id](const auto& e) { return e.first == id; });
    return it == list.end() ? nullptr : &it->second;
}

}  // namespace

void MaterialPropertyBlock::SetColor(int32_t id, Color value) { Store(colors, id, value); }
void MaterialPropertyBlock::SetFloat(int32_t id, float value) { Store(floats, id, value); }
bool MaterialPropertyBlock::HasColor(int32_t id) const { return Find(colors, id) != nullptr; }
bool MaterialPropertyBlock::HasFloat(int32_t id) const { return Find(floats, id) != nullptr; }

Color MaterialPropertyBlock::GetColor(int32_t id) const {
    const Color* c = Find(colors, id);
    return c ? *c : Color{0, 0, 0, 0};
}

float MaterialPropertyBlock::GetFloat(int32_t id) const {
    const float* f = Find(floats, id);
    return f ? *f : 0.0f;
}

void MaterialPropertyBlock::Clear() {
    colors.clear();
    floats.clear();
}

}  // namespace Engine
