/*
 * Tweens one property of a shared material, picked by an integer id, whose value is a colour or a
 * float. One case template serves both kinds and chooses the getter and setter at compile time. It
 * reads the start value when built, writes a blend of start and target at each step, and writes
 * the exact target on completion.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <type_traits>

#include "engine/core/Color.h"
#include "engine/render/Material.h"
#include "framework/tween/TweenCase.h"
#include "framework/tween/TweenHandle.h"
#include "framework/tween/TweenInterpolation.h"
#include "framework/tween/UpdateMethod.h"

namespace Kelvane {

// Cases and builders for a colour or float property of a material itself: every renderer
// sharing the material changes with it.
class MaterialTweenCases {
    using Material = Engine::Material;

    // A material belongs to no scene object: the case holds it weakly and stops silently
    // once the last owner has let it go.
    template <class TValue>
    class MaterialPropertyCase final : public TweenCase {
        static constexpr bool IS_COLOR = std::is_same_v<TValue, Engine::Color>;

    public:
        // The pointer must not be null, as the start value is read through it at once. In the body
        // tweenObject means the shared pointer parameter, not the weak member of the same name.
        MaterialPropertyCase(const std::shared_ptr<Material>& tweenObject, int32_t propertyID, TValue resultValue)
            : resultValue(resultValue), tweenObject(tweenObject), propertyID(propertyID) {
            if constexpr (IS_COLOR)
                startValue = tweenObject->GetColor(propertyID);
            else
                startValue = tweenObject->GetFloat(propertyID);
        }
        bool Validate() override { return !tweenObject.expired(); }
        void Invoke(float) override {
            Apply(TweenInterpolation::LerpUnclamped(startValue, resultValue, Interpolate(state)));
        }
        void DefaultComplete() override { Apply(resultValue); }

        TValue startValue{};
        TValue resultValue;

    private:
        // Invoke and DefaultComplete both write through here and need an owner to be still alive,
        // which is what Validate reports. The locked pointer then keeps the material alive until
        // the write is done.
        void Apply(const TValue& value) {
            const std::shared_ptr<Material> material = tweenObject.lock();
            if constexpr (IS_COLOR)
                material->SetColor(propertyID, value);
            else
                material->SetFloat(propertyID, value);
        }

        std::weak_ptr<Material> tweenObject;
        int32_t propertyID;
    };

public:
    using MaterialColor = MaterialPropertyCase<Engine::Color>;
    using MaterialFloat = MaterialPropertyCase<float>;

    static TweenCaseHandle DOColor(const std::shared_ptr<Material>& tweenObject, int32_t colorID,
                                   Engine::Color resultValue, float time, float delay = 0.0f, bool unscaledTime = false,
                                   UpdateMethod updateMethod = UpdateMethod::Update);
    static TweenCaseHandle DoFloat(const std::shared_ptr<Material>& material, int32_t floatId, float resultValue,
                                   float time, float delay = 0.0f, bool unscaledTime = false,
                                   UpdateMethod updateMethod = UpdateMethod::Update);
};

}  // namespace Kelvane
