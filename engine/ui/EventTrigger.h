/*
 * Lets code subscribe to an object's pointer events without writing a handler class. Each override
 * passes its event to Raise with the matching kind, which invokes the list at that index; the mask
 * is worked out from the same lists on request, so adding or removing a listener changes what the
 * object handles at the next query.
 */
#pragma once

#include <array>
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/IPointerHandler.h"

namespace Engine {

using EventTriggerType = PointerEventType;

// Forwards pointer events of its object to listeners, one list per event kind. It handles
// only the kinds that have listeners, so the others keep bubbling to its ancestors.
class EventTrigger : public Component, public IPointerHandler {
public:
    using Callback = std::function<void(PointerEventData&)>;

    EventToken AddListener(EventTriggerType type, Callback callback);
    void RemoveListener(EventTriggerType type, EventToken token);
    Event<PointerEventData&>& Listeners(EventTriggerType type);

    uint32_t HandledPointerEvents() const override;
    void OnPointerEnter(PointerEventData& data) override { Raise(EventTriggerType::PointerEnter, data); }
    void OnPointerExit(PointerEventData& data) override { Raise(EventTriggerType::PointerExit, data); }
    void OnPointerDown(PointerEventData& data) override { Raise(EventTriggerType::PointerDown, data); }
    void OnPointerUp(PointerEventData& data) override { Raise(EventTriggerType::PointerUp, data); }
    void OnPointerClick(PointerEventData& data) override { Raise(EventTriggerType::PointerClick, data); }
    void OnInitializePotentialDrag(PointerEventData& data) override {
        Raise(EventTriggerType::InitializePotentialDrag, data);
    }
    void OnBeginDrag(PointerEventData& data) override { Raise(EventTriggerType::BeginDrag, data); }
    void OnDrag(PointerEventData& data) override { Raise(EventTriggerType::Drag, data); }
    void OnEndDrag(PointerEventData& data) override { Raise(EventTriggerType::EndDrag, data); }

private:
    // Relies on EndDrag being the last kind and on values running from 0 without gaps. A kind
    // added after it would index past the end of the array unless this count follows.
    static constexpr size_t kKinds = static_cast<size_t>(EventTriggerType::EndDrag) + 1;
    void Raise(EventTriggerType type, PointerEventData& data) { Listeners(type).Invoke(data); }

    std::array<Event<PointerEventData&>, kKinds> events;
};

}  // namespace Engine
