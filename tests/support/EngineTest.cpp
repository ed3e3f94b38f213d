/*
 * Returns the engine's global state to one fixed start. The fixture does so before and after each
 * test, so neither leftovers from outside the fixture nor its own state reach another test.
 */
#include "tests/support/EngineTest.h"

#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics3d/Physics.h"
#include "engine/runtime/PlayerLoop.h"

namespace Engine::Testing {

void ResetEngine() {
    SceneManager::Reset();
    Physics2D::Reset();
    Physics::Reset();
    RoutineScheduler::Clear();
    Template::UnregisterAll();
    PlayerLoop::Reset();
    Time::UseManualClock(true);
    Time::Reset();
    Time::SetTimeScale(1.0f);
    Random::InitState(1234u);
}

void EngineTest::SetUp() { ResetEngine(); }
void EngineTest::TearDown() { ResetEngine(); }

}  // namespace Engine::Testing
