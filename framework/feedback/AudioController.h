#pragma once

#include <memory>

namespace Engine {
class AudioClip;
}

namespace Kelvane {

class AudioClips;

// The game's one-shot sounds and volumes.
class AudioController {
public:
    // The clip list handed over at start-up; null before the audio module has started.
    static const Kelvane::AudioClips* AudioClips();
    // A 2D one-shot of type Sound; `minDelay` is not used.
    static void PlaySound(const std::shared_ptr<Engine::AudioClip>& clip, float volumePercentage = 1.0f,
                          float pitch = 1.0f, float minDelay = 0.0f);
};

}  // namespace Kelvane
