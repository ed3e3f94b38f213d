#pragma once

#include <vector>

namespace Engine {

// One key of a curve; tangents are slopes (value per unit of time) on each side of the key.
struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;
};

// A value over time given by keys joined with cubic Hermite segments. Outside the keyed range
// the curve holds the value of the nearest end key.
class AnimationCurve {
public:
    AnimationCurve() = default;
    // Keys are sorted by time (stable, so keys sharing a time keep their order).
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // Allocation-free; finds the segment by binary search. An empty curve gives 0.
    float Evaluate(float time) const;

    const std::vector<Keyframe>& Keys() const { return keys; }
    // Time of the last key; 0 for an empty curve.
    float LastKeyTime() const { return keys.empty() ? 0.0f : keys.back().time; }

    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // Flat tangents at both ends: on (0, 0)-(1, 1) this is 3p^2 - 2p^3.
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

private:
    std::vector<Keyframe> keys;
};

}  // namespace Engine
