/*
 * Plays a scale bounce on one transform by sampling three curves at the eased progress.
 * StartBounce ends the previous bounce, builds a case from the current curves and keeps its handle
 * in bounceCase for the next Clear. Init has to supply the transform before a bounce can play.
 */
#include "framework/tween/SimpleBounce.h"

#include <cmath>
#include <memory>
#include <utility>

#include "framework/tween/TweenExtensions.h"

namespace Kelvane {

// The result value of 1 is the end of the progress range that DefaultComplete passes to Apply, not
// a scale.
SimpleBounce::TweenCaseSimpleBounce::TweenCaseSimpleBounce(Engine::Transform& tweenObject,
                                                           Engine::AnimationCurve bounceScaleX,
                                                           Engine::AnimationCurve bounceScaleY,
                                                           Engine::AnimationCurve bounceScaleZ, float exponent)
    : TweenCaseFunction(tweenObject, 1.0f),
      bounceScaleX(std::move(bounceScaleX)),
      bounceScaleY(std::move(bounceScaleY)),
      bounceScaleZ(std::move(bounceScaleZ)),
      exponent(exponent) {}

void SimpleBounce::TweenCaseSimpleBounce::Apply(float v) {
    // An exponent of 1 keeps the curve value; with 2, a value of 1.2 becomes 1.44 and 0.9 becomes
    // 0.81.
    tweenObject->SetLocalScale({std::pow(bounceScaleX.Evaluate(v), exponent),
                                std::pow(bounceScaleY.Evaluate(v), exponent),
                                std::pow(bounceScaleZ.Evaluate(v), exponent)});
}

void SimpleBounce::TweenCaseSimpleBounce::Invoke(float) { Apply(Interpolate(state)); }

void SimpleBounce::TweenCaseSimpleBounce::DefaultComplete() { Apply(resultValue); }

void SimpleBounce::Bounce(SimpleCallback onComplete) { StartBounce(1.0f, std::move(onComplete)); }

void SimpleBounce::Clear() { TweenExtensions::KillActive(bounceCase); }

void SimpleBounce::StartBounce(float exponent, SimpleCallback onComplete) {
    Clear();
    // Without a transform, onComplete is dropped and does not run.
    if (!transform) return;
    auto tweenCase =
        std::make_unique<TweenCaseSimpleBounce>(*transform, bounceScaleX, bounceScaleY, bounceScaleZ, exponent);
    // The callback has to be attached before the case is moved into StartTween.
    tweenCase->OnComplete(std::move(onComplete));
    bounceCase = TweenCase::StartTween(std::move(tweenCase), bounceDuration, 0.0f, false, UpdateMethod::Update);
}

}  // namespace Kelvane
