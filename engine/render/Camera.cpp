/*
 * Keeps a list of enabled cameras and converts between world space and the pixels of a camera's
 * target. WorldToScreenPoint goes through the matrices, while the way back is computed directly
 * from the view's size in ViewPoint, so a change to the projection must be made in both.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Display.h"

namespace Engine {
namespace {

std::vector<Camera*>& Registry() {
    // Never freed, so a camera disabled while the program exits can still reach the list.
    static auto* cameras = new std::vector<Camera*>;
    return *cameras;
}

}  // namespace

void Camera::OnEnable() { Registry().push_back(this); }
void Camera::OnDisable() { std::erase(Registry(), this); }

Camera* Camera::Main() {
    for (Camera* c : Registry())
        if (c->GetGameObject().CompareTag(kMainCameraTag)) return c;
    return nullptr;
}

// Views the live list, so the span is valid only until a camera is enabled or disabled.
std::span<Camera* const> Camera::AllCameras() { return Registry(); }

int Camera::PixelWidth() const { return targetTexture ? targetTexture->Width() : Display::Width(); }
int Camera::PixelHeight() const { return targetTexture ? targetTexture->Height() : Display::Height(); }

Matrix4x4 Camera::WorldToCameraMatrix() const {
    const Transform& t = GetTransform();
    // Leaves out the object's scale, so scaling a camera does not change its view.
    const Matrix4x4 world = glm::translate(Matrix4x4(1.0f), t.Position()) * glm::mat4_cast(t.Rotation());
    // The z flip comes after the inverse: a point 5 units ahead ends at view z -5.
    return glm::scale(Matrix4x4(1.0f), Vector3(1.0f, 1.0f, -1.0f)) * glm::inverse(world);
}

Matrix4x4 Camera::ProjectionMatrix() const {
    const float aspect = Aspect();
    if (orthographic) {
        const float h = orthographicSize, w = orthographicSize * aspect;
        return glm::ortho(-w, w, -h, h, nearClipPlane, farClipPlane);
    }
    return glm::perspective(fieldOfView * Mathf::Deg2Rad, aspect, nearClipPlane, farClipPlane);
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    const Vector4 clip = ProjectionMatrix() * WorldToCameraMatrix() * Vector4(world, 1.0f);
    // Avoids dividing by zero for points level with a perspective camera.
    const float w = std::fabs(clip.w) > 1e-12f ? clip.w : 1e-12f;
    const Transform& t = GetTransform();
    return {(clip.x / w * 0.5f + 0.5f) * static_cast<float>(PixelWidth()),
            (clip.y / w * 0.5f + 0.5f) * static_cast<float>(PixelHeight()),
            glm::dot(world - t.Position(), t.Forward())};
}

Vector3 Camera::ViewPoint(float ndcX, float ndcY, float distance) const {
    // At 60 degrees and distance 10, half the height is about 5.77.
    const float halfHeight = orthographic ? orthographicSize : std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad) * distance;
    const Vector3 local(ndcX * halfHeight * Aspect(), ndcY * halfHeight, distance);
    const Transform& t = GetTransform();
    return t.Position() + t.Rotation() * local;
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    return ViewPoint(screen.x / static_cast<float>(PixelWidth()) * 2.0f - 1.0f,
                     screen.y / static_cast<float>(PixelHeight()) * 2.0f - 1.0f, screen.z);
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const {
    const Transform& t = GetTransform();
    if (orthographic) return {ScreenToWorldPoint({screen.x, screen.y, nearClipPlane}), t.Forward()};
    // Any positive distance gives the same direction; 0 would leave nothing to normalise.
    const Vector3 through = ScreenToWorldPoint({screen.x, screen.y, 1.0f});
    return {t.Position(), glm::normalize(through - t.Position())};
}

}  // namespace Engine
