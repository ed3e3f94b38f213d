/*
 * Drives UI elements through the event system: one helper plays out a button click in scheduled
 * steps, the other attaches pointer listeners through an event trigger.
 */
#include "framework/ui/UIExtensions.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEventData.h"
#include "framework/core/CoreExtensions.h"
#include "framework/tween/Tween.h"

namespace Kelvane {
namespace {

constexpr float DESELECT_DELAY = 0.2f;

}  // namespace

void UIExtensions::ClickButton(Engine::Button& button) {
    Engine::EventSystem::SetSelectedGameObject(&button.GetGameObject());
    // The button may be destroyed before the next frame, so the lambda keeps a handle and checks
    // it when it runs.
    const Engine::Handle<Engine::Button> target(&button);
    Tween::NextFrame(
        [target] {
            Engine::Button* clicked = target.Get();
            if (!clicked) return;
            Engine::PointerEventData data;
            data.pointerId = Engine::Input::kMousePointerId;
            data.pointerPress = &clicked->GetGameObject();
            data.eligibleForClick = true;
            Engine::EventSystem::Execute(&clicked->GetGameObject(), Engine::PointerEventType::PointerClick, data);
            // Counted from the click, not from the call: at 50 frames per second the deselect
            // comes about 0.02 + 0.2 = 0.22 s after ClickButton.
            Tween::DelayedCall(
                DESELECT_DELAY, [] { Engine::EventSystem::SetSelectedGameObject(nullptr); }, true);
        },
        1, true);
}

Engine::EventToken UIExtensions::AddEvent(Engine::Component& element, Engine::EventTriggerType triggerType,
                                          Engine::EventTrigger::Callback call) {
    return AddEvent(element.GetGameObject(), triggerType, std::move(call));
}

Engine::EventToken UIExtensions::AddEvent(Engine::GameObject& element, Engine::EventTriggerType triggerType,
                                          Engine::EventTrigger::Callback call) {
    // An existing trigger is reused, so several listeners on one object share a component.
    return CoreExtensions::GetOrSetComponent<Engine::EventTrigger>(element)->AddListener(triggerType, std::move(call));
}

}  // namespace Kelvane
