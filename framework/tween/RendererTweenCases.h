#pragma once

#include <cstdint>
#include <type_traits>

#include "engine/core/Color.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Renderer.h"
#include "framework/tween/TweenCaseFunction.h"
#include "framework/tween/TweenHandle.h"
#include "framework/tween/TweenInterpolation.h"
#include "framework/tween/UpdateMethod.h"

namespace Kelvane {

// Cases and builders for one shader property of a renderer, set through a property block so
// the shared material stays untouched.
class RendererTweenCases {
    using Renderer = Engine::Renderer;
    using Block = Engine::MaterialPropertyBlock;

    // Starts from the value the renderer draws with (its own block's, else its material's).
    // Each step writes the value into the case's copy of the given block and hands that to the
    // renderer, so the block's other properties apply as well.
    template <class TValue>
    class PropertyBlockCase final : public TweenCaseFunction<Renderer, TValue> {
        static constexpr bool IS_COLOR = std::is_same_v<TValue, Engine::Color>;

    public:
        PropertyBlockCase(Renderer& tweenObject, int32_t propertyID, const Block& materialPropertyBlock,
                          TValue resultValue)
            : TweenCaseFunction<Renderer, TValue>(tweenObject, resultValue),
              propertyID(propertyID),
              block(materialPropertyBlock) {
            const Block& current = tweenObject.PropertyBlock();
            if constexpr (IS_COLOR)
                this->startValue = current.HasColor(propertyID) ? current.GetColor(propertyID)
                                                                : tweenObject.DrawMaterial().GetColor(propertyID);
            else
                this->startValue = current.HasFloat(propertyID) ? current.GetFloat(propertyID)
                                                                : tweenObject.DrawMaterial().GetFloat(propertyID);
        }
        void Invoke(float) override {
            Apply(
                TweenInterpolation::LerpUnclamped(this->startValue, this->resultValue, this->Interpolate(this->state)));
        }
        void DefaultComplete() override { Apply(this->resultValue); }

    private:
        void Apply(const TValue& value) {
            if constexpr (IS_COLOR)
                block.SetColor(propertyID, value);
            else
                block.SetFloat(propertyID, value);
            this->tweenObject->SetPropertyBlock(block);
        }

        int32_t propertyID;
        Block block;
    };

public:
    using PropertyBlockColor = PropertyBlockCase<Engine::Color>;
    using PropertyBlockFloat = PropertyBlockCase<float>;

    static TweenCaseHandle DOPropertyBlockColor(Renderer& tweenObject, int32_t colorID,
                                                const Block& materialPropertyBlock, Engine::Color resultValue,
                                                float time, float delay = 0.0f, bool unscaledTime = false,
                                                UpdateMethod updateMethod = UpdateMethod::Update);
    static TweenCaseHandle DOPropertyBlockFloat(Renderer& tweenObject, int32_t floatID,
                                                const Block& materialPropertyBlock, float resultValue, float time,
                                                float delay = 0.0f, bool unscaledTime = false,
                                                UpdateMethod updateMethod = UpdateMethod::Update);
};

}  // namespace Kelvane
