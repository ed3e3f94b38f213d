/*
 * Plays screen sounds through the audio controller, looking the clip list up on each call, so a
 * call made before the list exists does nothing.
 */
#include "game/screens/ScreenAudio.h"

#include "framework/feedback/AudioClips.h"
#include "framework/feedback/AudioController.h"

namespace Kelvane {

void ScreenAudio::PlayButtonSound() {
    if (const AudioClips* clips = AudioController::AudioClips())
        AudioController::PlaySound(clips->buttonSound, 1.0f, 1.0f, 0.0f);
}

void ScreenAudio::PlayAssembleSound() {
    if (const AudioClips* clips = AudioController::AudioClips())
        AudioController::PlaySound(clips->assembleSound, 1.0f, 1.0f);
}

}  // namespace Kelvane
