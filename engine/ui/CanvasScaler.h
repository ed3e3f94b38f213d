#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Engine {

// Sets the scale factor of the root canvas on its object. With ScaleWithScreenSize the
// factor blends, in log space, the width ratio (match 0) and the height ratio (match 1) of
// the screen to the reference resolution, so a 1080 x 1920 portrait layout keeps its
// proportions on other screens.
class CanvasScaler : public Component {
public:
    enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };
    static constexpr float kReferenceWidth = 1080.0f;
    static constexpr float kReferenceHeight = 1920.0f;

    ScaleMode UiScaleMode() const { return scaleMode; }
    void SetUiScaleMode(ScaleMode mode);
    Vector2 ReferenceResolution() const { return referenceResolution; }
    void SetReferenceResolution(const Vector2& value);
    // 0: match the width, 1: match the height.
    float MatchWidthOrHeight() const { return match; }
    void SetMatchWidthOrHeight(float value);
    // The factor of ConstantPixelSize.
    float ScaleFactor() const { return constantScaleFactor; }
    void SetScaleFactor(float value);

    float ComputeScaleFactor(int screenWidth, int screenHeight) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    ScaleMode scaleMode = ScaleMode::ScaleWithScreenSize;
    Vector2 referenceResolution{kReferenceWidth, kReferenceHeight};
    float match = 0.0f;
    float constantScaleFactor = 1.0f;
};

}  // namespace Engine
