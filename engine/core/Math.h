#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Vector2Int = glm::ivec2;
using Quaternion = glm::quat;
using Matrix4x4 = glm::mat4;

// Small helpers with the engine's conventions: angles in degrees, clamps on [0, 1].
namespace Mathf {
inline constexpr float PI = 3.14159265358979f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;

inline float Clamp01(float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }
inline float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
// The angle folded into [0, 360).
float Repeat360(float degrees);
}  // namespace Mathf

namespace Quat {
inline Quaternion Identity() { return Quaternion(1.0f, 0.0f, 0.0f, 0.0f); }
// Rotation by Euler angles in degrees, applied z first, then x, then y.
Quaternion Euler(const Vector3& degrees);
// The Euler angles (degrees, each in [0, 360)) that Euler() maps back to this rotation.
Vector3 ToEuler(const Quaternion& rotation);
// Rotation whose forward (+z) looks along `forward` with `up` as the up hint; a zero
// direction gives the identity.
Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vector3(0, 1, 0));
Quaternion AngleAxis(float degrees, const Vector3& axis);
}  // namespace Quat

}  // namespace Engine
