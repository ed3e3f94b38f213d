#pragma once

#include <box2d/box2d.h>

#include <span>

#include "engine/core/Math.h"
#include "engine/physics2d/Rigidbody2D.h"

// Internal to engine/physics2d: conversions and guarded shape set-up. Box2D asserts (and in
// release builds silently substitutes a unit box) on degenerate polygons and chains, so
// every shape built from user data goes through these checks first.
namespace Engine {

inline b2Vec2 ToB2(Vector2 v) { return {v.x, v.y}; }
inline Vector2 ToVector2(b2Vec2 v) { return {v.x, v.y}; }
inline b2BodyType BodyTypeOf(RigidbodyType2D type) {
    switch (type) {
        case RigidbodyType2D::Kinematic:
            return b2_kinematicBody;
        case RigidbodyType2D::Static:
            return b2_staticBody;
        case RigidbodyType2D::Dynamic:
            break;
    }
    return b2_dynamicBody;
}

// A convex polygon from up to b2_maxPolygonVertices points; false when too small or flat.
bool MakeConvexPolygon(std::span<const Vector2> points, b2PolygonShape& shape);

// A chain through the points: a closed loop wound counter-clockwise, so its one-sided edges
// face outward whatever the winding of the input, or an open chain in the given order.
// False when fewer than the needed points remain after welding near ones.
bool MakeChain(std::span<const Vector2> points, bool loop, bool reversed, b2ChainShape& shape);

}  // namespace Engine
