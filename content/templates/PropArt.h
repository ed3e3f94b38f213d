#pragma once

#include <memory>

namespace Engine {
class Material;
}

namespace Kelvane {

// Generated pictures for the props: painted landscapes, the sky behind a window, a television
// screen and the chequered flag of the finish, each as a material ready to draw.
class PropArt {
public:
    // A landscape painting of `width` by `height` pixels: sky, sun, hills and a tree.
    static std::shared_ptr<Engine::Material> Landscape(int width, int height);
    // A bright sky with clouds; not lit, so the window glows like daylight.
    static std::shared_ptr<Engine::Material> Sky();
    // A switched-off screen: dark glass with a glint.
    static std::shared_ptr<Engine::Material> Screen();
    // Black and white squares, `columns` by `rows`, drawn on both sides.
    static std::shared_ptr<Engine::Material> Checker(int columns, int rows);
};

}  // namespace Kelvane
