/*
 * Stores listeners per event kind and derives the handled-events mask from which lists are
 * non-empty.
 */
#include "engine/ui/EventTrigger.h"

namespace Engine {

EventToken EventTrigger::AddListener(EventTriggerType type, Callback callback) {
    return Listeners(type).Subscribe(std::move(callback));
}

void EventTrigger::RemoveListener(EventTriggerType type, EventToken token) { Listeners(type).Unsubscribe(token); }

Event<PointerEventData&>& EventTrigger::Listeners(EventTriggerType type) { return events[static_cast<size_t>(type)]; }

uint32_t EventTrigger::HandledPointerEvents() const {
    uint32_t mask = 0;
    // The bit position is the kind's numeric value, so listeners on kind 2 alone give mask 4.
    for (size_t i = 0; i < kKinds; ++i)
        if (!events[i].Empty()) mask |= 1u << i;
    return mask;
}

}  // namespace Engine
