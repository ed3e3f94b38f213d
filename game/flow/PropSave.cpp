/*
 * Hashes the kind, position and rotation, the same fields operator== compares; the factor 31 makes
 * the order of components count.
 */
#include "game/flow/PropSave.h"

#include <functional>

namespace Kelvane {

size_t PropSave::Hash() const {
    size_t hash = std::hash<int32_t>{}(static_cast<int32_t>(prop));
    for (const Engine::Vector3& v : {position, rotation})
        for (int i = 0; i < 3; ++i) hash = hash * 31 + std::hash<float>{}(v[i]);
    return hash;
}

}  // namespace Kelvane
