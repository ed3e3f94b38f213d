#pragma once

#include <memory>
#include <string_view>

namespace Engine {
class Sprite;
}

namespace Kelvane {

// Generated icon pictures, by name: "Rocket", "Fan", "Wings", "Spikes", "Coin", "Hand", "Ring".
class IconArt {
public:
    // Width and height of every icon, in pixels.
    static constexpr int SIZE = 128;

    // Null for an unknown name.
    static std::shared_ptr<const Engine::Sprite> Get(std::string_view name);
};

}  // namespace Kelvane
