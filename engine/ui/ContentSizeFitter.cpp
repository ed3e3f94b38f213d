/*
 * Resizes its object's rectangle during layout, once per axis, from the sizes LayoutUtility
 * reports. Changing a mode or the enabled state only marks the layout dirty; the sizing itself
 * happens in Fit.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

void ContentSizeFitter::Awake() { GetGameObject().UseTransform<RectTransform>(); }
void ContentSizeFitter::OnEnable() { LayoutRebuilder::MarkLayoutDirty(); }
void ContentSizeFitter::OnDisable() { LayoutRebuilder::MarkLayoutDirty(); }

void ContentSizeFitter::SetHorizontalFit(FitMode mode) {
    horizontalFit = mode;
    LayoutRebuilder::MarkLayoutDirty();
}

void ContentSizeFitter::SetVerticalFit(FitMode mode) {
    verticalFit = mode;
    LayoutRebuilder::MarkLayoutDirty();
}

void ContentSizeFitter::Fit(int axis) {
    const FitMode mode = axis == 0 ? horizontalFit : verticalFit;
    if (mode == FitMode::Unconstrained) return;
    auto& rect = GetGameObject().UseTransform<RectTransform>();
    const float size =
        mode == FitMode::MinSize ? LayoutUtility::GetMinSize(rect, axis) : LayoutUtility::GetPreferredSize(rect, axis);
    // The cast needs RectTransform::Axis to number the axes as Fit does, 0 for horizontal and 1
    // for vertical. An unconstrained axis returned earlier and keeps its size.
    rect.SetSizeWithCurrentAnchors(static_cast<RectTransform::Axis>(axis), size);
}

}  // namespace Engine
