#pragma once

#include <cstddef>

#include "engine/core/Math.h"
#include "game/flow/Item.h"

namespace Kelvane {

// One prop of a level: its kind, world position and Euler angles in degrees.
class PropSave {
public:
    Item prop = Item::Shelf;
    Engine::Vector3 position{0.0f};
    Engine::Vector3 rotation{0.0f};

    PropSave() = default;
    PropSave(Item kind, Engine::Vector3 worldPosition, Engine::Vector3 eulerAngles)
        : prop(kind), position(worldPosition), rotation(eulerAngles) {}

    Item Prop() const { return prop; }
    Engine::Vector3 Position() const { return position; }
    Engine::Vector3 Rotation() const { return rotation; }

    bool operator==(const PropSave& other) const {
        return prop == other.prop && position == other.position && rotation == other.rotation;
    }
    size_t Hash() const;
};

}  // namespace Kelvane
