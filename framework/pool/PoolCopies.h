#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"

namespace Kelvane {

// What the pool kinds share: the checks of Init, building a copy, and the log texts.
class PoolCopies {
public:
    // The name checks of Init (non-empty, not registered yet), logged on failure.
    static bool CheckName(const std::string& poolName);
    static void LogMissingProtoform(const std::string& poolName);
    static bool IsFull(size_t count, bool capSize, int maxSize) {
        return capSize && count >= static_cast<size_t>(maxSize < 0 ? 0 : maxSize);
    }
    // Builds copy number `index` of the template under the container (or the scene root).
    static Engine::GameObject* Create(const Engine::Template& protoform, Engine::Transform* container,
                                      const std::string& poolName, size_t index, bool active);

    // The scene object of a listed copy.
    static Engine::GameObject& ObjectOf(Engine::GameObject& object) { return object; }
    static Engine::GameObject& ObjectOf(Engine::Component& component) { return component.GetGameObject(); }

    // Where returned copies go: the container, else the default container (the scene root
    // when that is empty too).
    static Engine::Transform* ReturnParent(Engine::Transform* container);
    static void LogDestroyedExternally(const std::string& poolName);
};

}  // namespace Kelvane
