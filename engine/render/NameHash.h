#pragma once

#include <cstdint>
#include <string_view>

namespace Engine {

// 32-bit FNV-1a of a name: the ids of material properties and animator parameters.
constexpr int32_t NameHash(std::string_view name) {
    uint32_t h = 2166136261u;
    for (const char c : name) {
        h ^= static_cast<uint8_t>(c);
        h *= 16777619u;
    }
    return static_cast<int32_t>(h);
}

}  // namespace Engine
