#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/IPointerHandler.h"

namespace Engine {

class CanvasGroup;

// A clickable element: raises onClick when a press is released over it, if it is
// interactable (its own flag and every canvas group above it). With the colour tint
// transition its target graphic (the graphic on its object unless set) is tinted by state:
// normal, highlighted (pointer over it), pressed, disabled; tints fade over fadeDuration
// seconds of unscaled time.
class Button : public Component, public IPointerHandler {
public:
    enum class Transition { None = 0, ColorTint = 1 };
    struct ColorBlock {
        Color normalColor{1.0f, 1.0f, 1.0f, 1.0f};
        Color highlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
        Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
        Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
        float colorMultiplier = 1.0f;
        float fadeDuration = 0.1f;
    };

    Event<> onClick;

    bool Interactable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }
    // Interactable and allowed by every canvas group above.
    bool IsInteractable() const;
    Graphic* TargetGraphic() const { return targetGraphic.Get(); }
    void SetTargetGraphic(Graphic* graphic);
    Transition GetTransition() const { return transition; }
    void SetTransition(Transition value) { transition = value; }
    const ColorBlock& Colors() const { return colors; }
    void SetColors(const ColorBlock& value) { colors = value; }

    uint32_t HandledPointerEvents() const override;
    void OnPointerEnter(PointerEventData& data) override;
    void OnPointerExit(PointerEventData& data) override;
    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnPointerClick(PointerEventData& data) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    enum class State { Normal, Highlighted, Pressed, Disabled };
    State CurrentState() const;
    void ApplyState(bool instant);
    // The canvas groups on this object and above it, nearest first; looked up again only
    // after the hierarchy or the set of groups changed, since the state is checked every frame.
    const std::vector<const CanvasGroup*>& GroupsAbove() const;

    Handle<Graphic> targetGraphic;
    bool interactable = true;
    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    bool pointerInside = false;
    bool pointerDown = false;
    State applied = State::Normal;
    mutable std::vector<const CanvasGroup*> groupsAbove;
    mutable uint64_t groupsHierarchyVersion = UINT64_MAX;
    mutable uint64_t groupsInstancesVersion = UINT64_MAX;
};

}  // namespace Engine
