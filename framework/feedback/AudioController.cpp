#include "framework/feedback/AudioController.h"

#include "framework/feedback/AudioClips.h"

namespace Kelvane {

// Set by the audio module at start-up, which comes with the audio service.
const Kelvane::AudioClips* AudioController::AudioClips() { return nullptr; }

// Plays on the pooled audio sources, which come with the audio service.
void AudioController::PlaySound(const std::shared_ptr<Engine::AudioClip>&, float, float, float) {}

}  // namespace Kelvane
