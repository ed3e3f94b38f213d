#pragma once

#include <string_view>

namespace Kelvane {

// The cardboard ground strip of the level pools.
class GroundTemplates {
public:
    static constexpr std::string_view CARDBOARD = "Cardboard";

    static constexpr float WIDTH = 2.0f;
    static constexpr float HEIGHT = 0.3f;
    static constexpr float U_SCALE = 4.0f;
    static constexpr float INITIAL_U = 0.0f;
    static constexpr float STEPS = 10.0f;
    static constexpr float FRICTION = 0.8f;

    static void Register();
};

}  // namespace Kelvane
