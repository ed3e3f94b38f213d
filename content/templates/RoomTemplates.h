#pragma once

#include <string_view>

namespace Kelvane {

// The room the track runs through: a floor of boards, the back wall and a wall at either end.
// The floor carries the rover's crash trigger on layer Floor, far wider than the room so a
// rover that leaves it still lands on it; floor and walls are solid in the 3D world, so the
// loose pieces of the obstacles come to rest on them. The walls' renderers are the ones the
// environment skins dress.
class RoomTemplates {
public:
    static constexpr std::string_view ROOM = "Room";

    // The floor's surface: a rover collider that comes down to it ends the run.
    static constexpr float FLOOR_TOP = -5.0f;
    // The room's ends along the track, the front face of the back wall, and how far the floor
    // reaches towards the camera.
    static constexpr float START_X = -20.0f;
    static constexpr float END_X = 280.0f;
    static constexpr float BACK_WALL_Z = 8.0f;
    static constexpr float FRONT_Z = -16.0f;
    static constexpr float WALL_HEIGHT = 30.0f;
    static constexpr float CRASH_TRIGGER_WIDTH = 4000.0f;
    static constexpr float THICKNESS = 1.0f;
    static constexpr int FLOOR_BOARDS = 12;

    static void Register();
};

}  // namespace Kelvane
