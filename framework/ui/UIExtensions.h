#pragma once

#include "engine/core/Event.h"
#include "engine/ui/EventTrigger.h"

namespace Engine {
class Button;
class Component;
class GameObject;
}  // namespace Engine

namespace Kelvane {

// Input helpers for UI elements.
class UIExtensions {
public:
    // Simulates a tap: the button becomes the selected object, receives a left-button click
    // on the next frame, and is deselected 0.2 s (unscaled) after that.
    static void ClickButton(Engine::Button& button);
    // Subscribes `call` to one kind of pointer event of the element, adding the element's
    // event trigger when it has none.
    static Engine::EventToken AddEvent(Engine::Component& element, Engine::EventTriggerType triggerType,
                                       Engine::EventTrigger::Callback call);
    static Engine::EventToken AddEvent(Engine::GameObject& element, Engine::EventTriggerType triggerType,
                                       Engine::EventTrigger::Callback call);
};

}  // namespace Kelvane
