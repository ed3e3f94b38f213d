#pragma once

#include "engine/core/Math.h"

namespace Kelvane {

// The props of the room, one template per prop kind, registered under the kind's member name
// ("Shelf", "CupPyramid", ...). The obstacles among them are those of ObstacleTemplates and
// stand on the track; the rest furnish the room behind it (z > 0, away from the camera).
//
// Floor props stand on their origin, in the middle of their footprint. Wall props hang on
// theirs: their back lies in the origin's z plane and they stand out towards the camera (-z);
// the door and the wall shelves have their origin at their foot (the shelves carry their books
// on y = 0), the others at their middle. Every prop is a solid box in the 3D world, so the
// loose pieces of the obstacles bounce off it; none of them touches the rover's 2D world.
class PropTemplates {
public:
    // Width, height and depth of the floor props.
    static inline const Engine::Vector3 SHELF_SIZE{3.0f, 6.0f, 1.2f};
    static inline const Engine::Vector3 STACKED_SHELF_SIZE{2.9f, 4.3f, 1.2f};
    static inline const Engine::Vector3 LOW_SHELF_SIZE{4.5f, 1.8f, 1.2f};
    static inline const Engine::Vector3 TV_STAND_SIZE{4.0f, 1.1f, 1.3f};
    static constexpr float LAMP_HEIGHT = 5.4f;
    static constexpr float TABLE_LAMP_HEIGHT = 1.7f;
    // Of the wall props.
    static inline const Engine::Vector2 PICTURE_SIZE{2.2f, 1.6f};
    static inline const Engine::Vector2 PANO_SIZE{5.0f, 1.7f};
    static inline const Engine::Vector2 WINDOW_SIZE{4.0f, 4.2f};
    static inline const Engine::Vector2 DOOR_SIZE{3.8f, 7.8f};
    static constexpr float CLOCK_RADIUS = 0.75f;
    static constexpr float WALL_SHELF_WIDTH = 3.0f;

    static void Register();
};

}  // namespace Kelvane
