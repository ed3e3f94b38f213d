#pragma once

#include "engine/ui/RectTransform.h"

namespace Engine {

// Reads the layout sizes of a UI object from the layout elements on it (see ILayoutElement):
// minimum defaults to 0, preferred is at least the minimum, flexible defaults to 0. Only
// enabled components of an active object count.
class LayoutUtility {
public:
    static float GetMinSize(const RectTransform& rect, int axis);
    static float GetPreferredSize(const RectTransform& rect, int axis);
    static float GetFlexibleSize(const RectTransform& rect, int axis);
    // Whether a LayoutElement on the object asks to be left out of layout groups.
    static bool IgnoresLayout(const RectTransform& rect);
};

}  // namespace Engine
