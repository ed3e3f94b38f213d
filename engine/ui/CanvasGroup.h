#pragma once

#include "engine/core/Component.h"

namespace Engine {

// Settings for a whole subtree: its alpha multiplies the colours of every graphic below it
// (groups multiply through each other), `interactable` false makes every button below it
// ignore input, and `blocksRaycasts` false lets pointer events pass through its graphics.
// A group that ignores parent groups starts the chain afresh.
class CanvasGroup : public Component {
public:
    float Alpha() const { return alpha; }
    void SetAlpha(float value) { alpha = value; }
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }
    bool BlocksRaycasts() const { return blocksRaycasts; }
    void SetBlocksRaycasts(bool value) { blocksRaycasts = value; }
    bool IgnoreParentGroups() const { return ignoreParentGroups; }
    void SetIgnoreParentGroups(bool value) { ignoreParentGroups = value; }

private:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;
};

}  // namespace Engine
