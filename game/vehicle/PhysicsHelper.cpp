/*
 * Finds layer numbers by name, builds layer masks and compares an object's layer. The name table
 * is constexpr, so it is ready when the class's static constants call NameToLayer during start-up.
 */
#include "game/vehicle/PhysicsHelper.h"

#include <array>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace Kelvane {
namespace {

// The project's layer table: the engine's default layer and the layers the authored objects use.
constexpr std::array<std::pair<std::string_view, PhysicsLayer>, 9> LAYER_TABLE{{
    {"Default", PhysicsLayer::Default},
    {"Pickable", PhysicsLayer::Pickable},
    {"Snap", PhysicsLayer::Snap},
    {"Ground", PhysicsLayer::Ground},
    {"Finish", PhysicsLayer::Finish},
    {"Rover", PhysicsLayer::Rover},
    {"Battery", PhysicsLayer::Battery},
    {"Floor", PhysicsLayer::Floor},
    {"RoverVisuals", PhysicsLayer::RoverVisuals},
}};

}  // namespace

int32_t PhysicsHelper::NameToLayer(std::string_view layerName) {
    // The match is exact: "Ground" is found, "ground" gives -1.
    for (const auto& [name, layer] : LAYER_TABLE)
        if (name == layerName) return static_cast<int32_t>(layer);
    return -1;
}

int32_t PhysicsHelper::GetLayerMask(int32_t layer) {
    // A mask has 32 bits, and shifting by a number outside 0 to 31 is undefined. The -1 of a
    // failed lookup therefore gives an empty mask.
    if (layer < 0 || layer > 31) return 0;
    // Shifts an unsigned one so that layer 31 can use the top bit; layer 3 gives 8.
    return static_cast<int32_t>(uint32_t{1} << layer);
}

bool PhysicsHelper::CompareLayer(const Engine::Component& behavior, PhysicsLayer layer) {
    return CompareLayer(behavior.GetGameObject(), layer);
}

bool PhysicsHelper::CompareLayer(const Engine::GameObject& obj, PhysicsLayer layer) {
    return obj.Layer() == static_cast<int32_t>(layer);
}

}  // namespace Kelvane
