/*
 * Implements tween cases that feed callbacks or wait for something instead of animating a scene
 * object. The value cases pass an interpolated value on each step and the end value on completion.
 * NextFrame and AsyncOperationTweenCase finish themselves through Complete, while Condition leaves
 * that to its callback. The builders attach callbacks or a binding first and then move the case
 * into StartTween.
 */
#include "framework/tween/SystemTweenCases.h"

#include <limits>
#include <utility>

#include "engine/core/Component.h"
#include "framework/tween/TweenInterpolation.h"

namespace Kelvane {
namespace {
constexpr float ENDLESS = std::numeric_limits<float>::max();
}  // namespace

using TweenInterpolation::LerpUnclamped;

SystemTweenCases::Float::Float(float startValue, float resultValue, TweenFloatCallback callback)
    : startValue(startValue), resultValue(resultValue), callback(std::move(callback)) {}

void SystemTweenCases::Float::Invoke(float) {
    if (callback) callback(LerpUnclamped(startValue, resultValue, Interpolate(state)));
}

void SystemTweenCases::Float::DefaultComplete() {
    // Passing resultValue itself gives the callback the exact end value, whatever the last step
    // produced.
    if (callback) callback(resultValue);
}

SystemTweenCases::ColorCase::ColorCase(Engine::Color startValue, Engine::Color resultValue, TweenColorCallback callback)
    : startValue(startValue), resultValue(resultValue), callback(std::move(callback)) {}

void SystemTweenCases::ColorCase::Invoke(float) {
    // The blend is unclamped, so an easing that leaves the range 0 to 1 carries the channels
    // beyond the two colours.
    if (callback) callback(LerpUnclamped(startValue, resultValue, Interpolate(state)));
}

void SystemTweenCases::ColorCase::DefaultComplete() {
    if (callback) callback(resultValue);
}

// The extra 1 makes up for Invoke counting down before it tests: offset 0 is stored as 1 and
// completes on the first step, offset 2 as 3 and completes on the third.
SystemTweenCases::NextFrame::NextFrame(SimpleCallback callback, int32_t framesOffset)
    : callback(std::move(callback)), framesOffset(framesOffset + 1) {}

void SystemTweenCases::NextFrame::Invoke(float) {
    if (--framesOffset <= 0) Complete();
}

void SystemTweenCases::NextFrame::DefaultComplete() {
    if (callback) callback();
}

SystemTweenCases::Condition::Condition(TweenConditionCallback callback) : callback(std::move(callback)) {}

void SystemTweenCases::Condition::Invoke(float) {
    if (callback) callback(*this);
}

SystemTweenCases::AsyncOperationTweenCase::AsyncOperationTweenCase(
    std::shared_ptr<Engine::AsyncOperation> asyncOperation)
    : asyncOperation(std::move(asyncOperation)) {}

void SystemTweenCases::AsyncOperationTweenCase::Invoke(float) {
    // Progress dereferences the operation without a check, so this step relies on Validate having
    // refused a null one.
    if (Progress() >= 1.0f) Complete();
}

TweenHandle<SystemTweenCases::AsyncOperationTweenCase> SystemTweenCases::OnCompleted(
    std::shared_ptr<Engine::AsyncOperation> tweenObject, SimpleCallback onCompleted) {
    auto tweenCase = std::make_unique<AsyncOperationTweenCase>(std::move(tweenObject));
    tweenCase->OnComplete(std::move(onCompleted));
    // The endless duration keeps the tween from finishing by time before the operation does.
    return TweenCase::StartTween(std::move(tweenCase), ENDLESS, 0.0f, true, Kelvane::UpdateMethod::Update);
}

TweenCaseHandle SystemTweenCases::DOAction(Engine::Component& tweenObject, TweenFloatCallback action, float startValue,
                                           float resultValue, float time, float delay, bool unscaledTime,
                                           Kelvane::UpdateMethod updateMethod) {
    auto tweenCase = std::make_unique<Float>(startValue, resultValue, std::move(action));
    // Float's own Validate returns true in all cases, so this binding is what ties the tween to
    // the component.
    tweenCase->BindTo(tweenObject);
    return TweenCase::StartTween(std::move(tweenCase), time, delay, unscaledTime, updateMethod);
}

}  // namespace Kelvane
