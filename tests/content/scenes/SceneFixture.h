#pragma once

#include <memory>

#include "content/templates/RoomTemplates.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TempDirectory.h"

namespace Kelvane {
struct GameContent;
class LevelDatabase;
}  // namespace Kelvane

namespace Kelvane::Testing {

// A clean engine with what the start-up leaves running before the game scene loads (a loaded
// save in a fresh data directory, coins, tweens on an object that survives loads, both physics
// worlds), the content templates, and a small content of its own: one level with a body, two
// wheels to place, a strip with coins and tapes, a few props and the finish.
class SceneTest : public Engine::Testing::EngineTest {
protected:
    static inline const Engine::Vector3 FINISH{11.0f, 0.0f, 0.0f};
    static inline const Engine::Vector3 SHELF{4.0f, RoomTemplates::FLOOR_TOP, 3.0f};

    void SetUp() override;
    void TearDown() override;

    std::shared_ptr<GameContent> content;

    Engine::Testing::TempDirectory directory;
    Engine::LogCapture log;

private:
    static std::shared_ptr<const LevelDatabase> Database();
};

}  // namespace Kelvane::Testing
