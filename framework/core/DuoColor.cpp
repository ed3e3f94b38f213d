/*
 * Blends two 8-bit colours channel by channel; the random colour is the same blend at one random
 * state shared by all four channels.
 */
#include "framework/core/DuoColor.h"

#include <cstdint>

#include "engine/core/Math.h"
#include "engine/core/Random.h"

namespace Kelvane {
namespace {

uint8_t LerpChannel(uint8_t first, uint8_t second, float state) {
    // The difference is taken as int, so falling channels work: 200 to 100 at 0.5 gives 150.
    const float value = static_cast<float>(first) + static_cast<float>(second - first) * state;
    return static_cast<uint8_t>(value);
}

}  // namespace

Engine::Color32 DuoColor::Lerp(float state) const {
    const float s = Engine::Mathf::Clamp01(state);
    return {LerpChannel(firstValue.r, secondValue.r, s), LerpChannel(firstValue.g, secondValue.g, s),
            LerpChannel(firstValue.b, secondValue.b, s), LerpChannel(firstValue.a, secondValue.a, s)};
}

Engine::Color32 DuoColor::RandomBetween() const { return Lerp(Engine::Random::Value()); }

}  // namespace Kelvane
