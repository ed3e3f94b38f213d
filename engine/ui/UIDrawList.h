#pragma once

#include <span>

#include "engine/core/Math.h"
#include "engine/render/Rect.h"

namespace Engine {

class GameObject;
class Graphic;

// The visible graphics of every canvas in draw order, found by walking the enabled root
// canvases: each root canvas and each nested canvas that overrides sorting is a layer;
// layers go by sorting order (ties: the order they were found), graphics within a layer by
// hierarchy order. The walk also carries what the subtree gives each graphic: its world
// matrix (canvas world space is screen pixels), the alpha of the canvas groups above it, the
// clipping of the masks above it, and whether pointer hits may stop at it. Rebuilt by
// whoever needs it (the renderer each frame, the event system per pointer event).
class UIDrawList {
public:
    struct Entry {
        Graphic* graphic;
        Matrix4x4 localToScreen;
        float alpha;
        bool clipped;
        Rect clip;  // screen pixels
        bool raycastable;
        int layer;
    };

    static void Build();
    // In draw order: the last entry is drawn on top.
    static std::span<const Entry> Entries();
    // The top-most raycastable graphic's object under a screen point, or nullptr; brings the
    // list up to date first.
    static GameObject* RaycastTop(const Vector2& screenPoint);
    // Whether a screen point lies on an entry's graphic (its rectangle, within its clip).
    static bool Contains(const Entry& entry, const Vector2& screenPoint);
};

}  // namespace Engine
