/*
 * Works out one layout size for an object that may carry several layout elements. A single loop
 * serves minimum, preferred and flexible sizes on both axes, and the public functions only choose
 * the property and the fallback. The opt-out check is a separate scan that looks at LayoutElement
 * components alone.
 */
#include "engine/ui/LayoutUtility.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/LayoutElement.h"

namespace Engine {
namespace {

enum class Property { Min, Preferred, Flexible };

float Read(const ILayoutElement& e, Property property, int axis) {
    switch (property) {
        case Property::Min:
            return axis == 0 ? e.MinWidth() : e.MinHeight();
        case Property::Preferred:
            return axis == 0 ? e.PreferredWidth() : e.PreferredHeight();
        case Property::Flexible:
            return axis == 0 ? e.FlexibleWidth() : e.FlexibleHeight();
    }
    return -1.0f;
}

// Highest priority wins and the larger value breaks a tie: 120 at priority 0 and 80 at priority 1
// give 80, while at equal priority they give 120. The fallback is returned when no element has a
// usable value.
float Value(const RectTransform& rect, Property property, int axis, float fallback) {
    const GameObject& object = rect.GetGameObject();
    float best = fallback;
    // The lowest int, so that elements with negative priorities can still win.
    int bestPriority = INT32_MIN;
    for (int i = 0, n = object.ComponentCount(); i < n; ++i) {
        Component* c = object.GetComponentAt(i);
        const auto* element = dynamic_cast<const ILayoutElement*>(c);
        if (!element || !c->IsActiveAndEnabled()) continue;
        const float v = Read(*element, property, axis);
        // Tested before the priority, so an unset value cannot hide one set at a lower priority.
        if (v < 0.0f) continue;
        const int priority = element->LayoutPriority();
        if (priority > bestPriority) {
            best = v;
            bestPriority = priority;
        } else if (priority == bestPriority && v > best) {
            best = v;
        }
    }
    return best;
}

}  // namespace

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis) { return Value(rect, Property::Min, axis, 0.0f); }

float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis) {
    // The two sizes may come from different elements: minimum 80 with preferred 50 gives 80.
    return std::max(GetMinSize(rect, axis), Value(rect, Property::Preferred, axis, 0.0f));
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis) {
    return Value(rect, Property::Flexible, axis, 0.0f);
}

bool LayoutUtility::IgnoresLayout(const RectTransform& rect) {
    const GameObject& object = rect.GetGameObject();
    for (int i = 0, n = object.ComponentCount(); i < n; ++i) {
        const auto* element = dynamic_cast<const LayoutElement*>(object.GetComponentAt(i));
        // One active element asking is enough; priority plays no part here.
        if (element && element->IsActiveAndEnabled() && element->IgnoreLayout()) return true;
    }
    return false;
}

}  // namespace Engine
