#pragma once

#include <memory>

#include "engine/core/Time.h"
#include "engine/runtime/PlayerLoop.h"
#include "game/vehicle/RoverBehavior.h"
#include "tests/game/support/RoverRig.h"
#include "tests/support/EngineTest.h"

namespace Kelvane::Testing {

// A clean engine with the rover rig built, stepped on the manual clock one physics step per frame.
class RoverFixture : public Engine::Testing::EngineTest {
protected:
    static constexpr float STEP = Engine::Time::kFixedDeltaTime;

    void SetUp() override;
    void TearDown() override;

    static void Steps(int count) { Engine::PlayerLoop::Advance(STEP, count); }
    static void Seconds(float seconds) { Steps(static_cast<int>(seconds / STEP + 0.5f)); }

    RoverBehavior& Rover() const { return rig->Rover(); }

    std::unique_ptr<RoverRig> rig;
};

}  // namespace Kelvane::Testing
