/*
 * Samples the colour and alpha keys separately, each through Locate, and joins the two results
 * into one colour.
 */
#include "framework/ui/Gradient.h"

#include <cstddef>
#include <vector>

#include "engine/render/ColorMath.h"

namespace Kelvane {
namespace {

// Where `time` falls among non-empty keys: the keys on either side and how far from the first.
struct Span {
    size_t from;
    size_t to;
    float t;
};

// Needs a non-empty list in increasing time. For keys at 0, 0.5 and 1, time 0.75 gives from 1, to
// 2, t 0.5. Two keys at the same time make a hard step: the earlier one applies at that exact
// time, the later one just after it.
template <class Key>
Span Locate(const std::vector<Key>& keys, float time) {
    if (time <= keys.front().time) return {0, 0, 0.0f};
    for (size_t i = 0; i + 1 < keys.size(); ++i) {
        const float start = keys[i].time;
        const float end = keys[i + 1].time;
        if (time <= end) return {i, i + 1, end > start ? (time - start) / (end - start) : 1.0f};
    }
    return {keys.size() - 1, keys.size() - 1, 0.0f};
}

}  // namespace

Engine::Color Gradient::Evaluate(float time) const {
    Engine::Color result = Engine::Color::White();
    if (!colorKeys.empty()) {
        const Span span = Locate(colorKeys, time);
        result = Engine::LerpColor(colorKeys[span.from].color, colorKeys[span.to].color, span.t);
    }
    // Drops whatever alpha the colour keys carry; only alpha keys count.
    result.a = 1.0f;
    if (!alphaKeys.empty()) {
        const Span span = Locate(alphaKeys, time);
        const float from = alphaKeys[span.from].alpha;
        result.a = from + (alphaKeys[span.to].alpha - from) * span.t;
    }
    return result;
}

}  // namespace Kelvane
