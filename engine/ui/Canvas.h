#pragma once

#include <span>

#include "engine/core/Component.h"

namespace Engine {

class RectTransform;

// A screen-space overlay surface for the UI below it. A root canvas (one with no canvas
// above it) covers the screen: its rectangle is the screen size divided by its scale factor
// (from its CanvasScaler, else 1), so canvas units map to pixels by that factor.
//
// Draw order: root canvases, and nested canvases that override sorting, each form a layer
// sorted by sorting order (ties: the order they were found, root canvases in creation order,
// then depth-first); a nested canvas without override draws inline with its parent. Within a
// layer, hierarchy order decides what is on top. A disabled canvas draws and receives
// nothing below it, but its layout keeps running.
//
// Adding a canvas makes the object's transform a RectTransform.
class Canvas final : public Component {
public:
    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int value) { sortingOrder = value; }
    bool OverrideSorting() const { return overrideSorting; }
    void SetOverrideSorting(bool value) { overrideSorting = value; }

    bool IsRootCanvas() const;
    Canvas* RootCanvas();
    // Pixels per canvas unit of the root canvas.
    float ScaleFactor();
    RectTransform& GetRectTransform() const;

    // Brings every root canvas size and every layout up to date now.
    static void ForceUpdateCanvases();
    // Every canvas that has been active, in creation order.
    static std::span<Canvas* const> AllCanvases();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    friend class LayoutRebuilder;
    int sortingOrder = 0;
    bool overrideSorting = false;
    float scaleFactor = 1.0f;
};

}  // namespace Engine
