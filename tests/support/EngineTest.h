#pragma once

#include <gtest/gtest.h>

namespace Engine::Testing {

// Gives each test a clean engine: no scenes, objects, routines, templates or hooks, the
// manual clock at zero and a fixed random seed. Subclass for fixtures of your own.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
};

// The same clean-up, for tests and fixtures that are not EngineTest subclasses.
void ResetEngine();

}  // namespace Engine::Testing
