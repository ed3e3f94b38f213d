#pragma once

#include <cstdint>

namespace Engine {

// The deterministic layout pass. Anything that changes what layout depends on (rectangle
// sizes, anchors and pivots, layout settings, texts and sprites, the object tree, the screen
// size) marks layout dirty; the pass then runs before the next draw, before pointer events
// are hit-tested, and whenever a RectTransform getter is read while dirty:
//   1. every root canvas is sized to the screen by its scaler;
//   2. over the layout controllers below active root canvases (depth-first): children's
//      horizontal sizes are computed (deepest first), horizontal rectangles are set (parents
//      first), then the same for the vertical axis.
// Nothing runs while nothing changed.
class LayoutRebuilder {
public:
    static void MarkLayoutDirty();
    static bool IsDirty();
    static void RebuildIfNeeded();
    static void ForceRebuild();
    // Layout passes run so far (tests).
    static uint64_t RebuildCount();
};

}  // namespace Engine
