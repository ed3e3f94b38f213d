#pragma once

#include <cstdint>
#include <string_view>

#include "game/vehicle/PhysicsLayer.h"

namespace Engine {
class Component;
class GameObject;
}  // namespace Engine

namespace Kelvane {

// Layer numbers, masks and tags shared by the vehicle and the track world.
class PhysicsHelper {
public:
    // The layer number of a name in the project's layer table; -1 for a name it does not hold.
    static int32_t NameToLayer(std::string_view layerName);

    static inline const int32_t LAYER_DEFAULT = NameToLayer("Default");
    static inline const int32_t LAYER_PLAYER = NameToLayer("Player");
    static constexpr std::string_view TAG_PLAYER = "Player";
    static constexpr std::string_view TAG_VISUALS = "Visuals";
    static constexpr std::string_view TAG_PART = "Part";

    // Only bit `layer` set.
    static int32_t GetLayerMask(int32_t layer);
    static int32_t GetLayerMask(PhysicsLayer layer) { return GetLayerMask(static_cast<int32_t>(layer)); }
    static bool CompareLayer(const Engine::Component& behavior, PhysicsLayer layer);
    static bool CompareLayer(const Engine::GameObject& obj, PhysicsLayer layer);
    static void Init() {}
};

}  // namespace Kelvane
