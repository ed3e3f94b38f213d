#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/runtime/PlayerLoop.h"
#include "tests/support/EngineTest.h"

namespace Engine::Testing {

// A clean engine with the 2D world, plus builders for the usual test bodies.
class Physics2DTest : public EngineTest {
protected:
    static constexpr float kDt = Time::kFixedDeltaTime;

    // Frames of one physics step each.
    static void Steps(int count) { PlayerLoop::Advance(kDt, count); }
    static void Seconds(float seconds) { Steps(static_cast<int>(seconds / kDt + 0.5f)); }

    static GameObject* MakeObject(const std::string& name, Vector2 position, int layer = 0,
                                  Transform* parent = nullptr) {
        GameObject* o = GameObject::Create(name, parent);
        o->GetTransform().SetLocalPosition(Vector3(position, 0.0f));
        o->SetLayer(layer);
        return o;
    }
    // A static box (no Rigidbody2D) whose top edge is at `top`.
    static BoxCollider2D* Ground(float top = 0.0f, int layer = 0, float width = 40.0f) {
        GameObject* o = MakeObject("Ground", Vector2(0.0f, top - 0.5f), layer);
        auto* box = o->AddComponent<BoxCollider2D>();
        box->SetSize(Vector2(width, 1.0f));
        return box;
    }
    static Rigidbody2D* Ball(Vector2 position, float radius = 0.25f, int layer = 0) {
        GameObject* o = MakeObject("Ball", position, layer);
        auto* body = o->AddComponent<Rigidbody2D>();
        o->AddComponent<CircleCollider2D>()->SetRadius(radius);
        return body;
    }
    static Rigidbody2D* Crate(Vector2 position, Vector2 size = Vector2(1.0f), int layer = 0) {
        GameObject* o = MakeObject("Crate", position, layer);
        auto* body = o->AddComponent<Rigidbody2D>();
        o->AddComponent<BoxCollider2D>()->SetSize(size);
        return body;
    }
    static Vector2 Where(const Component& c) { return Vector2(c.GetTransform().Position()); }
};

// Writes down every trigger-enter its object receives.
class TriggerLog : public Component {
public:
    struct Entry {
        Collider2D* other;
        Vector2 selfPosition;  // this object's position when the callback ran
        long long step;
    };
    std::vector<Entry> entries;

    void OnTriggerEnter2D(Collider2D& other) override {
        entries.push_back({&other, Vector2(GetTransform().Position()), PlayerLoop::PhysicsStepCount()});
    }
};

}  // namespace Engine::Testing
