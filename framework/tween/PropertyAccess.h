#pragma once

#include <functional>

#include "engine/core/Color.h"

namespace Kelvane {

// How a property case reads and writes its property: Read(component) and
// Write(component, value), with Value the kind of value animated.
struct PropertyAccess {
    // Through a getter and a setter of the component.
    template <class TComponent, class TValue, auto Get, auto Set>
    struct Member {
        using Value = TValue;
        static TValue Read(TComponent& component) { return std::invoke(Get, component); }
        static void Write(TComponent& component, const TValue& value) { std::invoke(Set, component, value); }
    };

    // The alpha of a colour property; the other channels keep whatever they are when written.
    template <class TComponent, auto Get, auto Set>
    struct ColorAlpha {
        using Value = float;
        static float Read(TComponent& component) { return std::invoke(Get, component).a; }
        static void Write(TComponent& component, const float& alpha) {
            Engine::Color colour = std::invoke(Get, component);
            colour.a = alpha;
            std::invoke(Set, component, colour);
        }
    };
};

}  // namespace Kelvane
