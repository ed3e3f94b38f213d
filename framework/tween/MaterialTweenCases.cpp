/*
 * Starts tweens on a material's colour or float property, chosen by the id passed in. The caller's
 * shared pointer is only borrowed: the running case keeps a weak one, so starting a tween does not
 * prolong the material's life, and some owner must outlast it.
 */
#include "framework/tween/MaterialTweenCases.h"

#include "framework/tween/PropertyTweenCase.h"

namespace Kelvane {

TweenCaseHandle MaterialTweenCases::DOColor(const std::shared_ptr<Material>& tweenObject, int32_t colorID,
                                            Engine::Color resultValue, float time, float delay, bool unscaledTime,
                                            UpdateMethod updateMethod) {
    return StartCase<MaterialColor>(time, delay, unscaledTime, updateMethod, tweenObject, colorID, resultValue);
}

TweenCaseHandle MaterialTweenCases::DoFloat(const std::shared_ptr<Material>& material, int32_t floatId,
                                            float resultValue, float time, float delay, bool unscaledTime,
                                            UpdateMethod updateMethod) {
    return StartCase<MaterialFloat>(time, delay, unscaledTime, updateMethod, material, floatId, resultValue);
}

}  // namespace Kelvane
