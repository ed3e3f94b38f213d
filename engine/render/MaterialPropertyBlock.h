#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Color.h"

namespace Engine {

// Per-renderer overrides of material properties (by property id, Material::PropertyToID),
// so one shared material can be drawn with different colours.
class MaterialPropertyBlock {
public:
    void SetColor(int32_t id, Color value);
    void SetFloat(int32_t id, float value);
    bool HasColor(int32_t id) const;
    bool HasFloat(int32_t id) const;
    // The stored value, or transparent black / 0 when none is stored.
    Color GetColor(int32_t id) const;
    float GetFloat(int32_t id) const;
    bool IsEmpty() const { return colors.empty() && floats.empty(); }
    void Clear();

private:
    std::vector<std::pair<int32_t, Color>> colors;
    std::vector<std::pair<int32_t, float>> floats;
};

}  // namespace Engine
