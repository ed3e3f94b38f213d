#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/ui/UIMeshBuilder.h"

namespace Engine {

class Canvas;
class RectTransform;

// Base of everything the UI draws (Image, RawImage, Text). It has a colour, may be a target
// for pointer hits (its rectangle, within the clipping of masks above it; even when fully
// transparent), and uses no materials: every graphic is a tinted texture.
// One graphic per object. Adding one makes the object's transform a RectTransform.
class Graphic : public Component {
public:
    Color GetColor() const { return color; }
    void SetColor(const Color& value) { color = value; }
    bool RaycastTarget() const { return raycastTarget; }
    void SetRaycastTarget(bool value) { raycastTarget = value; }

    RectTransform& GetRectTransform() const;
    // The nearest canvas on or above this object, or nullptr.
    Canvas* GetCanvas() const;

    // Fades a multiplier of the colour (what buttons tint with) to `target` over `duration`
    // seconds of scaled or unscaled time; 0 sets it at once.
    void CrossFadeColor(const Color& target, float duration, bool ignoreTimeScale);
    Color CurrentTint() const;

    // Emits the graphic's quads in local space; called while drawing, once per frame.
    virtual void PopulateMesh(UIMeshBuilder& mesh) = 0;

protected:
    void Awake() override;
    // The colour quads are drawn with: colour times the current tint.
    Color DrawColor() const;

private:
    Color color = Color::White();
    bool raycastTarget = true;
    Color tintFrom = Color::White();
    Color tintTo = Color::White();
    double tintStart = 0.0;
    float tintDuration = 0.0f;
    bool tintUnscaled = true;
};

}  // namespace Engine
