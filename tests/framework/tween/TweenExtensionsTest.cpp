/*
 * Checks the helpers that query, kill or complete tweens when a handle, array entry or collection
 * may be empty or already finished. The tests start delayed calls, act on them and read the
 * returned flag, which is true only if the call found something to act on. Cases advance and are
 * removed inside Step here, so what is read between two steps is the state the last call left
 * behind.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "framework/tween/Tween.h"
#include "framework/tween/TweenCaseCollection.h"
#include "framework/tween/TweenExtensions.h"
#include "tests/framework/tween/TweenFixture.h"

namespace Kelvane::Testing {
namespace {

class TweenExtensionsTest : public TweenFixture {};

TEST_F(TweenExtensionsTest, MissingCasesAreHarmless) {
    const TweenCaseHandle empty;
    const std::array<TweenCaseHandle, 2> none{};

    EXPECT_FALSE(TweenExtensions::ExistsAndActive(empty));
    EXPECT_FALSE(TweenExtensions::KillActive(empty));
    EXPECT_FALSE(TweenExtensions::CompleteActive(empty));
    EXPECT_FALSE(TweenExtensions::KillActive(std::shared_ptr<TweenCaseCollection>()));
    TweenExtensions::KillActive(none);
    TweenExtensions::CompleteActive(none);
}

TEST_F(TweenExtensionsTest, KeptHandleOfAFinishedCaseReadsAsMissing) {
    int completions = 0;
    TweenCaseHandle kept = Tween::DelayedCall(0.1f, [&] { ++completions; });
    // The step covers the whole delay, so this pass runs the callback and frees the case while
    // kept still refers to it.
    Step(0.1f);
    ASSERT_EQ(completions, 1);

    // A case reusing the freed memory or registry slot must not be reached through the old handle.
    TweenCaseHandle replacement = Tween::DelayedCall(1.0f, {});

    EXPECT_FALSE(kept);
    EXPECT_FALSE(TweenExtensions::ExistsAndActive(kept));
    EXPECT_FALSE(TweenExtensions::KillActive(kept));
    EXPECT_FALSE(TweenExtensions::CompleteActive(kept));
    EXPECT_TRUE(TweenExtensions::ExistsAndActive(replacement));
}

TEST_F(TweenExtensionsTest, KillActiveKillsARunningCaseOnce) {
    TweenCaseHandle running = Tween::DelayedCall(1.0f, {});

    EXPECT_TRUE(TweenExtensions::KillActive(running));
    EXPECT_TRUE(running->IsKilling());
    // Killing only marks the case: the handle stays valid until the next pass removes it, but the
    // case no longer counts as active.
    EXPECT_FALSE(TweenExtensions::ExistsAndActive(running));
    EXPECT_FALSE(TweenExtensions::KillActive(running));
    Step(0.1f);
    EXPECT_FALSE(running);
}

TEST_F(TweenExtensionsTest, CompleteActiveCompletesOnce) {
    int completions = 0;
    TweenCaseHandle running = Tween::DelayedCall(1.0f, [&] { ++completions; });

    EXPECT_TRUE(TweenExtensions::CompleteActive(running));
    EXPECT_FALSE(TweenExtensions::CompleteActive(running));
    Step(0.1f);

    EXPECT_EQ(completions, 1);
}

TEST_F(TweenExtensionsTest, ArrayFormsSkipMissingAndInactiveCases) {
    // One running, one missing and one killed case put each kind of entry through a single call.
    std::array<TweenCaseHandle, 3> cases = {Tween::DelayedCall(1.0f, {}), TweenCaseHandle(),
                                            Tween::DelayedCall(1.0f, {})};
    cases[2]->Kill();

    TweenExtensions::CompleteActive(cases);
    EXPECT_TRUE(cases[0]->IsCompleted());
    EXPECT_FALSE(cases[2]->IsCompleted()) << "a killed case is not completed";

    TweenExtensions::KillActive(cases);
    EXPECT_TRUE(cases[0]->IsKilling());
}

TEST_F(TweenExtensionsTest, KillActiveOnACollectionKillsUnlessComplete) {
    // Adding a case to an empty pointer creates the collection, so none has to be made first.
    std::shared_ptr<TweenCaseCollection> running =
        std::shared_ptr<TweenCaseCollection>() + Tween::DelayedCall(1.0f, {}) + Tween::DelayedCall(2.0f, {});
    std::shared_ptr<TweenCaseCollection> finished =
        std::shared_ptr<TweenCaseCollection>() + Tween::DelayedCall(0.1f, {});
    // This ends the only member of finished, while the members of running have 0.9 s and 1.9 s
    // left.
    Step(0.1f);
    ASSERT_TRUE(finished->IsComplete());

    EXPECT_FALSE(TweenExtensions::KillActive(finished));
    EXPECT_TRUE(TweenExtensions::KillActive(running));
    for (const TweenCaseHandle& member : running->TweenCases()) EXPECT_TRUE(member->IsKilling());
}

}  // namespace
}  // namespace Kelvane::Testing
