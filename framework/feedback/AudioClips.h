#pragma once

#include <memory>

namespace Engine {
class AudioClip;
}

namespace Kelvane {

// The game's clips, one per kind of sound.
class AudioClips {
public:
    std::shared_ptr<Engine::AudioClip> buttonSound;
    std::shared_ptr<Engine::AudioClip> winSound;
    std::shared_ptr<Engine::AudioClip> loseSound;
    std::shared_ptr<Engine::AudioClip> coinSound;
    std::shared_ptr<Engine::AudioClip> powerupSound;
    std::shared_ptr<Engine::AudioClip> assembleSound;
};

}  // namespace Kelvane
