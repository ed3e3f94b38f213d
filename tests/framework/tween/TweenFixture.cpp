/*
 * Builds a started tween system for each test and clears it afterwards, with time moving only
 * through Step.
 */
#include "tests/framework/tween/TweenFixture.h"

#include <utility>

#include "engine/runtime/PlayerLoop.h"
#include "framework/tween/Ease.h"

namespace Kelvane::Testing {

void TweenFixture::SetUp() {
    EngineTest::SetUp();
    Engine::GameObject* object = Engine::GameObject::Create("Initializer");
    tween = object->AddComponent<Tween>();
    tween->Init(UPDATE_COUNT, FIXED_UPDATE_COUNT, LATE_UPDATE_COUNT, false);
}

void TweenFixture::TearDown() {
    // A second Init is ignored while an instance is set, so the statics must be cleared between
    // tests.
    Tween::UnloadStatic();
    Ease::UnloadStatic();
    EngineTest::TearDown();
}

Engine::Transform& TweenFixture::CreateNode(std::string name) {
    return Engine::GameObject::Create(std::move(name))->GetTransform();
}

void TweenFixture::Step(float dt) { Engine::PlayerLoop::Step(dt); }

}  // namespace Kelvane::Testing
