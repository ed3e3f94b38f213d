#pragma once

#include <array>

#include "engine/core/Math.h"

namespace Kelvane {

// Sizes of the panels of the multi-currency stack, by the length of their text.
class CurrencyUIHelper {
public:
    static constexpr float PANEL_HEIGHT = 115.0f;
    // Width and height for texts of 1 to 6 characters.
    static constexpr std::array<Engine::Vector2, 6> PANEL_SIZES = {
        Engine::Vector2(200.0f, PANEL_HEIGHT), Engine::Vector2(215.0f, PANEL_HEIGHT),
        Engine::Vector2(240.0f, PANEL_HEIGHT), Engine::Vector2(268.0f, PANEL_HEIGHT),
        Engine::Vector2(285.0f, PANEL_HEIGHT), Engine::Vector2(300.0f, PANEL_HEIGHT)};

    // PANEL_SIZES[index], or the last entry for an index out of range.
    static Engine::Vector2 GetPanelSize(int index) {
        if (index < 0 || index >= static_cast<int>(PANEL_SIZES.size())) return PANEL_SIZES.back();
        return PANEL_SIZES[static_cast<std::size_t>(index)];
    }
};

}  // namespace Kelvane
