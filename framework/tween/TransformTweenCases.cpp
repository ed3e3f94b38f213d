/*
 * Moves, rotates and scales transforms over time. The builders pass timing and constructor
 * arguments to Start, which creates the case and hands it to StartTween; Invoke then turns
 * progress or elapsed time into a pose, and DefaultComplete sets the final pose where a case has
 * one. Start poses are captured in the constructors. Cases that aim at another transform read its
 * position again on each step and check in Validate that it still exists.
 */
#include "framework/tween/TransformTweenCases.h"

#include <cmath>
#include <limits>
#include <memory>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "framework/core/Bezier.h"

namespace Kelvane {
namespace {

using Engine::Quaternion;
using Engine::Transform;
using Engine::Vector3;
using TweenInterpolation::LerpUnclamped;

// Duration for cases that time must not end. Progress through it stays practically at 0, so such
// cases have to work from deltaTime and not from state.
constexpr float ENDLESS = std::numeric_limits<float>::max();

// Creates the case at once, before StartTween sees the delay. A start pose read in a constructor
// therefore dates from the builder call, and a move made during the delay is not picked up.
template <class Case, class... Args>
TweenCaseHandle Start(float time, float delay, bool unscaledTime, UpdateMethod updateMethod, Args&&... args) {
    return TweenCase::StartTween(std::make_unique<Case>(std::forward<Args>(args)...), time, delay, unscaledTime,
                                 updateMethod);
}

// Places the control point at the midpoint plus the offset. From (0, 0, 0) to (10, 0, 0) with
// offset (0, 4, 0) it is (5, 4, 0); a quadratic curve rises only half as far, so its peak is at y
// = 2.
Vector3 OffsetControlPoint(const Vector3& start, const Vector3& end, const Vector3& offset) {
    return (start + end) * 0.5f + offset;
}

// The signed shortest turn from one angle to another, in (-180, 180].
float DeltaAngle(float from, float to) {
    // fmod keeps the sign of its first argument, so delta lies between -360 and 360 and one
    // correction is enough. From 350 to 10 it is -340, which becomes 20; from 10 to 350 it is 340,
    // which becomes -20.
    float delta = std::fmod(to - from, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    // Exactly -180 becomes 180, so a half turn goes the positive way whichever angle it starts
    // from.
    if (delta <= -180.0f) delta += 360.0f;
    return delta;
}

}  // namespace

// The target position passed to the base is only a snapshot; Invoke and DefaultComplete use the
// live position.
TransformTweenCases::PositionTransform::PositionTransform(Transform& tweenObject, Transform& target)
    : TweenCaseFunction(tweenObject, target.Position()), target(&target) {
    startValue = tweenObject.Position();
}

// Invoke and DefaultComplete dereference the target unchecked, so they depend on this test having
// passed.
bool TransformTweenCases::PositionTransform::Validate() { return TweenCaseFunction::Validate() && target.Get(); }

void TransformTweenCases::PositionTransform::Invoke(float) {
    // The start stays fixed while the end may move. At eased progress 0.5, with a start x of 0, a
    // target at 10 gives 5, and the same target moved to 20 gives 10.
    tweenObject->SetPosition(LerpUnclamped(startValue, target->Position(), Interpolate(state)));
}

void TransformTweenCases::PositionTransform::DefaultComplete() { tweenObject->SetPosition(target->Position()); }

// Scales in two parts, from the current scale to firstScale and then to secondScale, which the
// base holds as resultValue. The case's duration has to cover both parts, since the length of the
// second is what remains after firstScaleTime.
TransformTweenCases::PushScale::PushScale(Transform& tweenObject, Vector3 firstScale, Vector3 secondScale,
                                          float firstScaleTime, Ease::Type firstScaleEasing,
                                          Ease::Type secondScaleEasing)
    : TweenCaseFunction(tweenObject, secondScale),
      firstScale(firstScale),
      firstScaleTime(firstScaleTime),
      firstScaleEasing(firstScaleEasing),
      secondScaleEasing(secondScaleEasing) {
    startValue = tweenObject.LocalScale();
}

void TransformTweenCases::PushScale::Invoke(float) {
    // Progress is turned back into seconds because each part has its own length and easing. With
    // parts of 0.2 and 0.3 seconds, a state of 0.6 is 0.3 seconds, which lies 0.1 into the second
    // part and gives a t of about 0.33.
    const float elapsed = duration * state;
    if (elapsed <= firstScaleTime) {
        // With a first part of length 0 this branch is still reached at elapsed 0, where t is set
        // to 0 instead of dividing by zero.
        const float t = firstScaleTime > 0.0f ? elapsed / firstScaleTime : 0.0f;
        tweenObject->SetLocalScale(LerpUnclamped(startValue, firstScale, Ease::Interpolate(t, firstScaleEasing)));
        return;
    }
    const float secondScaleTime = duration - firstScaleTime;
    // The clamp keeps t from passing 1 when rounding takes elapsed slightly beyond the duration.
    const float t =
        secondScaleTime > 0.0f ? Engine::Mathf::Clamp01((elapsed - firstScaleTime) / secondScaleTime) : 0.0f;
    // The second part blends from firstScale itself and not from the last written scale, so the
    // result does not depend on how close a step came to the join.
    tweenObject->SetLocalScale(LerpUnclamped(firstScale, resultValue, Ease::Interpolate(t, secondScaleEasing)));
}

void TransformTweenCases::PushScale::DefaultComplete() { tweenObject->SetLocalScale(resultValue); }

// Here time is the length of one full swing from minValue to maxValue and back, not the length of
// the tween.
TransformTweenCases::PingPongScale::PingPongScale(Transform& tweenObject, float minValue, float maxValue, float time,
                                                  Ease::Type positiveScaleEasing, Ease::Type negativeScaleEasing)
    : TweenCaseFunction(tweenObject, minValue),
      minValue(minValue),
      maxValue(maxValue),
      time(time),
      positiveScaleEasing(positiveScaleEasing),
      negativeScaleEasing(negativeScaleEasing) {
    startValue = tweenObject.LocalScale().x;
}

void TransformTweenCases::PingPongScale::Invoke(float deltaTime) {
    // The case keeps its own clock because state hardly moves over an endless duration. With a
    // swing of 2 seconds, a clock of 1.9 and a step of 0.3 give 2.2, which wraps to 0.2 and lies
    // in the rising half.
    clock += deltaTime;
    // The swing repeats: the clock wraps into the current swing.
    if (clock > time) clock = time > 0.0f ? std::fmod(clock, time) : 0.0f;
    const float half = time * 0.5f;
    float scale;
    if (clock <= half) {
        // A swing of length 0 holds the clock at 0, and t is then taken as 1 to avoid dividing
        // zero by zero.
        const float t = half > 0.0f ? clock / half : 1.0f;
        scale = minValue + (maxValue - minValue) * Ease::Interpolate(t, positiveScaleEasing);
    } else {
        // The clock is past half and at most time here, so the quotient lies above 0 and at most
        // at 1. With minValue 1, maxValue 1.5, a swing of 2 and a clock of 1.5, it is 0.5, and a
        // linear easing gives 1.25.
        scale = maxValue + (minValue - maxValue) * Ease::Interpolate((clock - half) / half, negativeScaleEasing);
    }
    // All three axes get the same value, so differing axis scales are not preserved.
    tweenObject->SetLocalScale(Vector3(scale));
}

void TransformTweenCases::PingPongScale::DefaultComplete() { tweenObject->SetLocalScale(Vector3(minValue)); }

// The position at construction serves as both start and result: the jumps centre on it and
// completion returns the object to it.
TransformTweenCases::Shake::Shake(Transform& tweenObject, float magnitude)
    : TweenCaseFunction(tweenObject, tweenObject.Position()), magnitude(magnitude) {
    startValue = resultValue;
}

void TransformTweenCases::Shake::Invoke(float) {
    // The direction has length 1, so the distance from the start is magnitude times eased
    // progress: 0.5 at progress 0.4 gives 0.2. Adding to startValue and not to the current
    // position keeps the jumps from piling up into a drift.
    tweenObject->SetPosition(startValue + Engine::Random::OnUnitSphere() * (magnitude * Interpolate(state)));
}

void TransformTweenCases::Shake::DefaultComplete() { tweenObject->SetPosition(startValue); }

// The base's resultValue holds a turning rate here and not a final rotation: (0, 90, 0) stands for
// 90 degrees per second about y.
TransformTweenCases::RotateConstant::RotateConstant(Transform& tweenObject, Vector3 rotationVector)
    : TweenCaseFunction(tweenObject, rotationVector) {}

void TransformTweenCases::RotateConstant::Invoke(float) {
    tweenObject->Rotate(resultValue * Engine::Time::DeltaTime());
}

// Moves at a limited speed instead of by progress, so the time it takes depends on the distance
// and on how the target moves.
TransformTweenCases::Follow::Follow(Transform& tweenObject, Transform& target, float speed, float minimumDistance)
    : TweenCaseFunction(tweenObject, target.Position()),
      target(&target),
      speed(speed),
      minimumDistance(minimumDistance) {
    startValue = tweenObject.Position();
}

bool TransformTweenCases::Follow::Validate() { return TweenCaseFunction::Validate() && target.Get(); }

void TransformTweenCases::Follow::Invoke(float deltaTime) {
    const Vector3 position = tweenObject->Position();
    const Vector3 goal = target->Position();
    const Vector3 toGoal = goal - position;
    const float distance = glm::length(toGoal);
    const float maxStep = speed * deltaTime;
    // When one step covers the remaining distance the object lands on the goal and does not
    // overshoot. With speed 4 and a step of 0.05 seconds the reach is 0.2: from 1 away it ends 0.8
    // away, from 0.1 away it lands. The test for 0 keeps the division from seeing a zero distance
    // even if maxStep is negative.
    const Vector3 next = distance <= maxStep || distance == 0.0f ? goal : position + toGoal / distance * maxStep;
    tweenObject->SetPosition(next);
    // The distance is measured after the move and compared with <=, so a minimumDistance of 0
    // still completes once a step has landed on the goal.
    if (glm::length(goal - next) <= minimumDistance) Complete();
}

// Quadratic form: both control points receive the same value, but with isCubic false Invoke reads
// only the first.
TransformTweenCases::BezierMove::BezierMove(Transform& tweenObject, Vector3 resultValue, Vector3 controlPoint)
    : TweenCaseFunction(tweenObject, resultValue),
      controlPoint1(controlPoint),
      controlPoint2(controlPoint),
      isCubic(false) {
    startValue = tweenObject.Position();
}

// Cubic form: the first control point shapes how the path leaves the start, the second how it
// arrives at the end.
TransformTweenCases::BezierMove::BezierMove(Transform& tweenObject, Vector3 resultValue, Vector3 controlPoint1,
                                            Vector3 controlPoint2)
    : TweenCaseFunction(tweenObject, resultValue),
      controlPoint1(controlPoint1),
      controlPoint2(controlPoint2),
      isCubic(true) {
    startValue = tweenObject.Position();
}

void TransformTweenCases::BezierMove::Invoke(float) {
    const float t = Interpolate(state);
    // Both curves pass through startValue at t = 0 and resultValue at t = 1, while the control
    // points only bend the path between. Equal steps of t do not in general cover equal distances
    // along it.
    tweenObject->SetPosition(isCubic ? Bezier::EvaluateCubic(startValue, controlPoint1, controlPoint2, resultValue, t)
                                     : Bezier::EvaluateQuadratic(startValue, controlPoint1, resultValue, t));
}

void TransformTweenCases::BezierMove::DefaultComplete() { tweenObject->SetPosition(resultValue); }

// Keeps the offset and not a finished control point, because the midpoint it is added to shifts
// whenever the target moves.
TransformTweenCases::BezierFollow::BezierFollow(Transform& tweenObject, Transform& target, Vector3 offset)
    : TweenCaseFunction(tweenObject, target.Position()), target(&target), offset(offset) {
    startValue = tweenObject.Position();
}

bool TransformTweenCases::BezierFollow::Validate() { return TweenCaseFunction::Validate() && target.Get(); }

void TransformTweenCases::BezierFollow::Invoke(float) {
    // The end is read once per step, so the control point and the end of the curve are based on
    // the same target position.
    const Vector3 end = target->Position();
    tweenObject->SetPosition(
        Bezier::EvaluateQuadratic(startValue, OffsetControlPoint(startValue, end, offset), end, Interpolate(state)));
}

void TransformTweenCases::BezierFollow::DefaultComplete() { tweenObject->SetPosition(target->Position()); }

// Captures only the starting rotation. The goal is a point in the world, and the rotation towards
// it depends on where the object stands at each step.
TransformTweenCases::LookAt::LookAt(Transform& tweenObject, Vector3 resultValue)
    : TweenCaseFunction(tweenObject, resultValue), startRotation(tweenObject.Rotation()) {}

void TransformTweenCases::LookAt::Invoke(float) {
    const Quaternion goal = Engine::Quat::LookRotation(resultValue - tweenObject->Position());
    // Blending from the fixed startRotation makes the pose depend on progress alone; blending from
    // the current rotation would compound the steps.
    tweenObject->SetRotation(LerpUnclamped(startRotation, goal, Interpolate(state)));
}

void TransformTweenCases::LookAt::DefaultComplete() {
    // The rotation is worked out again from the final position, so it also fits an object that has
    // moved since the last step.
    tweenObject->SetRotation(Engine::Quat::LookRotation(resultValue - tweenObject->Position()));
}

// The start is stored in two forms: Forward blends whole rotations, while the other types change
// only the z angle and need the Euler angles.
TransformTweenCases::LookAtTarget2D::LookAtTarget2D(Transform& tweenObject, Vector3 resultValue,
                                                    LookAt2D::LookAtType type)
    : TweenCaseFunction(tweenObject, resultValue),
      type(type),
      startAngles(tweenObject.EulerAngles()),
      startRotation(tweenObject.Rotation()) {}

void TransformTweenCases::LookAtTarget2D::Apply(float t) {
    const Vector3 direction = resultValue - tweenObject->Position();
    if (type == LookAt2D::LookAtType::Forward) {
        tweenObject->SetRotation(LerpUnclamped(startRotation, Engine::Quat::LookRotation(direction), t));
        return;
    }
    // atan2 takes y first and measures from the x axis, so a direction of (0, 1) gives 90 degrees.
    // For Up that becomes 0, since an unrotated up axis already points that way.
    float angle = std::atan2(direction.y, direction.x) * Engine::Mathf::Rad2Deg;
    // The up axis sits a quarter turn counter-clockwise of the right axis.
    if (type == LookAt2D::LookAtType::Up) angle -= 90.0f;
    // Going by the shortest turn avoids a long way round at the wrap. From 350 to an angle of 10
    // the turn is 20, so z is 360 at t = 0.5 and 370, the same as 10, at the end. It also absorbs
    // angles below -180 left by the quarter turn for Up.
    const float z = startAngles.z + DeltaAngle(startAngles.z, angle) * t;
    // The x and y angles are written back as captured, so changes made to them during the tween
    // are overwritten.
    tweenObject->SetEulerAngles({startAngles.x, startAngles.y, z});
}

void TransformTweenCases::LookAtTarget2D::Invoke(float) { Apply(Interpolate(state)); }

void TransformTweenCases::LookAtTarget2D::DefaultComplete() { Apply(1.0f); }

TweenCaseHandle TransformTweenCases::DOMove(Transform& tweenObject, Vector3 resultValue, float time, float delay,
                                            bool unscaledTime, UpdateMethod updateMethod) {
    return Start<Position>(time, delay, unscaledTime, updateMethod, tweenObject, resultValue);
}

TweenCaseHandle TransformTweenCases::DOMove(Transform& tweenObject, Transform& resultValue, float time, float delay,
                                            bool unscaledTime, UpdateMethod updateMethod) {
    // The end point is a transform here, so the object heads for wherever it is at each step,
    // unlike the Vector3 overload with its fixed point.
    return Start<PositionTransform>(time, delay, unscaledTime, updateMethod, tweenObject, resultValue);
}

TweenCaseHandle TransformTweenCases::DOMoveX(Transform& tweenObject, float resultValue, float time, float delay,
                                             bool unscaledTime, UpdateMethod updateMethod) {
    return Start<PositionX>(time, delay, unscaledTime, updateMethod, tweenObject, resultValue);
}

TweenCaseHandle TransformTweenCases::DOMoveY(Transform& tweenObject, float resultValue, float time, float delay,
                                             bool unscaledTime, UpdateMethod updateMethod) {
    return Start<PositionY>(time, delay, unscaledTime, updateMethod, tweenObject, resultValue);
}

TweenCaseHandle TransformTweenCases::DOMoveZ(Transform& tweenObject, float resultValue, float time, float delay,
                                             bool unscaledTime, UpdateMethod updateMethod) {
    return Start<PositionZ>(time, delay, unscaledTime, updateMethod, tweenObject, resultValue);
}

TweenCaseHandle TransformTweenCases::DOMoveXZ(Transform& tweenObject, float resultValueX, float resultValueZ,
                                              float time, float delay, bool unscaledTime, UpdateMethod updateMethod) {
    // The second component of the Vector2 carries the z target, not a y.
    return Start<PositionXZ>(time, delay, unscaledTime, updateMethod, tweenObject,
                             Engine::Vector2(resultValueX, resultValueZ));
}

TweenCaseHandle TransformTweenCases::DOLocalMove(Transform& tweenObject, Vector3 resultValue, float time, float delay,
                                                 bool unscaledTime, UpdateMethod updateMethod) {
    return Start<LocalMove>(time, delay, unscaledTime, updateMethod, tweenObject, resultValue);
}

TweenCaseHandle TransformTweenCases::DOLocalMoveX(Transform& tweenObject, float resultValue, float time, float delay,
                                                  bool unscaledTime, UpdateMethod updateMethod) {
    return Start<LocalPositionX>(time, delay, unscaledTime, updateMethod, tweenObject, resultValue);
}

TweenCaseHandle TransformTweenCases::DOLocalMoveY(Transform& tweenObject, float resultValue, float time, float delay,
                                                  bool unscaledTime, UpdateMethod updateMethod) {
    return Start<LocalPositionY>(time, delay, unscaledTime, updateMethod, tweenObject, resultValue);
}

TweenCaseHandle TransformTweenCases::DOLocalMoveZ(Transform& tweenObject, float resultValue, float time, float delay,
                                                  bool unscaledTime, UpdateMethod updateMethod) {
    return Start<LocalPositionZ>(time, delay, unscaledTime, updateMethod, tweenObject, resultValue);
}

TweenCaseHandle TransformTweenCases::DORotate(Transform& tweenObject, Quaternion resultValue, float time, float delay,
                                              bool unscaledTime, UpdateMethod updateMethod) {
    return Start<RotateQuaternion>(time, delay, unscaledTime, updateMethod, tweenObject, resultValue);
}

TweenCaseHandle TransformTweenCases::DORotate(Transform& tweenObject, Vector3 resultValue, float time, float delay,
                                              bool unscaledTime, UpdateMethod updateMethod) {
    // The argument type selects the case: three Euler angles start RotateAngle, a quaternion
    // starts RotateQuaternion.
    return Start<RotateAngle>(time, delay, unscaledTime, updateMethod, tweenObject, resultValue);
}

TweenCaseHandle TransformTweenCases::DOLocalRotate(Transform& tweenObject, Quaternion resultValue, float time,
                                                   float delay, bool unscaledTime, UpdateMethod updateMethod) {
    return Start<LocalRotate>(time, delay, unscaledTime, updateMethod, tweenObject, resultValue);
}

TweenCaseHandle TransformTweenCases::DOLocalRotate(Transform& tweenObject, Vector3 resultValue, float time, float delay,
                                                   bool unscaledTime, UpdateMethod updateMethod) {
    return Start<LocalRotateAngle>(time, delay, unscaledTime, updateMethod, tweenObject, resultValue);
}

TweenCaseHandle TransformTweenCases::DOScale(Transform& tweenObject, float resultValue, float time, float delay,
                                             bool unscaledTime, UpdateMethod updateMethod) {
    // The single number is spread over all three axes, so both overloads can share the Scale case.
    return Start<Scale>(time, delay, unscaledTime, updateMethod, tweenObject, Vector3(resultValue));
}

TweenCaseHandle TransformTweenCases::DOScale(Transform& tweenObject, Vector3 resultValue, float time, float delay,
                                             bool unscaledTime, UpdateMethod updateMethod) {
    return Start<Scale>(time, delay, unscaledTime, updateMethod, tweenObject, resultValue);
}

TweenCaseHandle TransformTweenCases::DOScaleX(Transform& tweenObject, float resultValue, float time, float delay,
                                              bool unscaledTime, UpdateMethod updateMethod) {
    return Start<ScaleX>(time, delay, unscaledTime, updateMethod, tweenObject, resultValue);
}

TweenCaseHandle TransformTweenCases::DOScaleY(Transform& tweenObject, float resultValue, float time, float delay,
                                              bool unscaledTime, UpdateMethod updateMethod) {
    return Start<ScaleY>(time, delay, unscaledTime, updateMethod, tweenObject, resultValue);
}

TweenCaseHandle TransformTweenCases::DOScaleZ(Transform& tweenObject, float resultValue, float time, float delay,
                                              bool unscaledTime, UpdateMethod updateMethod) {
    return Start<ScaleZ>(time, delay, unscaledTime, updateMethod, tweenObject, resultValue);
}

TweenCaseHandle TransformTweenCases::DOPushScale(Transform& tweenObject, Vector3 firstScale, Vector3 secondScale,
                                                 float firstScaleTime, float secondScaleTime,
                                                 Ease::Type firstScaleEasing, Ease::Type secondScaleEasing, float delay,
                                                 bool unscaledTime, UpdateMethod tweenType) {
    // The sum becomes the duration from which PushScale recovers the second part's length by
    // subtracting firstScaleTime. Passing any other total would stretch or cut the second part.
    return Start<PushScale>(firstScaleTime + secondScaleTime, delay, unscaledTime, tweenType, tweenObject, firstScale,
                            secondScale, firstScaleTime, firstScaleEasing, secondScaleEasing);
}

TweenCaseHandle TransformTweenCases::DOPushScale(Transform& tweenObject, float firstScale, float secondScale,
                                                 float firstScaleTime, float secondScaleTime,
                                                 Ease::Type firstScaleEasing, Ease::Type secondScaleEasing, float delay,
                                                 bool unscaledTime, UpdateMethod tweenType) {
    return DOPushScale(tweenObject, Vector3(firstScale), Vector3(secondScale), firstScaleTime, secondScaleTime,
                       firstScaleEasing, secondScaleEasing, delay, unscaledTime, tweenType);
}

TweenCaseHandle TransformTweenCases::DOPingPongScale(Transform& tweenObject, float minValue, float maxValue, float time,
                                                     Ease::Type positiveScaleEasing, Ease::Type negativeScaleEasing,
                                                     float delay, bool unscaledTime) {
    // The swing length goes to the case while Start gets ENDLESS, so the swinging does not end by
    // time and the returned handle is the caller's means of stopping it.
    return Start<PingPongScale>(ENDLESS, delay, unscaledTime, UpdateMethod::Update, tweenObject, minValue, maxValue,
                                time, positiveScaleEasing, negativeScaleEasing);
}

TweenCaseHandle TransformTweenCases::DOShake(Transform& tweenObject, float magnitude, float time, float delay,
                                             bool unscaledTime, UpdateMethod updateMethod) {
    return Start<Shake>(time, delay, unscaledTime, updateMethod, tweenObject, magnitude);
}

TweenCaseHandle TransformTweenCases::DORotateConstant(Transform& tweenObject, Vector3 rotationVector, float time,
                                                      float delay, bool unscaledTime, UpdateMethod updateMethod) {
    return Start<RotateConstant>(time, delay, unscaledTime, updateMethod, tweenObject, rotationVector);
}

TweenCaseHandle TransformTweenCases::DoFollow(Transform& tweenObject, Transform& target, float speed,
                                              float minimumDistance, float delay, bool unscaledTime,
                                              UpdateMethod updateMethod) {
    // Speed and distance decide how long this takes, so no time limit is set; Follow calls
    // Complete itself when it is close enough.
    return Start<Follow>(ENDLESS, delay, unscaledTime, updateMethod, tweenObject, target, speed, minimumDistance);
}

TweenCaseHandle TransformTweenCases::DOBezierMove(Transform& tweenObject, Vector3 resultValue, float upOffset,
                                                  float rightOffset, float forwardOffset, float time, float delay,
                                                  bool unscaledTime, UpdateMethod updateMethod) {
    // The parameters come as up, right, forward but the vector needs x, y, z, hence the changed
    // order. The offsets lie along the fixed axes and not the object's own, and the control point
    // is settled here from the position at the call.
    const Vector3 controlPoint =
        OffsetControlPoint(tweenObject.Position(), resultValue, Vector3(rightOffset, upOffset, forwardOffset));
    return DOBezierMove(tweenObject, resultValue, controlPoint, time, delay, unscaledTime, updateMethod);
}

TweenCaseHandle TransformTweenCases::DOBezierMove(Transform& tweenObject, Vector3 resultValue, Vector3 controlPoint,
                                                  float time, float delay, bool unscaledTime,
                                                  UpdateMethod updateMethod) {
    // One control point selects the quadratic constructor of BezierMove.
    return Start<BezierMove>(time, delay, unscaledTime, updateMethod, tweenObject, resultValue, controlPoint);
}

TweenCaseHandle TransformTweenCases::DOBezierMove(Transform& tweenObject, Vector3 resultValue, Vector3 controlPoint1,
                                                  Vector3 controlPoint2, float time, float delay, bool unscaledTime,
                                                  UpdateMethod updateMethod) {
    // Two control points select the cubic constructor.
    return Start<BezierMove>(time, delay, unscaledTime, updateMethod, tweenObject, resultValue, controlPoint1,
                             controlPoint2);
}

TweenCaseHandle TransformTweenCases::DOBezierFollow(Transform& tweenObject, Transform& target, float upOffset,
                                                    float rightOffset, float forwardOffset, float time, float delay,
                                                    bool unscaledTime, UpdateMethod updateMethod) {
    // The bare offset is passed on, unlike in DOBezierMove, because BezierFollow rebuilds its
    // control point as the target moves.
    return Start<BezierFollow>(time, delay, unscaledTime, updateMethod, tweenObject, target,
                               Vector3(rightOffset, upOffset, forwardOffset));
}

TweenCaseHandle TransformTweenCases::DOLookAt(Transform& tweenObject, Vector3 resultValue, float time, float delay,
                                              bool unscaledTime, UpdateMethod updateMethod) {
    return Start<LookAt>(time, delay, unscaledTime, updateMethod, tweenObject, resultValue);
}

TweenCaseHandle TransformTweenCases::DOLookAt2D(Transform& tweenObject, Vector3 resultValue, LookAt2D::LookAtType type,
                                                float time, float delay, bool unscaledTime, UpdateMethod updateMethod) {
    // The type decides which axis of the object ends up pointing at resultValue.
    return Start<LookAtTarget2D>(time, delay, unscaledTime, updateMethod, tweenObject, resultValue, type);
}

}  // namespace Kelvane
