#pragma once

#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "tests/support/EngineTest.h"

namespace Engine {
class GameObject;
}

namespace Kelvane::Testing {

// A clean engine with both physics worlds and every content template registered; what the
// templates log is captured.
class TemplatesTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // A fresh, awake copy of the template; null (a failure) when none is registered.
    static Engine::GameObject* Build(std::string_view templateName);

    // The box around every mesh drawn under the active part of `root`, in world space.
    struct Bounds {
        Engine::Vector3 min{0.0f};
        Engine::Vector3 max{0.0f};
        Engine::Vector3 Size() const { return max - min; }
    };
    static Bounds MeshBounds(const Engine::GameObject& root);

    Engine::LogCapture log;
};

}  // namespace Kelvane::Testing
