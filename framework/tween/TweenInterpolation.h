#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"

// Unclamped interpolation of the value kinds tweens animate: overshooting easings overshoot.
namespace Kelvane::TweenInterpolation {

inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
inline Engine::Vector2 LerpUnclamped(const Engine::Vector2& a, const Engine::Vector2& b, float t) {
    return a + (b - a) * t;
}
inline Engine::Vector3 LerpUnclamped(const Engine::Vector3& a, const Engine::Vector3& b, float t) {
    return a + (b - a) * t;
}
inline Engine::Color LerpUnclamped(const Engine::Color& a, const Engine::Color& b, float t) {
    return {LerpUnclamped(a.r, b.r, t), LerpUnclamped(a.g, b.g, t), LerpUnclamped(a.b, b.b, t),
            LerpUnclamped(a.a, b.a, t)};
}
// Spherical, along the shorter arc, extrapolating outside [0, 1].
inline Engine::Quaternion LerpUnclamped(const Engine::Quaternion& a, const Engine::Quaternion& b, float t) {
    return glm::normalize(glm::slerp(a, b, t));
}

}  // namespace Kelvane::TweenInterpolation
