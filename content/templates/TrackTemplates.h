#pragma once

#include <string_view>

#include "engine/core/Math.h"

namespace Engine {
class GameObject;
}

namespace Kelvane {

// What the track is dressed with: the coins laid along the strips, the tapes that hold the
// strips' ends, the torches, the finish with its trigger and the two effects, the confetti of
// the finish and the sparkle of a picked coin.
class TrackTemplates {
public:
    static constexpr std::string_view COIN = "Coin";
    static constexpr std::string_view TAPE = "Tape";
    static constexpr std::string_view TORCH = "Torch";
    static constexpr std::string_view FINISH = "Finish";
    static constexpr std::string_view CONFETTI = "Confetti";
    static constexpr std::string_view COIN_PICK_UP_PARTICLE = "CoinPickUpParticle";

    // A coin stands on the strip's surface at its origin, its middle this far above it.
    static constexpr float COIN_RADIUS = 0.28f;
    static constexpr float COIN_LIFT = 0.5f;
    static inline const Engine::Vector2 COIN_TRIGGER{0.6f, 0.6f};

    // The finish gate stands on the track at its origin: a post on either side of the strip,
    // the tape across at the rover's height.
    static constexpr float GATE_HEIGHT = 2.6f;
    static constexpr float GATE_HALF_DEPTH = 1.3f;
    static constexpr float TAPE_HEIGHT = 1.1f;
    static inline const Engine::Vector2 FINISH_TRIGGER{0.6f, 4.0f};
    // Where the rover comes to rest: just past the tape, its middle at a driving height.
    static inline const Engine::Vector3 FINISH_POINT{1.2f, 0.8f, 0.0f};

    static void Register();

    // The look of the finish: posts, tape and a chequered flag facing the camera.
    static void FinishGate(Engine::GameObject& parent);
};

}  // namespace Kelvane
