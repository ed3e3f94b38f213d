#pragma once

#include <cstdint>
#include <glm/vec3.hpp>
#include <string>
#include <utility>

namespace Kelvane {

// An optional override of a value: when enabled, Handle() yields the stored value instead of
// the one passed in.
template <typename T>
class ToggleType {
public:
    ToggleType() = default;
    ToggleType(bool enabled, T value) : enabled(enabled), value(std::move(value)) {}

    bool Enabled() const { return enabled; }
    const T& Value() const { return value; }

    T Handle(T fallback) const { return enabled ? value : fallback; }

private:
    bool enabled = false;
    T value{};
};

using BoolToggle = ToggleType<bool>;
using FloatToggle = ToggleType<float>;
using IntToggle = ToggleType<int32_t>;
using LongToggle = ToggleType<int64_t>;
using StringToggle = ToggleType<std::string>;
using DoubleToggle = ToggleType<double>;
using Vector3Toggle = ToggleType<glm::vec3>;

}  // namespace Kelvane
