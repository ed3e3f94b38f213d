/*
 * Stores layout overrides and marks the layout pass dirty when a stored value changes. The size
 * setters share one compare-and-assign helper. Enabling or disabling also marks layout dirty,
 * because LayoutUtility skips elements that are not active and enabled.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/ui/LayoutRebuilder.h"

namespace Engine {

void LayoutElement::Set(float& field, float value) {
    // Returning here on an equal value keeps repeated identical calls from causing a rebuild.
    if (field == value) return;
    field = value;
    LayoutRebuilder::MarkLayoutDirty();
}

void LayoutElement::SetIgnoreLayout(bool value) {
    if (ignoreLayout == value) return;
    ignoreLayout = value;
    LayoutRebuilder::MarkLayoutDirty();
}

void LayoutElement::SetMinWidth(float value) { Set(minWidth, value); }
void LayoutElement::SetMinHeight(float value) { Set(minHeight, value); }
void LayoutElement::SetPreferredWidth(float value) { Set(preferredWidth, value); }
void LayoutElement::SetPreferredHeight(float value) { Set(preferredHeight, value); }
void LayoutElement::SetFlexibleWidth(float value) { Set(flexibleWidth, value); }
void LayoutElement::SetFlexibleHeight(float value) { Set(flexibleHeight, value); }

void LayoutElement::OnEnable() { LayoutRebuilder::MarkLayoutDirty(); }
void LayoutElement::OnDisable() { LayoutRebuilder::MarkLayoutDirty(); }

}  // namespace Engine
