#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "framework/tween/Tween.h"
#include "framework/tween/TweensHolder.h"
#include "tests/support/EngineTest.h"

namespace Kelvane::Testing {

// A clean engine with the tween component set up on its own object, as start-up does, with
// the default slot counts.
class TweenFixture : public Engine::Testing::EngineTest {
protected:
    static constexpr int UPDATE_COUNT = 300;
    static constexpr int FIXED_UPDATE_COUNT = 30;
    static constexpr int LATE_UPDATE_COUNT = 0;

    void SetUp() override;
    void TearDown() override;

    static TweensHolder& Holder(UpdateMethod method) { return Tween::Tweens()[static_cast<size_t>(method)]; }
    // A fresh root node.
    static Engine::Transform& CreateNode(std::string name = "Node");
    // One frame on the manual clock.
    static void Step(float dt);

    Tween* tween = nullptr;
};

}  // namespace Kelvane::Testing
