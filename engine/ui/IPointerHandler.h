#pragma once

#include <cstdint>

#include "engine/ui/PointerEventData.h"

namespace Engine {

// A component that receives pointer events. HandledPointerEvents() tells which kinds (a
// mask of PointerEventBit values); an event goes to the nearest object, from the hit object
// upwards, that has an enabled component handling that kind, and to every such component
// on it.
class IPointerHandler {
public:
    virtual ~IPointerHandler() = default;
    virtual uint32_t HandledPointerEvents() const = 0;
    virtual void OnPointerEnter(PointerEventData& data) {}
    virtual void OnPointerExit(PointerEventData& data) {}
    virtual void OnPointerDown(PointerEventData& data) {}
    virtual void OnPointerUp(PointerEventData& data) {}
    virtual void OnPointerClick(PointerEventData& data) {}
    virtual void OnInitializePotentialDrag(PointerEventData& data) {}
    virtual void OnBeginDrag(PointerEventData& data) {}
    virtual void OnDrag(PointerEventData& data) {}
    virtual void OnEndDrag(PointerEventData& data) {}
};

}  // namespace Engine
