#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Ray.h"
#include "engine/render/RenderTexture.h"

namespace Engine {

enum class CameraClearFlags : uint8_t { SolidColor = 0, Depth = 1, Nothing = 2 };

// Draws the renderers on the layers of its culling mask, looking along its object's +z with
// +y up. Screen points are in pixels of its target (the display, or its render texture)
// with the origin at the bottom-left; a screen point's z is the distance in world units in
// front of the camera along its forward axis.
class Camera : public Component {
public:
    static constexpr std::string_view kMainCameraTag = "MainCamera";
    static constexpr uint32_t kEverything = 0xFFFFFFFFu;

    // Vertical field of view in degrees.
    float FieldOfView() const { return fieldOfView; }
    void SetFieldOfView(float degrees) { fieldOfView = degrees; }
    float NearClipPlane() const { return nearClipPlane; }
    void SetNearClipPlane(float value) { nearClipPlane = value; }
    float FarClipPlane() const { return farClipPlane; }
    void SetFarClipPlane(float value) { farClipPlane = value; }
    bool Orthographic() const { return orthographic; }
    void SetOrthographic(bool value) { orthographic = value; }
    // Half the view's height in world units, when orthographic.
    float OrthographicSize() const { return orthographicSize; }
    void SetOrthographicSize(float value) { orthographicSize = value; }

    // Bit n set: objects on layer n are drawn.
    uint32_t CullingMask() const { return cullingMask; }
    void SetCullingMask(uint32_t mask) { cullingMask = mask; }
    bool SeesLayer(int layer) const { return layer >= 0 && layer < 32 && ((cullingMask >> layer) & 1u) != 0; }
    CameraClearFlags ClearFlags() const { return clearFlags; }
    void SetClearFlags(CameraClearFlags flags) { clearFlags = flags; }
    Color BackgroundColor() const { return backgroundColor; }
    void SetBackgroundColor(Color color) { backgroundColor = color; }
    // Cameras draw in increasing depth; those with a target texture before the screen's.
    float Depth() const { return depth; }
    void SetDepth(float value) { depth = value; }
    const std::shared_ptr<RenderTexture>& TargetTexture() const { return targetTexture; }
    void SetTargetTexture(std::shared_ptr<RenderTexture> texture) { targetTexture = std::move(texture); }

    int PixelWidth() const;
    int PixelHeight() const;
    float Aspect() const { return static_cast<float>(PixelWidth()) / static_cast<float>(PixelHeight()); }

    // View space in the GL convention (looking down -z); the mirror of the world's
    // look-along-+z is folded into this matrix.
    Matrix4x4 WorldToCameraMatrix() const;
    Matrix4x4 ProjectionMatrix() const;

    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    // Perspective: from the camera's position through the screen point. Orthographic: from
    // the point on the near plane, along the forward axis. The screen point's z is ignored.
    Ray ScreenPointToRay(const Vector3& screen) const;

    // The first enabled camera whose object is tagged "MainCamera", or nullptr.
    static Camera* Main();
    // Every enabled camera on an active object, in the order they were enabled.
    static std::span<Camera* const> AllCameras();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // The point at `depth` in front of the camera under normalised device x, y in -1..1.
    Vector3 ViewPoint(float ndcX, float ndcY, float depth) const;

    float fieldOfView = 60.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    bool orthographic = false;
    float orthographicSize = 5.0f;
    uint32_t cullingMask = kEverything;
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    Color backgroundColor{0.19f, 0.3f, 0.47f, 1.0f};
    float depth = 0.0f;
    std::shared_ptr<RenderTexture> targetTexture;
};

}  // namespace Engine
