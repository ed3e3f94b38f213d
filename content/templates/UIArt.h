#pragma once

#include <memory>

namespace Engine {
class Sprite;
}

namespace Kelvane {

// The white shapes the page layouts tint: drawn once into textures, with soft edges.
class UIArt {
public:
    // A rounded rectangle, nine-sliced: its 48-unit corners keep their size at any size.
    static std::shared_ptr<const Engine::Sprite> RoundedRect();
    // A filled disc.
    static std::shared_ptr<const Engine::Sprite> Circle();
    // A ring, a sixth of its radius thick.
    static std::shared_ptr<const Engine::Sprite> Ring();
};

}  // namespace Kelvane
