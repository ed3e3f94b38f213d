/*
 * Decides when a layout pass is due and runs it. One shared state holds a version that each dirty
 * mark raises, plus the version, hierarchy version and screen size of the last pass; a difference
 * in one of them means dirty. A pass sizes the active root canvases and flattens the controllers
 * below them into a list with parents before children. It walks that list backwards to compute
 * sizes and forwards to set rectangles, one axis after the other.
 */
#include "engine/ui/LayoutRebuilder.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ILayoutController.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

namespace Engine {
namespace {

struct Controller {
    ILayoutController* controller;
    // Null when the controller reports no sizes of its own; the size-computing loops then skip it.
    ILayoutElement* element;
};

struct State {
    State() { controllers.reserve(256); }
    // Starts ahead of `builtVersion`, so the first check finds layout dirty.
    uint64_t version = 1;
    uint64_t builtVersion = 0;
    uint64_t builtHierarchy = 0;
    int builtWidth = -1;
    int builtHeight = -1;
    // While set, RectTransform getters called from within the pass read current values instead of
    // starting a nested pass.
    bool rebuilding = false;
    uint64_t rebuilds = 0;
    std::vector<Controller> controllers;
};

State& S() {
    // Never deleted, so the state stays usable while other static objects are destroyed at exit.
    static State* state = new State;
    return *state;
}

// Returns the scale factor it applied.
float SizeRootCanvas(Canvas& canvas, int width, int height) {
    const auto* scaler = canvas.GetComponent<CanvasScaler>();
    const float scale = scaler && scaler->IsActiveAndEnabled() ? scaler->ComputeScaleFactor(width, height) : 1.0f;
    RectTransform& rect = canvas.GetRectTransform();
    rect.SetAnchors(Vector2(0.0f), Vector2(0.0f));
    rect.SetPivot(Vector2(0.5f));
    // On a 1920 x 1080 screen with scale 2 the canvas measures 960 x 540 units, and the local
    // scale below brings it back to screen pixels.
    rect.SetSizeDelta(Vector2(static_cast<float>(width), static_cast<float>(height)) / scale);
    const Transform* parent = rect.Parent();
    const Vector3 parentScale = parent ? parent->LossyScale() : Vector3(1.0f);
    rect.SetLocalScale(Vector3(scale) / parentScale);
    rect.SetRotation(Quat::Identity());
    rect.SetPosition(Vector3(static_cast<float>(width) * 0.5f, static_cast<float>(height) * 0.5f, 0.0f));
    return scale;
}

void AddControllers(const GameObject& object, bool selfControllers) {
    for (int i = 0, n = object.ComponentCount(); i < n; ++i) {
        Component* c = object.GetComponentAt(i);
        auto* controller = dynamic_cast<ILayoutController*>(c);
        // Checking the component alone is enough, because Collect has already turned away inactive
        // objects.
        if (!controller || !c->Enabled() || controller->ControlsSelf() != selfControllers) continue;
        S().controllers.push_back({controller, dynamic_cast<ILayoutElement*>(c)});
    }
}

void Collect(const GameObject& object) {
    if (!object.ActiveInHierarchy()) return;
    // Controllers that control their own object are listed first, so the forward loops run them
    // before the others on that object.
    AddControllers(object, true);
    AddControllers(object, false);
    for (const auto& child : object.Children()) Collect(*child);
}

}  // namespace

void LayoutRebuilder::MarkLayoutDirty() { ++S().version; }

bool LayoutRebuilder::IsDirty() {
    const State& s = S();
    return s.version != s.builtVersion || GameObject::HierarchyVersion() != s.builtHierarchy ||
           Screen::Width() != s.builtWidth || Screen::Height() != s.builtHeight;
}

void LayoutRebuilder::RebuildIfNeeded() {
    if (S().rebuilding || !IsDirty()) return;
    ForceRebuild();
}

void LayoutRebuilder::ForceRebuild() {
    State& s = S();
    if (s.rebuilding) return;
    s.rebuilding = true;
    ++s.rebuilds;
    const int width = Screen::Width(), height = Screen::Height();
    s.controllers.clear();
    for (Canvas* canvas : Canvas::AllCanvases()) {
        if (!canvas->GetGameObject().ActiveInHierarchy() || !canvas->IsRootCanvas()) continue;
        canvas->scaleFactor = SizeRootCanvas(*canvas, width, height);
        Collect(canvas->GetGameObject());
    }
    // Signed, so that the backward loops can count below zero and stop.
    const auto count = static_cast<std::ptrdiff_t>(s.controllers.size());
    for (std::ptrdiff_t i = count - 1; i >= 0; --i)
        if (ILayoutElement* e = s.controllers[static_cast<size_t>(i)].element) e->CalculateLayoutInputHorizontal();
    for (std::ptrdiff_t i = 0; i < count; ++i) s.controllers[static_cast<size_t>(i)].controller->SetLayoutHorizontal();
    // Runs after the horizontal rectangles are set, so heights can depend on final widths.
    for (std::ptrdiff_t i = count - 1; i >= 0; --i)
        if (ILayoutElement* e = s.controllers[static_cast<size_t>(i)].element) e->CalculateLayoutInputVertical();
    for (std::ptrdiff_t i = 0; i < count; ++i) s.controllers[static_cast<size_t>(i)].controller->SetLayoutVertical();
    // Copied at the end because the pass itself raises the version through the rectangle setters;
    // an earlier copy would leave layout dirty after every such pass.
    s.builtVersion = s.version;
    s.builtHierarchy = GameObject::HierarchyVersion();
    s.builtWidth = width;
    s.builtHeight = height;
    s.rebuilding = false;
}

uint64_t LayoutRebuilder::RebuildCount() { return S().rebuilds; }

}  // namespace Engine
