/*
 * Keeps one shared list of canvases, filled by Awake and emptied by OnDestroy, and answers root
 * and scale queries by climbing the object hierarchy. Both list changes mark the layout dirty, and
 * the scale query rebuilds a dirty layout before it reads the factor.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace Engine {
namespace {

std::vector<Canvas*>& Registry() {
    static auto* canvases = new std::vector<Canvas*>;
    return *canvases;
}

}  // namespace

void Canvas::Awake() {
    GetGameObject().UseTransform<RectTransform>();
    Registry().push_back(this);
    LayoutRebuilder::MarkLayoutDirty();
}

void Canvas::OnDestroy() {
    std::erase(Registry(), this);
    LayoutRebuilder::MarkLayoutDirty();
}

bool Canvas::IsRootCanvas() const {
    const GameObject* parent = GetGameObject().ParentObject();
    return !parent || !parent->GetComponentInParent<Canvas>();
}

// Overwrites the result while climbing, so the highest canvas wins: with A above B above C, a call
// on C yields A, and a call on A yields A itself.
Canvas* Canvas::RootCanvas() {
    Canvas* root = this;
    for (const GameObject* o = GetGameObject().ParentObject(); o; o = o->ParentObject())
        if (auto* c = o->GetComponent<Canvas>()) root = c;
    return root;
}

float Canvas::ScaleFactor() {
    LayoutRebuilder::RebuildIfNeeded();
    return RootCanvas()->scaleFactor;
}

RectTransform& Canvas::GetRectTransform() const { return GetGameObject().UseTransform<RectTransform>(); }

void Canvas::ForceUpdateCanvases() { LayoutRebuilder::RebuildIfNeeded(); }

std::span<Canvas* const> Canvas::AllCanvases() { return Registry(); }

}  // namespace Engine
