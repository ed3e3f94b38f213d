/*
 * Holds scaling settings and turns a screen size into a factor on request. Changing a setting,
 * enabling or disabling only marks the layout dirty; nothing here applies the factor.
 */
#include "engine/ui/CanvasScaler.h"

#include <cmath>

#include "engine/ui/LayoutRebuilder.h"

namespace Engine {

void CanvasScaler::SetUiScaleMode(ScaleMode mode) {
    scaleMode = mode;
    LayoutRebuilder::MarkLayoutDirty();
}

void CanvasScaler::SetReferenceResolution(const Vector2& value) {
    referenceResolution = value;
    LayoutRebuilder::MarkLayoutDirty();
}

void CanvasScaler::SetMatchWidthOrHeight(float value) {
    match = Mathf::Clamp01(value);
    LayoutRebuilder::MarkLayoutDirty();
}

void CanvasScaler::SetScaleFactor(float value) {
    constantScaleFactor = value;
    LayoutRebuilder::MarkLayoutDirty();
}

void CanvasScaler::OnEnable() { LayoutRebuilder::MarkLayoutDirty(); }
void CanvasScaler::OnDisable() { LayoutRebuilder::MarkLayoutDirty(); }

float CanvasScaler::ComputeScaleFactor(int screenWidth, int screenHeight) const {
    if (scaleMode == ScaleMode::ConstantPixelSize) return constantScaleFactor;
    if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f || screenWidth <= 0 || screenHeight <= 0)
        return 1.0f;
    const float logWidth = std::log2(static_cast<float>(screenWidth) / referenceResolution.x);
    const float logHeight = std::log2(static_cast<float>(screenHeight) / referenceResolution.y);
    return std::exp2(Mathf::LerpUnclamped(logWidth, logHeight, match));
}

}  // namespace Engine
