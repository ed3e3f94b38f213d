/*
 * Draws the UI one canvas layer at a time through the overlay pass. For each layer, graphics emit
 * quads into a shared buffer, shadows are slipped in beneath them, and AddElements cuts the result
 * into runs of one texture and clip. DrawLayer then gives the runs depths from their overlaps and
 * sorts them before sending them to the batch. The buffers are emptied for each layer, so quad
 * indices and keys have meaning only within it.
 */
#include "engine/ui/UIRenderer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/ForwardRenderer.h"
#include "engine/render/SpriteBatch.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectMath.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/UIDrawList.h"
#include "engine/ui/UIMeshBuilder.h"

namespace Engine {
namespace {

// A run of quads of one graphic sharing a texture: the unit that is reordered.
struct Element {
    // An index into the shared quads rather than a pointer, because the buffer may reallocate
    // while later graphics are added.
    int firstQuad;
    int quadCount;
    const Texture* texture;
    bool clipped;
    Rect clip;
    Rect bounds;
    int depth;
    int key;
    int order;
};

// What must match for runs to be drawn together; an element's key is the index of its entry in
// this list.
struct Key {
    const Texture* texture;
    bool clipped;
    Rect clip;
};

struct State {
    State() {
        quads.reserve(4096);
        elements.reserve(1024);
        keys.reserve(64);
    }
    std::vector<UIMeshBuilder::Quad> quads;
    std::vector<Element> elements;
    std::vector<Key> keys;
    int passId = 0;
};

State& S() {
    static State* state = new State;
    return *state;
}

// Needs at least one quad, as the first one seeds the bounds.
Rect Bounds(const UIMeshBuilder::Quad* quads, int count) {
    Rect bounds = BoundsOf(quads[0].corners);
    for (int i = 1; i < count; ++i) bounds = UnionRects(bounds, BoundsOf(quads[i].corners));
    return bounds;
}

// Scissor rectangles are whole pixels.
Rect PixelRect(const Rect& r) {
    // Edges are rounded, not the size: 10.4 to 20.6 becomes 10 to 21. The max keeps the far edge
    // from falling before the near one.
    const float x0 = std::round(r.XMin()), y0 = std::round(r.YMin());
    return Rect::MinMax(x0, y0, std::max(x0, std::round(r.XMax())), std::max(y0, std::round(r.YMax())));
}

int KeyOf(const Element& e) {
    std::vector<Key>& keys = S().keys;
    // The clip rectangle is compared only when clipping is on, so all unclipped runs of a texture
    // share a key.
    for (size_t i = 0; i < keys.size(); ++i)
        if (keys[i].texture == e.texture && keys[i].clipped == e.clipped && (!e.clipped || keys[i].clip == e.clip))
            return static_cast<int>(i);
    keys.push_back({e.texture, e.clipped, e.clip});
    return static_cast<int>(keys.size()) - 1;
}

// Puts a shadowed copy of the quads from `first` on beneath them.
void AddShadow(const Shadow& shadow, const Matrix4x4& localToScreen, int first) {
    std::vector<UIMeshBuilder::Quad>& quads = S().quads;
    const size_t begin = static_cast<size_t>(first), end = quads.size();
    // With w at 0 the distance is rotated and scaled by the matrix but not moved by its
    // translation.
    const Vector2 offset(localToScreen * Vector4(shadow.EffectDistance(), 0.0f, 0.0f));
    const Color c = shadow.EffectColor();
    for (size_t i = begin; i < end; ++i) {
        // A copy rather than a reference, since push_back may move the buffer. `end` was fixed
        // beforehand, so shadows are not shadowed again.
        UIMeshBuilder::Quad copy = quads[i];
        for (Vector2& corner : copy.corners) corner += offset;
        // The quad's alpha already includes the group's fade; without UseGraphicAlpha the shadow
        // keeps its full alpha even when the graphic fades.
        copy.color = {c.r, c.g, c.b, shadow.UseGraphicAlpha() ? c.a * copy.color.a : c.a};
        quads.push_back(copy);
    }
    // Quads A B followed by shadows A' B' become A' B' A B, so every shadow lies under the whole
    // graphic, not just under its own quad.
    std::rotate(quads.begin() + static_cast<std::ptrdiff_t>(begin), quads.begin() + static_cast<std::ptrdiff_t>(end),
                quads.end());
}

// Turns the quads one graphic emitted from `first` on into elements, dropping invisible
// quads and parts outside the screen or the clip.
void AddElements(const UIDrawList::Entry& entry, int first, const Rect& screen) {
    State& s = S();
    int write = first;
    // Compacts in place and keeps the order; `write` never passes `i`, so no unread quad is
    // overwritten.
    for (size_t i = static_cast<size_t>(first); i < s.quads.size(); ++i)
        if (s.quads[i].color.a > 0.0f) s.quads[static_cast<size_t>(write++)] = s.quads[i];
    s.quads.resize(static_cast<size_t>(write));
    // Rounding comes before KeyOf, so masks that land on the same pixels can share a key.
    const Rect clip = entry.clipped ? PixelRect(entry.clip) : screen;
    for (int start = first; start < write;) {
        int end = start + 1;
        const Texture* texture = s.quads[static_cast<size_t>(start)].texture;
        while (end < write && s.quads[static_cast<size_t>(end)].texture == texture) ++end;
        const Rect bounds =
            IntersectRects(IntersectRects(Bounds(&s.quads[static_cast<size_t>(start)], end - start), clip), screen);
        // Bounds were cut to the clip and the screen, so an empty result means nothing of the run
        // would show. Its quads stay in the buffer without an element.
        if (bounds.width > 0.0f && bounds.height > 0.0f) {
            Element e{start, end - start, texture, entry.clipped, clip, bounds, 0, 0, 0};
            e.key = KeyOf(e);
            e.order = static_cast<int>(s.elements.size());
            s.elements.push_back(e);
        }
        start = end;
    }
}

void DrawLayer(SpriteBatch& batch, std::span<Element> elements) {
    for (size_t i = 0; i < elements.size(); ++i) {
        Element& e = elements[i];
        for (size_t j = 0; j < i; ++j) {
            const Element& below = elements[j];
            if (!RectsOverlap(e.bounds, below.bounds)) continue;
            // A run must lie at least as deep as whatever it covers, and one deeper if the key
            // differs. If A, B, A overlap in turn, the depths are 0, 1, 2; were the second A apart
            // from both, it would get 0 and join the first.
            e.depth = std::max(e.depth, below.depth + (below.key == e.key ? 0 : 1));
        }
    }
    // Runs of equal depth and different keys never overlap, so grouping them by key is harmless.
    // Runs with the same key may overlap, so `order` must keep them as emitted.
    std::sort(elements.begin(), elements.end(), [](const Element& a, const Element& b) {
        if (a.depth != b.depth) return a.depth < b.depth;
        if (a.key != b.key) return a.key < b.key;
        return a.order < b.order;
    });
    const std::vector<UIMeshBuilder::Quad>& quads = S().quads;
    for (const Element& e : elements) {
        if (e.clipped)
            batch.SetScissor(e.clip);
        else
            batch.ClearScissor();
        for (int q = e.firstQuad; q < e.firstQuad + e.quadCount; ++q) {
            const UIMeshBuilder::Quad& quad = quads[static_cast<size_t>(q)];
            batch.DrawQuad(quad.texture, quad.corners, quad.uv, quad.color);
        }
    }
    // Leaves no clip behind for whatever the batch draws next.
    batch.ClearScissor();
}

}  // namespace

void UIRenderer::Install() {
    // A passId of 0 means that no pass is registered.
    if (S().passId != 0) return;
    S().passId = ForwardRenderer::AddOverlayPass([](SpriteBatch& batch) { Draw(batch); });
}

void UIRenderer::Uninstall() {
    if (S().passId == 0) return;
    ForwardRenderer::RemoveOverlayPass(S().passId);
    S().passId = 0;
}

void UIRenderer::Draw(SpriteBatch& batch) {
    State& s = S();
    // Layout must settle before the list is built, since Build reads rectangles and matrices.
    LayoutRebuilder::RebuildIfNeeded();
    UIDrawList::Build();
    const Rect screen{0.0f, 0.0f, static_cast<float>(batch.ScreenWidth()), static_cast<float>(batch.ScreenHeight())};
    const std::span<const UIDrawList::Entry> entries = UIDrawList::Entries();
    for (size_t i = 0; i < entries.size();) {
        s.quads.clear();
        s.elements.clear();
        s.keys.clear();
        const int layer = entries[i].layer;
        for (; i < entries.size() && entries[i].layer == layer; ++i) {
            const UIDrawList::Entry& entry = entries[i];
            const int first = static_cast<int>(s.quads.size());
            UIMeshBuilder mesh(s.quads, entry.localToScreen, entry.alpha);
            entry.graphic->PopulateMesh(mesh);
            const auto* shadow = entry.graphic->GetComponent<Shadow>();
            // The shadow copies the quads just emitted, so it must come after PopulateMesh and
            // before AddElements drops and splits them.
            if (shadow && shadow->Enabled()) AddShadow(*shadow, entry.localToScreen, first);
            AddElements(entry, first, screen);
        }
        DrawLayer(batch, s.elements);
    }
}

}  // namespace Engine
