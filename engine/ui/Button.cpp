/*
 * Derives a visual state from the pointer flags and interactability, and fades the target graphic
 * to the matching tint. Pointer events apply a new state at once, while Update compares the
 * current state with `applied` to notice changes that come without an event, such as a canvas
 * group being switched off. Clicks reach onClick only while the button is active and interactable.
 */
#include "engine/ui/Button.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace Engine {

// A graphic assigned earlier is kept; otherwise one on the same object is used.
void Button::Awake() {
    if (!targetGraphic) targetGraphic = GetGameObject().GetComponent<Graphic>();
}

void Button::OnEnable() { ApplyState(true); }

// Forgets the pointer, so that a button disabled while held does not come back pressed, and
// removes the tint without a fade.
void Button::OnDisable() {
    pointerInside = pointerDown = false;
    if (Graphic* g = targetGraphic.Get(); g && transition == Transition::ColorTint)
        g->CrossFadeColor(Color::White(), 0.0f, true);
}

void Button::Update() {
    if (CurrentState() != applied) ApplyState(false);
}

void Button::SetTargetGraphic(Graphic* graphic) {
    targetGraphic = graphic;
    if (IsActiveAndEnabled()) ApplyState(true);
}

// Goes from the nearest group outwards, and the first enabled group that is not interactable
// blocks the button. A group that ignores its parents ends the search only after its own check; a
// disabled one is passed over, including its ignore setting.
bool Button::IsInteractable() const {
    if (!interactable) return false;
    for (const CanvasGroup* group : GroupsAbove()) {
        if (!group->Enabled()) continue;
        if (!group->Interactable()) return false;
        if (group->IgnoreParentGroups()) break;
    }
    return true;
}

// Rebuilds the list only when the hierarchy or the set of groups has a new version, as Update asks
// for it every frame. Group settings are not cached; IsInteractable reads them afresh.
const std::vector<const CanvasGroup*>& Button::GroupsAbove() const {
    if (groupsHierarchyVersion == GameObject::HierarchyVersion() &&
        groupsInstancesVersion == CanvasGroup::InstancesVersion())
        return groupsAbove;
    groupsHierarchyVersion = GameObject::HierarchyVersion();
    groupsInstancesVersion = CanvasGroup::InstancesVersion();
    groupsAbove.clear();
    for (const GameObject* o = &GetGameObject(); o; o = o->ParentObject())
        if (const auto* group = o->GetComponent<CanvasGroup>()) groupsAbove.push_back(group);
    return groupsAbove;
}

// The order decides: disabled beats any pointer state. Dragging a held pointer off the button
// gives Normal, and moving it back gives Pressed again.
Button::State Button::CurrentState() const {
    if (!IsInteractable()) return State::Disabled;
    if (pointerDown && pointerInside) return State::Pressed;
    if (pointerInside) return State::Highlighted;
    return State::Normal;
}

void Button::ApplyState(bool instant) {
    // Recorded even when there is nothing to tint, or Update would call this again every frame.
    applied = CurrentState();
    Graphic* g = targetGraphic.Get();
    if (!g || transition != Transition::ColorTint) return;
    Color c = colors.normalColor;
    switch (applied) {
        case State::Normal:
            c = colors.normalColor;
            break;
        case State::Highlighted:
            c = colors.highlightedColor;
            break;
        case State::Pressed:
            c = colors.pressedColor;
            break;
        case State::Disabled:
            c = colors.disabledColor;
            break;
    }
    // The multiplier scales alpha too, so a value below 1 also makes the tint more transparent.
    const float m = colors.colorMultiplier;
    g->CrossFadeColor({c.r * m, c.g * m, c.b * m, c.a * m}, instant ? 0.0f : colors.fadeDuration, true);
}

uint32_t Button::HandledPointerEvents() const {
    return PointerEventBit(PointerEventType::PointerEnter) | PointerEventBit(PointerEventType::PointerExit) |
           PointerEventBit(PointerEventType::PointerDown) | PointerEventBit(PointerEventType::PointerUp) |
           PointerEventBit(PointerEventType::PointerClick);
}

void Button::OnPointerEnter(PointerEventData&) {
    pointerInside = true;
    ApplyState(false);
}

void Button::OnPointerExit(PointerEventData&) {
    pointerInside = false;
    ApplyState(false);
}

void Button::OnPointerDown(PointerEventData&) {
    pointerDown = true;
    ApplyState(false);
}

void Button::OnPointerUp(PointerEventData&) {
    pointerDown = false;
    ApplyState(false);
}

void Button::OnPointerClick(PointerEventData&) {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
}

}  // namespace Engine
