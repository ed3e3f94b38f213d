#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics2d/JointSuspension2D.h"

class b2Body;
class b2WheelJoint;

namespace Engine {

class Rigidbody2D;

// Holds this object's Rigidbody2D (the wheel) on a sprung line of the connected body (the
// chassis): the wheel turns freely and slides along the suspension axis against a spring of
// the given frequency and damping ratio, converted to Box2D stiffness and damping with
// b2LinearStiffness from the two bodies' masses. The joint acts only while both bodies exist
// and are simulated; without a connected body the wheel is free.
class WheelJoint2D final : public Component {
public:
    ~WheelJoint2D() override;

    Rigidbody2D* ConnectedBody() const { return connectedBody.Get(); }
    void SetConnectedBody(Rigidbody2D* body);
    // On this object's body, in its local space.
    Vector2 Anchor() const { return anchor; }
    void SetAnchor(Vector2 value);
    // On the connected body, in its local space.
    Vector2 ConnectedAnchor() const { return connectedAnchor; }
    void SetConnectedAnchor(Vector2 value);
    JointSuspension2D Suspension() const { return suspension; }
    void SetSuspension(const JointSuspension2D& value);

    // How far the wheel's anchor sits from the connected anchor along the suspension axis;
    // 0 while the joint is not acting.
    float JointTranslation() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class World2D;
    friend class WorldCallbacks2D;

    // Creates, re-creates, tunes or drops the Box2D joint to match the settings.
    void Sync();
    void DestroyJoint();
    void Release();

    Handle<Rigidbody2D> connectedBody;
    Vector2 anchor{0.0f};
    Vector2 connectedAnchor{0.0f};
    JointSuspension2D suspension;

    b2WheelJoint* joint = nullptr;
    // This object's Box2D body, as found while the world's bodies were at `wheelBodiesVersion`:
    // it can only change when a body starts or ends.
    b2Body* wheelBody = nullptr;
    uint32_t wheelBodiesVersion = 0;
    // What the joint was built from; any change re-creates it.
    b2Body* builtChassis = nullptr;
    b2Body* builtWheel = nullptr;
    Vector2 builtAnchor{0.0f};
    Vector2 builtConnectedAnchor{0.0f};
    float builtAngle = 0.0f;
    bool registered = false;
};

}  // namespace Engine
