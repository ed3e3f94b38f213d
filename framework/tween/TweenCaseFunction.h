#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "framework/tween/TweenCase.h"

namespace Kelvane {

// The base of target-bound cases: one property of one component, from the value it had when
// the case was built to resultValue. The case stops silently once the target is destroyed.
template <class TComponent, class TValue>
class TweenCaseFunction : public TweenCase {
public:
    TweenCaseFunction(TComponent& tweenObject, TValue resultValue)
        : tweenObject(&tweenObject), resultValue(resultValue), target(&tweenObject) {
        parentObject = &tweenObject.GetGameObject();
    }

    // A live component implies a live scene object.
    bool Validate() override { return target.Get() != nullptr; }

    TComponent* tweenObject;  // valid while Validate holds
    TValue startValue{};
    TValue resultValue;

private:
    Engine::Handle<TComponent> target;
};

}  // namespace Kelvane
