#pragma once

#include <string_view>

#include "engine/core/Math.h"

namespace Engine {
class GameObject;
}

namespace Kelvane {

// The props that react to the rover: a road block, a pyramid of cups and a bedside drawer.
// Their pieces live in the 3D world; the trigger areas in the 2D one.
class ObstacleTemplates {
public:
    static constexpr std::string_view ROAD_BLOCK = "Road Block";
    static constexpr std::string_view CUP_PYRAMID = "Cup Pyramid";
    static constexpr std::string_view BEDSIDE_DRAWER = "Bedside Drawer";

    static inline const Engine::Vector2 ROAD_BLOCK_TRIGGER{1.8f, 1.4f};
    static inline const Engine::Vector2 CUP_PYRAMID_TRIGGER{1.2f, 1.2f};
    static constexpr float PIECE_MASS = 2.0f;
    static constexpr int CUP_ROWS = 3;

    static void Register();

    // The builders, also registered under the names of the prop kinds these obstacles are.
    static void BuildRoadBlock(Engine::GameObject& root);
    static void BuildCupPyramid(Engine::GameObject& root);
    static void BuildBedsideDrawer(Engine::GameObject& root);
};

}  // namespace Kelvane
