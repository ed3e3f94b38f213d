/*
 * Mixes a graphic's colour with a fading tint. A fade stores just its two ends, start time and
 * duration; the tint is worked out from the clock when asked for, so nothing needs a per-frame
 * update.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/ColorMath.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Engine {
namespace {

double Now(bool unscaled) { return unscaled ? static_cast<double>(Time::UnscaledTime()) : Time::TimeAsDouble(); }

}  // namespace

void Graphic::Awake() { GetGameObject().UseTransform<RectTransform>(); }

RectTransform& Graphic::GetRectTransform() const { return GetGameObject().UseTransform<RectTransform>(); }

Canvas* Graphic::GetCanvas() const { return GetGameObject().GetComponentInParent<Canvas>(); }

void Graphic::CrossFadeColor(const Color& target, float duration, bool ignoreTimeScale) {
    // Must come first: CurrentTint reads the fields set below, so a fade begun during another
    // continues from the tint reached so far.
    tintFrom = CurrentTint();
    tintTo = target;
    tintUnscaled = ignoreTimeScale;
    tintStart = Now(ignoreTimeScale);
    tintDuration = duration;
}

Color Graphic::CurrentTint() const {
    if (tintDuration <= 0.0f) return tintTo;
    const float t = static_cast<float>((Now(tintUnscaled) - tintStart) / static_cast<double>(tintDuration));
    return t >= 1.0f ? tintTo : LerpColor(tintFrom, tintTo, Mathf::Clamp01(t));
}

Color Graphic::DrawColor() const { return MultiplyColor(color, CurrentTint()); }

}  // namespace Engine
