#pragma once

namespace Kelvane {

// The one-shot sounds of the game screens, from the shared clip list; silent until the audio
// service has handed the list over.
class ScreenAudio {
public:
    // The click of every screen button.
    static void PlayButtonSound();
    // A part snapping onto the rover.
    static void PlayAssembleSound();
};

}  // namespace Kelvane
