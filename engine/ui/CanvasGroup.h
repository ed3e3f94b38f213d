#pragma once

#include <cstdint>

#include "engine/core/Component.h"

namespace Engine {

// Settings for a whole subtree: its alpha multiplies the colours of every graphic below it
// (groups multiply through each other), `interactable` false makes every button below it
// ignore input, and `blocksRaycasts` false lets pointer events pass through its graphics.
// A group that ignores parent groups starts the chain afresh.
class CanvasGroup final : public Component {
public:
    CanvasGroup() { ++instancesVersion; }
    ~CanvasGroup() override { ++instancesVersion; }
    CanvasGroup(const CanvasGroup&) = delete;
    CanvasGroup& operator=(const CanvasGroup&) = delete;
    // Grows whenever a group is created or destroyed, so views of the groups above an object
    // (kept by buttons, checked every frame) know when to look again.
    static uint64_t InstancesVersion() { return instancesVersion; }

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
    static inline uint64_t instancesVersion = 0;
};

}  // namespace Engine
