/*
 * Flattens the canvas hierarchies into one list sorted from back to front. Build starts a Walk at
 * each active root canvas, which collects entries in hierarchy order along with the state handed
 * down to them, then ranks the layers and copies the entries out layer by layer. The lists live in
 * one shared static state, so a span from Entries holds only until the next Build. RaycastTop
 * rebuilds the list and then searches it from the end.
 */
#include "engine/ui/UIDrawList.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectMath.h"
#include "engine/ui/RectTransform.h"

namespace Engine {
namespace {

// Walk takes this by value, so what an object changes reaches its descendants but not its
// siblings.
struct Inherited {
    float alpha = 1.0f;
    bool blocksRaycasts = true;
    bool raycaster = false;
    bool clipped = false;
    Rect clip;
    int layer = 0;
};

// `found` is the layer's index at creation, the number entries carry until Build replaces it with
// the rank.
struct Layer {
    int sortingOrder;
    int found;
};

struct State {
    State() {
        found.reserve(512);
        ordered.reserve(512);
        layers.reserve(32);
        rank.reserve(32);
    }
    std::vector<UIDrawList::Entry> found;
    std::vector<UIDrawList::Entry> ordered;
    std::vector<Layer> layers;
    std::vector<int> rank;
};

State& S() {
    static State* state = new State;
    return *state;
}

Matrix4x4 LocalMatrix(const Transform& t) {
    Matrix4x4 m = glm::translate(Matrix4x4(1.0f), t.LocalPosition()) * glm::mat4_cast(t.LocalRotation());
    return glm::scale(m, t.LocalScale());
}

// The axis-aligned box around the transformed corners, so a rotated mask clips to its bounding
// box.
Rect ScreenBounds(const Rect& local, const Matrix4x4& m) {
    Vector2 corners[4] = {local.Min(), {local.XMin(), local.YMax()}, local.Max(), {local.XMax(), local.YMin()}};
    for (Vector2& c : corners) c = Vector2(m * Vector4(c, 0.0f, 1.0f));
    return BoundsOf(corners);
}

int NewLayer(int sortingOrder) {
    State& s = S();
    s.layers.push_back({sortingOrder, static_cast<int>(s.layers.size())});
    return static_cast<int>(s.layers.size()) - 1;
}

template <class T>
T* Enabled(const GameObject& object) {
    T* c = object.GetComponent<T>();
    return c && c->Enabled() ? c : nullptr;
}

void Walk(const GameObject& object, const Matrix4x4& parent, Inherited in, bool isRoot) {
    if (!object.ActiveInHierarchy()) return;
    const Matrix4x4 m = parent * LocalMatrix(object.GetTransform());
    if (!isRoot) {
        if (const auto* canvas = object.GetComponent<Canvas>()) {
            // A disabled nested canvas hides its whole subtree, whereas a disabled group, mask or
            // graphic only loses its own effect.
            if (!canvas->Enabled()) return;
            if (canvas->OverrideSorting()) in.layer = NewLayer(canvas->SortingOrder());
            // A nested canvas without a raycaster keeps the setting from above; one that has it
            // decides for its subtree.
            if (const auto* raycaster = object.GetComponent<GraphicRaycaster>()) in.raycaster = raycaster->Enabled();
        }
    }
    if (const auto* group = Enabled<CanvasGroup>(object)) {
        // Ignoring the parents replaces the inherited values; otherwise alphas multiply, so 0.5
        // inside 0.5 gives 0.25, and one blocking group turned off disables hits below it.
        if (group->IgnoreParentGroups()) {
            in.alpha = group->Alpha();
            in.blocksRaycasts = group->BlocksRaycasts();
        } else {
            in.alpha *= group->Alpha();
            in.blocksRaycasts = in.blocksRaycasts && group->BlocksRaycasts();
        }
    }
    // The clip is set before the graphic is recorded, so a mask also clips a graphic on its own
    // object. Nested masks intersect.
    if (Enabled<RectMask2D>(object)) {
        if (const auto* rect = dynamic_cast<const RectTransform*>(&object.GetTransform())) {
            const Rect bounds = ScreenBounds(rect->GetRect(), m);
            in.clip = in.clipped ? IntersectRects(in.clip, bounds) : bounds;
            in.clipped = true;
        }
    }
    if (auto* graphic = Enabled<Graphic>(object)) {
        const bool raycastable = graphic->RaycastTarget() && in.blocksRaycasts && in.raycaster;
        S().found.push_back({graphic, m, in.alpha, in.clipped, in.clip, raycastable, in.layer});
    }
    for (const auto& child : object.Children()) Walk(*child, m, in, false);
}

}  // namespace

void UIDrawList::Build() {
    State& s = S();
    s.found.clear();
    s.ordered.clear();
    s.layers.clear();
    for (Canvas* canvas : Canvas::AllCanvases()) {
        const GameObject& object = canvas->GetGameObject();
        // Nested canvases are skipped here because Walk reaches them from their root; starting at
        // them too would list their graphics twice.
        if (!canvas->Enabled() || !object.ActiveInHierarchy() || !canvas->IsRootCanvas()) continue;
        Inherited in;
        in.layer = NewLayer(canvas->SortingOrder());
        const auto* raycaster = object.GetComponent<GraphicRaycaster>();
        in.raycaster = raycaster && raycaster->Enabled();
        const Transform* parent = object.GetTransform().Parent();
        // Walk multiplies in the canvas's own local matrix, so it must be given the parent's
        // matrix, not the canvas's.
        Walk(object, parent ? parent->LocalToWorldMatrix() : Matrix4x4(1.0f), in, true);
    }
    // Rank the layers by sorting order, then by the order they were found.
    s.rank.assign(s.layers.size(), 0);
    std::sort(s.layers.begin(), s.layers.end(), [](const Layer& a, const Layer& b) {
        return a.sortingOrder != b.sortingOrder ? a.sortingOrder < b.sortingOrder : a.found < b.found;
    });
    // Inverts the sorted list into a lookup from creation index to rank. Sorting orders 5, 0, 5
    // sort to found 1, 0, 2, so the ranks are 1, 0, 2.
    for (size_t i = 0; i < s.layers.size(); ++i) s.rank[static_cast<size_t>(s.layers[i].found)] = static_cast<int>(i);
    // Scanning the found entries once per rank keeps hierarchy order within a layer and makes each
    // layer one contiguous run, which UIRenderer::Draw relies on.
    for (size_t r = 0; r < s.layers.size(); ++r)
        for (const Entry& e : s.found)
            if (s.rank[static_cast<size_t>(e.layer)] == static_cast<int>(r)) {
                s.ordered.push_back(e);
                s.ordered.back().layer = static_cast<int>(r);
            }
}

std::span<const UIDrawList::Entry> UIDrawList::Entries() { return S().ordered; }

bool UIDrawList::Contains(const Entry& entry, const Vector2& p) {
    if (entry.clipped && !entry.clip.Contains(p)) return false;
    const Matrix4x4& m = entry.localToScreen;
    // Inverts the 2D part of the matrix; glm indexes by column first. With scale 2 and offset
    // (100, 50), the point (120, 60) gives rx 20, ry 10 and det 4, hence local (10, 5).
    const float a = m[0][0], b = m[1][0], c = m[0][1], d = m[1][1];
    const float det = a * d - b * c;
    // A graphic flattened to no area, such as by a zero scale, can't be hit.
    if (det == 0.0f) return false;
    const float rx = p.x - m[3][0], ry = p.y - m[3][1];
    const Vector2 local((d * rx - b * ry) / det, (a * ry - c * rx) / det);
    return entry.graphic->GetRectTransform().GetRect().Contains(local);
}

GameObject* UIDrawList::RaycastTop(const Vector2& screenPoint) {
    LayoutRebuilder::RebuildIfNeeded();
    Build();
    const std::span<const Entry> entries = Entries();
    for (size_t i = entries.size(); i-- > 0;)
        if (entries[i].raycastable && Contains(entries[i], screenPoint)) return &entries[i].graphic->GetGameObject();
    return nullptr;
}

}  // namespace Engine
