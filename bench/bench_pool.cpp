/*
 * Weighs taking a copy from a warm pool and returning it against building the same object from its
 * template and destroying it, in time and in heap allocations per iteration. The template must be
 * registered before either benchmark runs, because both find it by name, so main does that first.
 * Each benchmark reads the allocation counter after its setup and again after its loop, and the
 * difference goes to ReportAllocations.
 */
#include <benchmark/benchmark.h>

#include <cstdint>

#include "bench/support/AllocationCounter.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "framework/pool/Pool.h"

namespace {

using Engine::GameObject;

// Three components with the callbacks a pooled copy sees when taken and returned.
class Spinner : public Engine::Component {
public:
    float angle = 0.0f;

protected:
    void OnEnable() override { angle = 0.0f; }
};

class Glow : public Engine::Component {
public:
    float intensity = 0.0f;

protected:
    void OnEnable() override { intensity = 1.0f; }
    void OnDisable() override { intensity = 0.0f; }
};

class Pickup : public Engine::Component {
public:
    int value = 0;

protected:
    void Awake() override { value = 1; }
    void OnDisable() override { value = 1; }
};

constexpr const char* kTemplate = "BenchCoin";

void RegisterTemplate() {
    Engine::Template::Register(kTemplate, [](GameObject& root) {
        root.AddComponent<Spinner>();
        root.AddComponent<Glow>();
        root.AddComponent<Pickup>();
    });
}

void ReportAllocations(benchmark::State& state, uint64_t allocations) {
    // A run that made no iterations divides by 1 instead of by zero.
    state.counters["allocs_per_iter"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations() ? state.iterations() : 1);
}

// Takes a copy from a pool of 100 whose first 50 copies are in use, then returns it by
// deactivating it.
void BM_PoolGetReturn(benchmark::State& state) {
    Kelvane::Pool pool(Engine::Template::Find(kTemplate));
    pool.CreatePoolObjects(100);
    for (size_t i = 0; i < 50; ++i) pool.PooledObjects()[i]->SetActive(true);
    // Steady state: the copies have had their first frame.
    Engine::Component::RunPendingStarts();

    const uint64_t before = Bench::AllocationCount();
    for (auto _ : state) {
        GameObject* copy = pool.GetPooledObject();
        benchmark::DoNotOptimize(copy);
        // Frees the copy for the next iteration; otherwise each pass would use up another of the
        // 50 idle copies.
        copy->SetActive(false);
    }
    ReportAllocations(state, Bench::AllocationCount() - before);

    pool.Clear();
    // The library may call this function several times to settle the iteration count, so each call
    // takes down its own pool, and no player loop runs here to carry out the pending destroys.
    Engine::ProcessPendingDestroys();
}

// The same template built from scratch and destroyed at once.
void BM_TemplateBuildDestroy(benchmark::State& state) {
    const Engine::Template protoform = Engine::Template::Find(kTemplate);
    const uint64_t before = Bench::AllocationCount();
    for (auto _ : state) {
        GameObject* copy = protoform.Instantiate();
        benchmark::DoNotOptimize(copy);
        Engine::Object::DestroyImmediate(copy);
    }
    ReportAllocations(state, Bench::AllocationCount() - before);
}

BENCHMARK(BM_PoolGetReturn);
BENCHMARK(BM_TemplateBuildDestroy);

}  // namespace

int main(int argc, char** argv) {
    RegisterTemplate();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
