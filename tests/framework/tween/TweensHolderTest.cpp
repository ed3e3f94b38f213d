/*
 * Checks how a holder keeps its cases in slots. Starting a case puts it after the last live one,
 * and the array grows when it is full. A kill only marks the case; the next pass empties its slot,
 * and the gap is closed later, before the following pass or registration. Results therefore depend
 * on how many steps lie between a kill and a check. The remaining tests cover holder-wide calls
 * made while gaps exist, the fixed choice of holder, and an unload from inside a pass.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "framework/tween/SystemTweenCases.h"
#include "framework/tween/Tween.h"
#include "framework/tween/TweenExtensions.h"
#include "tests/framework/tween/TweenFixture.h"

namespace Kelvane::Testing {
namespace {

using Engine::LogCapture;
using Engine::LogLevel;

class TweensHolderTest : public TweenFixture {
protected:
    // Delays of 100 s outlast all the steps taken in these tests, so the cases leave only by being
    // killed or unloaded. In a holder that was empty, the index in the returned vector is also the
    // slot index.
    static std::vector<TweenCaseHandle> StartLongCases(int count, UpdateMethod method = UpdateMethod::Update) {
        std::vector<TweenCaseHandle> cases;
        for (int i = 0; i < count; ++i) cases.push_back(Tween::DelayedCall(100.0f, {}, false, method));
        return cases;
    }
};

TEST_F(TweensHolderTest, OverflowGrowsByFiftySlotsWithOneWarning) {
    LogCapture log;
    // The first 300 cases fill the holder and the 301st makes it grow once, from 300 to 350 slots.
    StartLongCases(UPDATE_COUNT + 1);

    EXPECT_EQ(Holder(UpdateMethod::Update).Capacity(), 350);
    EXPECT_EQ(Holder(UpdateMethod::Update).TweensCount(), 301);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Warning,
                             "[Tween]: The amount of the tweens (update) was adjusted. Current size - 350. Change the "
                             "default amount to prevent performance leak!"));
}

TEST_F(TweensHolderTest, EmptyHolderGrowsOnFirstCaseWithTheSameWords) {
    LogCapture log;
    // The late holder starts with no slots, so a single case takes it from 0 to 50.
    StartLongCases(1, UpdateMethod::LateUpdate);

    EXPECT_EQ(Holder(UpdateMethod::LateUpdate).Capacity(), 50);
    EXPECT_TRUE(log.Contains(LogLevel::Warning,
                             "[Tween]: The amount of the tweens (update) was adjusted. Current size - 50. Change the "
                             "default amount to prevent performance leak!"));
}

TEST_F(TweensHolderTest, CaseStartedFromACompletionIsSteppedInTheSamePass) {
    std::vector<float> received;
    // The new case is added while the pass is running and gets that pass's full 0.25 s. With a
    // range of 0 to 1 over 1 s, its first value is 0.25.
    Tween::DelayedCall(0.25f, [&] { Tween::DoFloat(0.0f, 1.0f, 1.0f, [&](float v) { received.push_back(v); }); });

    Step(0.25f);

    ASSERT_EQ(received.size(), 1u);
    EXPECT_FLOAT_EQ(received[0], 0.25f);
}

TEST_F(TweensHolderTest, RemovalKeepsOrderAndCompactsBeforeTheNextPass) {
    std::vector<TweenCaseHandle> cases = StartLongCases(8);
    cases[2]->Kill();
    cases[5]->Kill();

    // This pass removes the two killed cases but leaves slots 2 and 5 empty.
    Step(0.1f);
    EXPECT_FALSE(cases[2]);
    EXPECT_FALSE(cases[5]);
    EXPECT_EQ(Holder(UpdateMethod::Update).TweensCount(), 6);

    // The second pass closes the gaps before it steps the cases.
    Step(0.1f);
    // Original index by new slot: case 3 moves down to slot 2, and case 6, with two gaps below it,
    // to slot 4.
    const std::vector<int> survivors = {0, 1, 3, 4, 6, 7};
    for (int slot = 0; slot < 6; ++slot) {
        TweenCase* inSlot = Holder(UpdateMethod::Update).GetTween(slot);
        ASSERT_NE(inSlot, nullptr) << "slot " << slot;
        EXPECT_EQ(inSlot, cases[static_cast<size_t>(survivors[static_cast<size_t>(slot)])].Get()) << "slot " << slot;
        // The stored index must move with the case, because removal relies on it to empty the
        // right slot.
        EXPECT_EQ(inSlot->ActiveID, slot);
    }
    EXPECT_EQ(Holder(UpdateMethod::Update).GetTween(6), nullptr);
    EXPECT_EQ(Holder(UpdateMethod::Update).GetTween(7), nullptr);
    // Six survivors fill slots 0 to 5, so the highest used slot is 5.
    EXPECT_EQ(Holder(UpdateMethod::Update).MaxActiveLookupID(), 5);
}

TEST_F(TweensHolderTest, RegistrationAfterRemovalCompactsFirst) {
    std::vector<TweenCaseHandle> cases = StartLongCases(3);
    cases[0]->Kill();
    Step(0.1f);

    // No pass runs between the removal and this call, so registration itself has to close the gap.
    // The new case lands in slot 2; without compaction it would be slot 3.
    TweenCaseHandle added = Tween::DelayedCall(100.0f, {});

    EXPECT_EQ(cases[1]->ActiveID, 0);
    EXPECT_EQ(cases[2]->ActiveID, 1);
    EXPECT_EQ(added->ActiveID, 2);
    EXPECT_EQ(Holder(UpdateMethod::Update).GetTween(2), added.Get());
}

// Between a pass's removals and the next compaction the live cases sit above emptied slots;
// the holder-wide operations must still reach all of them.
struct HolderWideCase {
    std::string name;
    std::function<void()> apply;
    std::function<void(const TweenCase&)> expect;
    // Set for the resume operations. Cases that were never paused would meet the expectation even
    // if the operation did nothing.
    bool pauseFirst;
};

void PrintTo(const HolderWideCase& c, std::ostream* os) { *os << c.name; }

class HolderWideOperationTest : public TweensHolderTest, public ::testing::WithParamInterface<HolderWideCase> {};

TEST_P(HolderWideOperationTest, ReachesEveryCaseAboveEmptiedSlots) {
    std::vector<TweenCaseHandle> cases = StartLongCases(6);
    // Killing the two lowest cases leaves the live ones in slots 2 to 5 with a count of 4. A loop
    // that ran from 0 up to the count would miss slots 4 and 5.
    cases[0]->Kill();
    cases[1]->Kill();
    Step(0.1f);
    ASSERT_EQ(Holder(UpdateMethod::Update).GetTween(0), nullptr) << "the removed slots are not compacted yet";
    ASSERT_EQ(Holder(UpdateMethod::Update).TweensCount(), 4);
    if (GetParam().pauseFirst)
        for (size_t i = 2; i < cases.size(); ++i) cases[i]->Pause();

    GetParam().apply();

    for (size_t i = 2; i < cases.size(); ++i) {
        // The handle must still be valid here even for the removing operations, since they only
        // mark cases until the next pass.
        ASSERT_TRUE(cases[i]) << "case " << i;
        GetParam().expect(*cases[i].Get());
    }
}

INSTANTIATE_TEST_SUITE_P(Operations, HolderWideOperationTest,
                         ::testing::Values(HolderWideCase{"Pause", [] { Tween::Pause(UpdateMethod::Update); },
                                                          [](const TweenCase& c) { EXPECT_TRUE(c.IsPaused()); }, false},
                                           HolderWideCase{"PauseAll", [] { Tween::PauseAll(); },
                                                          [](const TweenCase& c) { EXPECT_TRUE(c.IsPaused()); }, false},
                                           HolderWideCase{"Resume", [] { Tween::Resume(UpdateMethod::Update); },
                                                          [](const TweenCase& c) { EXPECT_FALSE(c.IsPaused()); }, true},
                                           HolderWideCase{"ResumeAll", [] { Tween::ResumeAll(); },
                                                          [](const TweenCase& c) { EXPECT_FALSE(c.IsPaused()); }, true},
                                           HolderWideCase{"Remove", [] { Tween::Remove(UpdateMethod::Update); },
                                                          [](const TweenCase& c) {
                                                              EXPECT_TRUE(c.IsKilling());
                                                              EXPECT_FALSE(c.IsActive);
                                                          },
                                                          false},
                                           HolderWideCase{"RemoveAll", [] { Tween::RemoveAll(); },
                                                          [](const TweenCase& c) { EXPECT_TRUE(c.IsKilling()); },
                                                          false}),
                         [](const ::testing::TestParamInfo<HolderWideCase>& info) { return info.param.name; });

TEST_F(TweensHolderTest, RemovedCasesAreGoneAfterTheNextPass) {
    std::vector<TweenCaseHandle> cases = StartLongCases(4);
    Tween::Remove(UpdateMethod::Update);

    Step(0.1f);

    for (const TweenCaseHandle& c : cases) EXPECT_FALSE(c);
    EXPECT_EQ(Holder(UpdateMethod::Update).TweensCount(), 0);
    EXPECT_FALSE(Holder(UpdateMethod::Update).HasActiveTweens());
}

TEST_F(TweensHolderTest, UpdateMethodOfAStartedCaseDoesNotChange) {
    bool fixedCompleted = false;
    // Both cases sit in slot 0, each in its own holder, so mixing up the holders would hit the
    // other case.
    TweenCaseHandle fixedCase = Tween::DelayedCall(
        0.1f, [&] { fixedCompleted = true; }, false, UpdateMethod::FixedUpdate);
    TweenCaseHandle updateCase = Tween::DelayedCall(100.0f, {});

    LogCapture log;
    updateCase->SetUpdateMethod(UpdateMethod::FixedUpdate);

    EXPECT_TRUE(log.Contains(LogLevel::Warning, "[Tween]: The update method of a started tween can't be changed."));
    EXPECT_EQ(updateCase->UpdateMethod(), UpdateMethod::Update);

    // Killing it must empty its own slot, not slot 0 of the physics-step holder.
    updateCase->Kill();
    // One physics step of 0.02 s leaves the fixed case running, as its delay is 0.1 s. The later
    // 0.1 s takes it past its end.
    Step(0.02f);
    EXPECT_FALSE(updateCase);
    ASSERT_TRUE(fixedCase);
    EXPECT_EQ(Holder(UpdateMethod::FixedUpdate).GetTween(0), fixedCase.Get());
    Step(0.1f);
    EXPECT_TRUE(fixedCompleted);
}

TEST_F(TweensHolderTest, UpdateMethodChosenBeforeStartPicksTheHolder) {
    auto tweenCase = std::make_unique<SystemTweenCases::Default>();
    // The method has to be set before StartTween, which uses it to choose the holder and takes
    // ownership of the case.
    tweenCase->SetUpdateMethod(UpdateMethod::LateUpdate)->SetDuration(1.0f);

    TweenCaseHandle started = TweenCase::StartTween(std::move(tweenCase));

    EXPECT_EQ(Holder(UpdateMethod::LateUpdate).GetTween(0), started.Get());
    EXPECT_EQ(Holder(UpdateMethod::Update).TweensCount(), 0);
}

TEST_F(TweensHolderTest, UnloadFromInsideAPassDeletesEveryCaseSafely) {
    std::vector<TweenCaseHandle> others = StartLongCases(3);
    int completions = 0;
    // The callback unloads the holder that is stepping it, so its own case must survive until the
    // callback has returned.
    TweenCaseHandle unloading = Tween::DelayedCall(0.1f, [&] {
        ++completions;
        Tween::UnloadStatic();
    });
    // Due in the same pass but in a later slot, so the unload has to stop it from running: only
    // the first increment counts.
    others.push_back(Tween::DelayedCall(0.1f, [&] { ++completions; }));

    Step(0.1f);
    // A further frame must also run with no tween instance left.
    Step(0.1f);

    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(unloading);
    for (const TweenCaseHandle& c : others) EXPECT_FALSE(c);
    EXPECT_EQ(Holder(UpdateMethod::Update).TweensCount(), 0);
    EXPECT_EQ(Tween::Instance(), nullptr);
}

}  // namespace
}  // namespace Kelvane::Testing
