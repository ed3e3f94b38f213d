/*
 * Builds the rig on a freshly set up engine and, after each test, unloads the rig's statics before
 * the engine is torn down and the pools last.
 */
#include "tests/game/support/RoverFixture.h"

#include "framework/pool/PoolManager.h"

namespace Kelvane::Testing {

void RoverFixture::SetUp() {
    EngineTest::SetUp();
    rig = std::make_unique<RoverRig>();
}

void RoverFixture::TearDown() {
    RoverRig::Unload();
    EngineTest::TearDown();
    rig.reset();
    PoolManager::UnloadStatic();
}

}  // namespace Kelvane::Testing
