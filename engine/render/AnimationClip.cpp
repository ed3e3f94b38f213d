/*
 * Collects a clip's curves and events and derives its length: with none set, a last key at 1.5 and
 * an event at 2 give 2, and an empty clip gives 0.
 */
#include "engine/render/AnimationClip.h"

#include <algorithm>

namespace Engine {

float AnimationClip::Length() const {
    if (length >= 0.0f) return length;
    float end = 0.0f;
    for (const Curve& c : curves) end = std::max(end, c.curve.LastKeyTime());
    for (const Event& e : events) end = std::max(end, e.time);
    return end;
}

void AnimationClip::AddCurve(std::string path, AnimatedProperty property, AnimationCurve curve) {
    curves.push_back({std::move(path), property, std::move(curve)});
}

void AnimationClip::AddEvent(float time, std::string functionName) {
    // Finds the place after events of equal time, so those keep the order they were added in.
    const auto at =
        std::upper_bound(events.begin(), events.end(), time, [](float t, const Event& e) { return t < e.time; });
    events.insert(at, {time, std::move(functionName)});
}

}  // namespace Engine
