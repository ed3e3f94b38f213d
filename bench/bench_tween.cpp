// The tween pass against a plain loop doing the same state advance and easing over arrays,
// measured in the same run; and the cost of one delayed call from start to completion.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "bench/support/AllocationCounter.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/runtime/PlayerLoop.h"
#include "framework/tween/Ease.h"
#include "framework/tween/Tween.h"
#include "framework/tween/TweenCase.h"
#include "framework/tween/TweensHolder.h"

namespace {

using Kelvane::Ease;
using Kelvane::Tween;
using Kelvane::TweenCaseHandle;
using Kelvane::UpdateMethod;

// Divided by LONG_DURATION this is a step of about 1.7e-7, while floats between 0.5 and 1 lie
// about 6e-8 apart, so the addition is not rounded away. A case at 0.6 needs over two million
// steps to complete.
constexpr float FRAME_TIME = 1.0f / 60.0f;
// Long enough that no case completes during a run, short enough that every step still moves
// the progress of a case that started at most at 0.6.
constexpr float LONG_DURATION = 1.0e5f;

// Progress of case i when the measurement starts, spread over (0, 0.6).
float StartProgress(int i) { return 0.01f + 0.59f * static_cast<float>(i % 1000) / 1000.0f; }
// Goes through the easing types in turn, so the cases cover all of them evenly.
Ease::Type EasingOf(int i) { return static_cast<Ease::Type>(i % Ease::TYPES_COUNT); }
// Gives 1 to 7 and never 0, so each case that starts from 0 has a real distance to cover.
float ResultOf(int i) { return static_cast<float>(i % 7) + 1.0f; }

void ResetEngine() {
    Tween::UnloadStatic();
    Engine::SceneManager::Reset();
    // With the manual clock, time moves by the steps the benchmarks pass in and not by the real
    // clock.
    Engine::Time::UseManualClock(true);
    Engine::Time::Reset();
}

Tween& CreateTweenEngine(int updateSlots) {
    // The component belongs to a scene object, so the returned reference is good only until the
    // next ResetEngine.
    Tween* tween = Engine::GameObject::Create("Initializer")->AddComponent<Tween>();
    tween->Init(updateSlots, 30, 0, false);
    return *tween;
}

// Starts `count` float tweens writing into `sink`, each advanced to its start progress.
void StartFloatCases(int count, std::vector<float>& sink) {
    constexpr float WARM_UP = 1.0f;
    std::vector<TweenCaseHandle> cases;
    cases.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        // The tween writes through this pointer, so sink must keep its size and outlive the
        // tweens.
        float* out = &sink[static_cast<size_t>(i)];
        // One update of WARM_UP brings case i to StartProgress(i): case 0 lasts 1 / 0.01 = 100
        // seconds and ends at 0.01. Start progress stays below 0.6, so durations stay above 1.6
        // seconds and no case completes during the warm-up.
        cases.push_back(Tween::DoFloat(0.0f, ResultOf(i), WARM_UP / StartProgress(i), [out](float v) { *out = v; }));
        cases.back()->SetEasing(EasingOf(i));
    }
    Tween::Tweens()[0].Update(WARM_UP, WARM_UP);
    // Only now, since the warm-up relied on the short durations; from here each step is tiny.
    for (const TweenCaseHandle& c : cases) c->SetDuration(LONG_DURATION);
}

void BM_TweenPass(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    ResetEngine();
    CreateTweenEngine(count);
    std::vector<float> sink(static_cast<size_t>(count));
    StartFloatCases(count, sink);
    Kelvane::TweensHolder& holder = Tween::Tweens()[static_cast<size_t>(UpdateMethod::Update)];

    const uint64_t allocationsBefore = Bench::AllocationCount();
    for (auto _ : state) {
        holder.Update(FRAME_TIME, FRAME_TIME);
        benchmark::ClobberMemory();
    }
    const uint64_t allocations = Bench::AllocationCount() - allocationsBefore;

    // A completed case would leave the holder with less work than the item count claims, so the
    // result is thrown out.
    if (holder.TweensCount() != count) state.SkipWithError("a case completed during the run");
    state.counters["allocs_per_iter"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    state.SetItemsProcessed(state.iterations() * count);
    ResetEngine();
}
BENCHMARK(BM_TweenPass)->Arg(10000);

void BM_PlainEaseLoop(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const size_t n = static_cast<size_t>(count);
    std::vector<float> progress(n), duration(n, LONG_DURATION), startValue(n, 0.0f), resultValue(n), sink(n);
    std::vector<Ease::Type> easing(n);
    for (int i = 0; i < count; ++i) {
        const size_t k = static_cast<size_t>(i);
        progress[k] = StartProgress(i);
        resultValue[k] = ResultOf(i);
        easing[k] = EasingOf(i);
    }

    for (auto _ : state) {
        for (size_t k = 0; k < n; ++k) {
            const float step = FRAME_TIME / duration[k];
            // Same clamping of step and progress as a tween needs, so that the loop pays for those
            // comparisons too.
            progress[k] += step < 1.0f ? step : 1.0f;
            const float p = progress[k] < 1.0f ? progress[k] : 1.0f;
            sink[k] = startValue[k] + (resultValue[k] - startValue[k]) * Ease::Interpolate(p, easing[k]);
        }
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(sink.data());
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_PlainEaseLoop)->Arg(10000);

void BM_DelayedCallChurn(benchmark::State& state) {
    ResetEngine();
    CreateTweenEngine(300);
    // One frame ahead of the count keeps first-frame work out of the result.
    Engine::PlayerLoop::Step(FRAME_TIME);

    const uint64_t allocationsBefore = Bench::AllocationCount();
    for (auto _ : state) {
        bool done = false;
        // The callback holds a reference to a local variable; the loop below does not leave the
        // scope before the callback has run.
        Tween::DelayedCall(3.0f * FRAME_TIME, [&done] { done = true; });
        while (!done) Engine::PlayerLoop::Step(FRAME_TIME);
    }
    const uint64_t allocations = Bench::AllocationCount() - allocationsBefore;
    state.counters["allocs_per_iter"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    ResetEngine();
}
BENCHMARK(BM_DelayedCallChurn);

}  // namespace

BENCHMARK_MAIN();
