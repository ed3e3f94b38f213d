/*
 * Every draw advances one shared Mersenne Twister, which starts from a fixed seed until InitState
 * replaces it. Adding or removing a draw anywhere therefore shifts all later results.
 */
#include "engine/core/Random.h"

#include <cmath>
#include <random>

namespace Engine {
namespace {
std::mt19937& Generator() {
    static std::mt19937 generator(12345u);
    return generator;
}
}  // namespace

void Random::InitState(uint32_t seed) { Generator().seed(seed); }

uint32_t Random::NextUInt() { return static_cast<uint32_t>(Generator()()); }

float Random::Value() {
    // 24 bits map exactly onto floats in [0, 1] with both ends reachable.
    return static_cast<float>(NextUInt() >> 8) / static_cast<float>((1u << 24) - 1u);
}

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

int Random::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    // Widened to 64 bits because the span from INT_MIN to INT_MAX overflows an int. For Range(-2,
    // 3) the span is 5, the draw is 0 to 4 and the result is -2 to 2.
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - min);
    std::uniform_int_distribution<uint64_t> d(0, span - 1);
    return static_cast<int>(min + static_cast<int64_t>(d(Generator())));
}

Vector2 Random::InsideUnitCircle() {
    for (;;) {
        const Vector2 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        // Points in the corners of the square are redrawn, which keeps the density even across the
        // disc.
        if (glm::dot(p, p) <= 1.0f) return p;
    }
}

Vector3 Random::InsideUnitSphere() {
    for (;;) {
        const Vector3 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (glm::dot(p, p) <= 1.0f) return p;
    }
}

Vector3 Random::OnUnitSphere() {
    for (;;) {
        const Vector3 p = InsideUnitSphere();
        const float len2 = glm::dot(p, p);
        // Points within 0.001 of the centre are redrawn, since dividing by a length near zero
        // gives no reliable direction.
        if (len2 > 1e-6f) return p / std::sqrt(len2);
    }
}

}  // namespace Engine
