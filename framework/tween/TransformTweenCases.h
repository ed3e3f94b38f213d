/*
 * Animates scene nodes with a family of tween cases, each paired with at least one static builder
 * that creates, starts and returns it. Simple properties share one template: an access policy says
 * how to read and write the value, and PropertyCase blends from the value found at construction to
 * the requested one. Motions that need more than a single blend, such as two-phase scaling,
 * chasing a node or following a curve, have classes of their own. In both kinds, Invoke applies
 * one step and DefaultComplete settles what completion does to the node. Cases that depend on a
 * second node keep it in a handle and override Validate as well.
 */
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "framework/tween/Ease.h"
#include "framework/tween/LookAt2D.h"
#include "framework/tween/TweenCaseFunction.h"
#include "framework/tween/TweenHandle.h"
#include "framework/tween/TweenInterpolation.h"
#include "framework/tween/UpdateMethod.h"

namespace Kelvane {

// Cases and builders that animate a scene node: position, rotation, scale and the motions
// built on them. Every builder starts its case and returns it, already running.
class TransformTweenCases {
    // Matches const getters that return by value. The pointers serve as template arguments, so
    // each property gets its own type and no case stores an accessor at run time.
    template <class TValue>
    using Getter = TValue (Engine::Transform::*)() const;
    // The setter must take a const reference. Pointers to members convert neither parameter nor
    // return types, so a Transform setter taking its value by copy would not fit here.
    template <class TValue>
    using Setter = void (Engine::Transform::*)(const TValue&);

    // How a property case reads and writes its property.
    template <class TValue, Getter<TValue> Get, Setter<TValue> Set>
    struct Whole {
        using Value = TValue;
        // The parentheses around t.*Get are required, because a call binds tighter than the .*
        // operator.
        static TValue Read(const Engine::Transform& t) { return (t.*Get)(); }
        static void Write(Engine::Transform& t, const TValue& v) { (t.*Set)(v); }
    };
    // Axis is the index into the vector: the aliases below pass 0, 1 and 2 for x, y and z. Nothing
    // here checks the range, so a new alias must stay within it.
    template <Getter<Engine::Vector3> Get, Setter<Engine::Vector3> Set, int Axis>
    struct OneAxis {
        using Value = float;
        static float Read(const Engine::Transform& t) { return (t.*Get)()[Axis]; }
        // Changes one component by reading the vector, replacing that component and writing the
        // vector back. With a current value of (1, 2, 3), Axis 1 and v 5, the node receives (1, 5,
        // 3).
        static void Write(Engine::Transform& t, const float& v) {
            // The vector is read again at each write instead of being kept from the start. That
            // lets an x case and a y case run on the same node without undoing each other's work.
            Engine::Vector3 whole = (t.*Get)();
            whole[Axis] = v;
            (t.*Set)(whole);
        }
    };
    // x and z of the world position, as (x, z).
    struct WorldXZ {
        using Value = Engine::Vector2;
        // The y of the returned Vector2 holds the world z: position (1, 2, 3) reads as (1, 3).
        static Engine::Vector2 Read(const Engine::Transform& t) { return {t.Position().x, t.Position().z}; }
        // Height is taken from the node at the moment of writing, so another case or other code
        // may move y meanwhile. Writing (4, 6) to a node at (1, 2, 3) gives (4, 2, 6).
        static void Write(Engine::Transform& t, const Engine::Vector2& v) { t.SetPosition({v.x, t.Position().y, v.y}); }
    };

    // One property from its value at construction to resultValue, unclamped.
    template <class Access>
    class PropertyCase final : public TweenCaseFunction<Engine::Transform, typename Access::Value> {
    public:
        // The start is sampled here and not at the first step. When a builder is given a delay,
        // the blend therefore begins from the value the node had when the case was built.
        PropertyCase(Engine::Transform& tweenObject, typename Access::Value resultValue)
            : TweenCaseFunction<Engine::Transform, typename Access::Value>(tweenObject, resultValue) {
            // The explicit this-> is needed because the base class depends on a template
            // parameter, and unqualified names are not looked up in such a base.
            this->startValue = Access::Read(tweenObject);
        }
        // The step time is ignored: the value follows from the progress in state alone, passed
        // through the case's easing. Because the blend is unclamped, an easing that overshoots
        // carries the property past its end: from 0 to 10, an eased progress of 1.1 writes 11. The
        // start and result stay fixed, so rounding does not build up from step to step.
        void Invoke(float) override {
            Access::Write(*this->tweenObject, TweenInterpolation::LerpUnclamped(this->startValue, this->resultValue,
                                                                                this->Interpolate(this->state)));
        }
        // Writes the exact end value without looking at progress or easing, so a case completed
        // early, or with an easing that does not end at 1, still lands on resultValue.
        void DefaultComplete() override { Access::Write(*this->tweenObject, this->resultValue); }
    };

    using Node = Engine::Transform;
    using WorldPosition = Whole<Engine::Vector3, &Node::Position, &Node::SetPosition>;
    using LocalPosition = Whole<Engine::Vector3, &Node::LocalPosition, &Node::SetLocalPosition>;
    using LocalScale = Whole<Engine::Vector3, &Node::LocalScale, &Node::SetLocalScale>;

public:
    using Position = PropertyCase<WorldPosition>;
    using PositionX = PropertyCase<OneAxis<&Node::Position, &Node::SetPosition, 0>>;
    using PositionY = PropertyCase<OneAxis<&Node::Position, &Node::SetPosition, 1>>;
    using PositionZ = PropertyCase<OneAxis<&Node::Position, &Node::SetPosition, 2>>;
    using PositionXZ = PropertyCase<WorldXZ>;
    using LocalMove = PropertyCase<LocalPosition>;
    using LocalPositionX = PropertyCase<OneAxis<&Node::LocalPosition, &Node::SetLocalPosition, 0>>;
    using LocalPositionY = PropertyCase<OneAxis<&Node::LocalPosition, &Node::SetLocalPosition, 1>>;
    using LocalPositionZ = PropertyCase<OneAxis<&Node::LocalPosition, &Node::SetLocalPosition, 2>>;
    using RotateQuaternion = PropertyCase<Whole<Engine::Quaternion, &Node::Rotation, &Node::SetRotation>>;
    using RotateAngle = PropertyCase<Whole<Engine::Vector3, &Node::EulerAngles, &Node::SetEulerAngles>>;
    using LocalRotate = PropertyCase<Whole<Engine::Quaternion, &Node::LocalRotation, &Node::SetLocalRotation>>;
    using LocalRotateAngle = PropertyCase<Whole<Engine::Vector3, &Node::LocalEulerAngles, &Node::SetLocalEulerAngles>>;
    using Scale = PropertyCase<LocalScale>;
    using ScaleX = PropertyCase<OneAxis<&Node::LocalScale, &Node::SetLocalScale, 0>>;
    using ScaleY = PropertyCase<OneAxis<&Node::LocalScale, &Node::SetLocalScale, 1>>;
    using ScaleZ = PropertyCase<OneAxis<&Node::LocalScale, &Node::SetLocalScale, 2>>;

    // World position toward another node's position at each step.
    class PositionTransform final : public TweenCaseFunction<Engine::Transform, Engine::Vector3> {
    public:
        // Both nodes are taken by reference, so neither can be null. The order matters, since the
        // types are the same: the node that moves comes first.
        PositionTransform(Engine::Transform& tweenObject, Engine::Transform& target);
        // Overridden by the cases that hold a target handle, here and in Follow and BezierFollow,
        // since they depend on a second node besides the animated one.
        bool Validate() override;
        // The end point is not a stored value, so a target that moves during the tween bends the
        // path toward its new place.
        void Invoke(float deltaTime) override;
        void DefaultComplete() override;

    private:
        // A handle and not a reference, as the target is a separate object whose lifetime this
        // case does not control.
        Engine::Handle<Engine::Transform> target;
    };

    // Local scale to firstScale, then to secondScale, each phase with its own easing.
    class PushScale final : public TweenCaseFunction<Engine::Transform, Engine::Vector3> {
    public:
        // Only the first phase's length is passed in. The class has no field for the second, so
        // its end has to come from the duration of the case as a whole.
        PushScale(Engine::Transform& tweenObject, Engine::Vector3 firstScale, Engine::Vector3 secondScale,
                  float firstScaleTime, Ease::Type firstScaleEasing, Ease::Type secondScaleEasing);
        void Invoke(float deltaTime) override;
        void DefaultComplete() override;

    private:
        // The scale at which the phases meet. The second scale needs no field of its own, because
        // the base already carries one end value.
        Engine::Vector3 firstScale;
        // Marks the change from the first phase to the second.
        float firstScaleTime;
        // Kept per phase because the base's Interpolate takes only a progress and so applies a
        // single easing to the whole case.
        Ease::Type firstScaleEasing;
        Ease::Type secondScaleEasing;
    };

    // Uniform scale swinging min -> max -> min every `time` seconds until killed; a completed
    // pulse ends at minValue.
    class PingPongScale final : public TweenCaseFunction<Engine::Transform, float> {
    public:
        // The value type is one float because the three axes share the same scale. Both limits are
        // given explicitly, so the pulse does not depend on the scale the node has beforehand.
        PingPongScale(Engine::Transform& tweenObject, float minValue, float maxValue, float time,
                      Ease::Type positiveScaleEasing, Ease::Type negativeScaleEasing);
        void Invoke(float deltaTime) override;
        void DefaultComplete() override;

    private:
        float minValue;
        float maxValue;
        // Covers the way out and the way back together: with a time of 2 the node is at minValue
        // again after 2 seconds, not after 4.
        float time;
        Ease::Type positiveScaleEasing;
        Ease::Type negativeScaleEasing;
        // The pulse keeps its own time, starting at minValue, because a motion without an end has
        // no overall progress from which its phase could be read.
        float clock = 0.0f;
    };

    // World position jumps around its start by magnitude times the eased progress.
    class Shake final : public TweenCaseFunction<Engine::Transform, Engine::Vector3> {
    public:
        // The shake grows instead of fading: with a magnitude of 2, an eased progress of 0.25
        // gives a strength of 0.5, and the full 2 is reached only as the progress reaches 1.
        Shake(Engine::Transform& tweenObject, float magnitude);
        // Jumps are measured from the start position and not from the previous jump, so they do
        // not add up to a drift.
        void Invoke(float deltaTime) override;
        void DefaultComplete() override;

    private:
        float magnitude;
    };

    // Rotates by rotationVector (kept as resultValue) degrees per second of scaled frame time.
    class RotateConstant final : public TweenCaseFunction<Engine::Transform, Engine::Vector3> {
    public:
        // Here resultValue is a rate and not an end value: (0, 90, 0) turns the node by 45 degrees
        // about y over half a second.
        RotateConstant(Engine::Transform& tweenObject, Engine::Vector3 rotationVector);
        // Works from the frame time and not from the progress, so the total turn is the sum of the
        // frames that were run.
        void Invoke(float deltaTime) override;
        // Empty because there is no final pose to snap to. Completing early leaves the node at the
        // angle of its last step.
        void DefaultComplete() override {}
    };

    // Moves straight toward a node at a bounded speed; completes within minimumDistance.
    class Follow final : public TweenCaseFunction<Engine::Transform, Engine::Vector3> {
    public:
        // Takes a speed where other cases work toward a duration, so how long it runs depends on
        // the distance and on how the target moves.
        Follow(Engine::Transform& tweenObject, Engine::Transform& target, float speed, float minimumDistance);
        bool Validate() override;
        void Invoke(float deltaTime) override;
        // Empty on purpose of the motion: on completion the node stays where it stopped, up to
        // minimumDistance away, and is not placed onto the target.
        void DefaultComplete() override {}

    private:
        Engine::Handle<Engine::Transform> target;
        float speed;
        float minimumDistance;
    };

    // World position along a quadratic (one control point) or cubic (two) Bézier curve.
    class BezierMove final : public TweenCaseFunction<Engine::Transform, Engine::Vector3> {
    public:
        // The curve is pulled toward the control point but does not generally pass through it. On
        // an axis with start 0, control 10 and end 0, the halfway value is 5.
        BezierMove(Engine::Transform& tweenObject, Engine::Vector3 resultValue, Engine::Vector3 controlPoint);
        // Two control points allow an S-shaped path, which a quadratic curve cannot make. With
        // start 0, controls 8 and 8 and end 0 on an axis, the halfway value is 6.
        BezierMove(Engine::Transform& tweenObject, Engine::Vector3 resultValue, Engine::Vector3 controlPoint1,
                   Engine::Vector3 controlPoint2);
        void Invoke(float deltaTime) override;
        void DefaultComplete() override;

    private:
        // In the quadratic form this is the only control point.
        Engine::Vector3 controlPoint1;
        Engine::Vector3 controlPoint2;
        // Tells the two forms apart. It is needed because no value of controlPoint2 could mark it
        // as absent: the origin is a valid control point too.
        bool isCubic;
    };

    // A quadratic Bézier toward a node's current position, its control point offset from the
    // midpoint of start and end along the world axes.
    class BezierFollow final : public TweenCaseFunction<Engine::Transform, Engine::Vector3> {
    public:
        BezierFollow(Engine::Transform& tweenObject, Engine::Transform& target, Engine::Vector3 offset);
        bool Validate() override;
        void Invoke(float deltaTime) override;
        void DefaultComplete() override;

    private:
        Engine::Handle<Engine::Transform> target;
        // The offset is kept instead of a finished control point, because the midpoint shifts with
        // the target. From start (0, 0, 0) with offset (0, 3, 0), a target at (10, 0, 0) puts the
        // control point at (5, 3, 0); once the target is at (20, 0, 0), it lies at (10, 3, 0).
        Engine::Vector3 offset;
    };

    // World rotation from its start toward looking at a point.
    class LookAt final : public TweenCaseFunction<Engine::Transform, Engine::Vector3> {
    public:
        // resultValue is a point in world space, neither a direction nor a set of angles.
        LookAt(Engine::Transform& tweenObject, Engine::Vector3 resultValue);
        void Invoke(float deltaTime) override;
        void DefaultComplete() override;

    private:
        // Needs its own field because the base is typed for Vector3 points and cannot hold a
        // quaternion start.
        Engine::Quaternion startRotation;
    };

    // Turns about the world z axis until the chosen axis points at a point. Turning about z
    // cannot aim the forward axis, which therefore turns as LookAt does.
    class LookAtTarget2D final : public TweenCaseFunction<Engine::Transform, Engine::Vector3> {
    public:
        LookAtTarget2D(Engine::Transform& tweenObject, Engine::Vector3 resultValue, LookAt2D::LookAtType type);
        void Invoke(float deltaTime) override;
        void DefaultComplete() override;

    private:
        // Takes the progress as an argument instead of reading the case's state, so the same turn
        // can be applied for any progress.
        void Apply(float t);

        LookAt2D::LookAtType type;
        // The two ways of turning need different starts: angles for the turn about z, and the full
        // rotation for the forward axis.
        Engine::Vector3 startAngles;
        Engine::Quaternion startRotation;
    };

    // The trailing defaults are positional, so choosing an updateMethod means passing delay and
    // unscaledTime too. The same holds for the other builders that take these three.
    static TweenCaseHandle DOMove(Engine::Transform& tweenObject, Engine::Vector3 resultValue, float time,
                                  float delay = 0.0f, bool unscaledTime = false,
                                  UpdateMethod updateMethod = UpdateMethod::Update);
    // Passing a node makes the motion track it, while passing that node's position to the overload
    // above fixes the destination at the time of the call.
    static TweenCaseHandle DOMove(Engine::Transform& tweenObject, Engine::Transform& resultValue, float time,
                                  float delay = 0.0f, bool unscaledTime = false,
                                  UpdateMethod updateMethod = UpdateMethod::Update);
    // Single-axis moves leave the other two components alone, so x, y and z can run together with
    // different times. A full DOMove on the same node writes all three and would compete with
    // them.
    static TweenCaseHandle DOMoveX(Engine::Transform& tweenObject, float resultValue, float time, float delay = 0.0f,
                                   bool unscaledTime = false, UpdateMethod updateMethod = UpdateMethod::Update);
    static TweenCaseHandle DOMoveY(Engine::Transform& tweenObject, float resultValue, float time, float delay = 0.0f,
                                   bool unscaledTime = false, UpdateMethod updateMethod = UpdateMethod::Update);
    static TweenCaseHandle DOMoveZ(Engine::Transform& tweenObject, float resultValue, float time, float delay = 0.0f,
                                   bool unscaledTime = false, UpdateMethod updateMethod = UpdateMethod::Update);
    // Moves across the ground plane and leaves the height free, for example for a separate
    // DOMoveY.
    static TweenCaseHandle DOMoveXZ(Engine::Transform& tweenObject, float resultValueX, float resultValueZ, float time,
                                    float delay = 0.0f, bool unscaledTime = false,
                                    UpdateMethod updateMethod = UpdateMethod::Update);
    // The local variants work in the parent's space, so the node keeps following a moving parent
    // during the tween.
    static TweenCaseHandle DOLocalMove(Engine::Transform& tweenObject, Engine::Vector3 resultValue, float time,
                                       float delay = 0.0f, bool unscaledTime = false,
                                       UpdateMethod updateMethod = UpdateMethod::Update);
    static TweenCaseHandle DOLocalMoveX(Engine::Transform& tweenObject, float resultValue, float time,
                                        float delay = 0.0f, bool unscaledTime = false,
                                        UpdateMethod updateMethod = UpdateMethod::Update);
    static TweenCaseHandle DOLocalMoveY(Engine::Transform& tweenObject, float resultValue, float time,
                                        float delay = 0.0f, bool unscaledTime = false,
                                        UpdateMethod updateMethod = UpdateMethod::Update);
    static TweenCaseHandle DOLocalMoveZ(Engine::Transform& tweenObject, float resultValue, float time,
                                        float delay = 0.0f, bool unscaledTime = false,
                                        UpdateMethod updateMethod = UpdateMethod::Update);
    // A quaternion holds an orientation and not a number of turns, so a full 360 degree spin
    // cannot be expressed here. The Euler overload can do it: from 0 to 360 it passes 180 at half
    // the eased progress.
    static TweenCaseHandle DORotate(Engine::Transform& tweenObject, Engine::Quaternion resultValue, float time,
                                    float delay = 0.0f, bool unscaledTime = false,
                                    UpdateMethod updateMethod = UpdateMethod::Update);
    // Euler angles in degrees, interpolated as angles.
    static TweenCaseHandle DORotate(Engine::Transform& tweenObject, Engine::Vector3 resultValue, float time,
                                    float delay = 0.0f, bool unscaledTime = false,
                                    UpdateMethod updateMethod = UpdateMethod::Update);
    static TweenCaseHandle DOLocalRotate(Engine::Transform& tweenObject, Engine::Quaternion resultValue, float time,
                                         float delay = 0.0f, bool unscaledTime = false,
                                         UpdateMethod updateMethod = UpdateMethod::Update);
    // The angles are blended as plain numbers, with no search for the shorter way round. From 350
    // to 10 the node turns back through 180 instead of forward by 20 degrees.
    static TweenCaseHandle DOLocalRotate(Engine::Transform& tweenObject, Engine::Vector3 resultValue, float time,
                                         float delay = 0.0f, bool unscaledTime = false,
                                         UpdateMethod updateMethod = UpdateMethod::Update);
    // One number for the three axes, so a node scaled (1, 2, 3) ends at (2, 2, 2) for a result of
    // 2. Scale is tweened in local space only, although the name does not say so.
    static TweenCaseHandle DOScale(Engine::Transform& tweenObject, float resultValue, float time, float delay = 0.0f,
                                   bool unscaledTime = false, UpdateMethod updateMethod = UpdateMethod::Update);
    static TweenCaseHandle DOScale(Engine::Transform& tweenObject, Engine::Vector3 resultValue, float time,
                                   float delay = 0.0f, bool unscaledTime = false,
                                   UpdateMethod updateMethod = UpdateMethod::Update);
    static TweenCaseHandle DOScaleX(Engine::Transform& tweenObject, float resultValue, float time, float delay = 0.0f,
                                    bool unscaledTime = false, UpdateMethod updateMethod = UpdateMethod::Update);
    static TweenCaseHandle DOScaleY(Engine::Transform& tweenObject, float resultValue, float time, float delay = 0.0f,
                                    bool unscaledTime = false, UpdateMethod updateMethod = UpdateMethod::Update);
    static TweenCaseHandle DOScaleZ(Engine::Transform& tweenObject, float resultValue, float time, float delay = 0.0f,
                                    bool unscaledTime = false, UpdateMethod updateMethod = UpdateMethod::Update);

    // The easings come before delay, unlike in the plain move, rotate and scale builders, so a
    // delay cannot be given without naming both easings.
    static TweenCaseHandle DOPushScale(Engine::Transform& tweenObject, Engine::Vector3 firstScale,
                                       Engine::Vector3 secondScale, float firstScaleTime, float secondScaleTime,
                                       Ease::Type firstScaleEasing = Ease::Type::Linear,
                                       Ease::Type secondScaleEasing = Ease::Type::Linear, float delay = 0.0f,
                                       bool unscaledTime = false, UpdateMethod tweenType = UpdateMethod::Update);
    static TweenCaseHandle DOPushScale(Engine::Transform& tweenObject, float firstScale, float secondScale,
                                       float firstScaleTime, float secondScaleTime,
                                       Ease::Type firstScaleEasing = Ease::Type::Linear,
                                       Ease::Type secondScaleEasing = Ease::Type::Linear, float delay = 0.0f,
                                       bool unscaledTime = false, UpdateMethod tweenType = UpdateMethod::Update);
    // An endless pulse: keep the handle and kill it to stop.
    static TweenCaseHandle DOPingPongScale(Engine::Transform& tweenObject, float minValue, float maxValue, float time,
                                           Ease::Type positiveScaleEasing = Ease::Type::Linear,
                                           Ease::Type negativeScaleEasing = Ease::Type::Linear, float delay = 0.0f,
                                           bool unscaledTime = false);
    static TweenCaseHandle DOShake(Engine::Transform& tweenObject, float magnitude, float time, float delay = 0.0f,
                                   bool unscaledTime = false, UpdateMethod updateMethod = UpdateMethod::Update);
    // The time limits how long the node spins and sets no target angle: (0, 90, 0) for 4 seconds
    // of scaled time turns it by about 360 degrees.
    static TweenCaseHandle DORotateConstant(Engine::Transform& tweenObject, Engine::Vector3 rotationVector, float time,
                                            float delay = 0.0f, bool unscaledTime = false,
                                            UpdateMethod updateMethod = UpdateMethod::Update);
    // Runs until it arrives or is killed.
    static TweenCaseHandle DoFollow(Engine::Transform& tweenObject, Engine::Transform& target, float speed,
                                    float minimumDistance, float delay = 0.0f, bool unscaledTime = false,
                                    UpdateMethod updateMethod = UpdateMethod::Update);
    // Control point: the midpoint of start and end moved by the offsets along world up, right
    // and forward.
    static TweenCaseHandle DOBezierMove(Engine::Transform& tweenObject, Engine::Vector3 resultValue, float upOffset,
                                        float rightOffset, float forwardOffset, float time, float delay = 0.0f,
                                        bool unscaledTime = false, UpdateMethod updateMethod = UpdateMethod::Update);
    // Takes the control point itself in world space, where the overload above derives it from
    // offsets to the midpoint.
    static TweenCaseHandle DOBezierMove(Engine::Transform& tweenObject, Engine::Vector3 resultValue,
                                        Engine::Vector3 controlPoint, float time, float delay = 0.0f,
                                        bool unscaledTime = false, UpdateMethod updateMethod = UpdateMethod::Update);
    static TweenCaseHandle DOBezierMove(Engine::Transform& tweenObject, Engine::Vector3 resultValue,
                                        Engine::Vector3 controlPoint1, Engine::Vector3 controlPoint2, float time,
                                        float delay = 0.0f, bool unscaledTime = false,
                                        UpdateMethod updateMethod = UpdateMethod::Update);
    // The offsets come in the order up, right, forward, which is easy to mix up because they share
    // one type.
    static TweenCaseHandle DOBezierFollow(Engine::Transform& tweenObject, Engine::Transform& target, float upOffset,
                                          float rightOffset, float forwardOffset, float time, float delay = 0.0f,
                                          bool unscaledTime = false, UpdateMethod updateMethod = UpdateMethod::Update);
    // The point is passed by value, so the node does not track something that moves after the
    // call.
    static TweenCaseHandle DOLookAt(Engine::Transform& tweenObject, Engine::Vector3 resultValue, float time,
                                    float delay = 0.0f, bool unscaledTime = false,
                                    UpdateMethod updateMethod = UpdateMethod::Update);
    // The axis has no default and stands before time, so the caller has to choose one.
    static TweenCaseHandle DOLookAt2D(Engine::Transform& tweenObject, Engine::Vector3 resultValue,
                                      LookAt2D::LookAtType type, float time, float delay = 0.0f,
                                      bool unscaledTime = false, UpdateMethod updateMethod = UpdateMethod::Update);
};

}  // namespace Kelvane
