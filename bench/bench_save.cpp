/*
 * Measures the save format and the save controller in time and heap allocations. Snapshot builds
 * made-up save data on which Encode and Decode are timed, and JsonOf turns the same containers
 * into a JSON array on which nlohmann's dump and parse are timed as a yardstick. The last two
 * benchmarks use a LiveSave instead: save objects held by SaveController over a temporary folder,
 * changed and saved on every iteration, with or without the writer thread. SaveController's state
 * is static, so a LiveSave unloads it both before and after use.
 */
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "bench/support/AllocationCounter.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "framework/save/ISaveObject.h"
#include "framework/save/SaveController.h"
#include "framework/save/SaveFileFormat.h"
#include "framework/save/SimpleBoolSave.h"
#include "framework/save/SimpleIntSave.h"

namespace {

using Kelvane::SaveFileData;
using Kelvane::SaveFileFormat;

// Save objects as the game writes them: mostly one-value saves, some records and arrays.
std::string ContainerJson(int i) {
    // The text depends on i alone, so every benchmark sees the same data on every run.
    switch (i % 8) {
        case 0:
            return R"({"value":)" + std::to_string(i) + "}";
        case 1:
            return R"({"value":true})";
        case 2:
            // This case sees i = 2, 10, 18 and so on: 2 and 10 give false, 18 is divisible by 3
            // and gives true.
            return R"({"isUnlocked":)" + std::string(i % 3 == 0 ? "true" : "false") + "}";
        case 3:
            return R"({"amount":)" + std::to_string(1250 + i) + R"(,"lastUpdateTime":638396640.125})";
        case 4:
            return R"({"musicVolume":1.0,"soundVolume":0.75,"isMusicActive":true,"isSoundActive":false})";
        case 5:
            return R"({"isBought":false,"purchaseTime":0.0,"transactionId":"GPA.3345-1129-4471-)" + std::to_string(i) +
                   R"("})";
        case 6:
            return R"({"selectedSkins":[1099313834,-1527888204,372029373],"unlockedCount":)" + std::to_string(i % 9) +
                   "}";
        default:
            return R"({"lastRewardTime":638396640.5,"rewardsCollected":)" + std::to_string(i % 30) +
                   R"(,"isActive":true})";
    }
}

SaveFileData Snapshot(int count) {
    SaveFileData data;
    for (int i = 0; i < count; ++i) {
        // Gives each container its own hash, spread over negative and positive values: i = 0 gives
        // -900000000 and i = 400 gives 161774000. The product fits a 32-bit int up to i = 809, so
        // count must not go above 810.
        data.saveObjects.push_back({i * 2654435 - 900000000, ContainerJson(i), true});
    }
    data.gameTime = 5321.5f;
    data.lastExitTime = {638396640000000000, Kelvane::SaveDateTime::Kind::Local};
    data.lastFlushTime = 301.25f;
    data.time = 302.0f;
    return data;
}

nlohmann::ordered_json JsonOf(const SaveFileData& data) {
    nlohmann::ordered_json array = nlohmann::ordered_json::array();
    for (const SaveFileData::Container& container : data.saveObjects) {
        // The container's JSON goes in as a string and not as a nested object, so dump has to
        // escape its quotes and parse has to undo that. The time fields of the snapshot are left
        // out.
        array.push_back({{"hash", container.hash}, {"json", container.json}});
    }
    return array;
}

void CountAllocations(benchmark::State& state, uint64_t before) {
    // kAvgIterations makes the library divide the total by the number of iterations when it
    // reports.
    state.counters["allocs"] =
        benchmark::Counter(static_cast<double>(Bench::AllocationCount() - before), benchmark::Counter::kAvgIterations);
}

void BM_SaveEncode(benchmark::State& state) {
    const SaveFileData data = Snapshot(static_cast<int>(state.range(0)));
    const uint64_t before = Bench::AllocationCount();
    for (auto _ : state) {
        std::vector<uint8_t> bytes = SaveFileFormat::Encode(data);
        // Keeps the compiler from dropping the encoding because nothing else reads its result.
        benchmark::DoNotOptimize(bytes.data());
    }
    CountAllocations(state, before);
}

void BM_JsonDump(benchmark::State& state) {
    const nlohmann::ordered_json json = JsonOf(Snapshot(static_cast<int>(state.range(0))));
    const uint64_t before = Bench::AllocationCount();
    for (auto _ : state) {
        std::string text = json.dump();
        benchmark::DoNotOptimize(text.data());
    }
    CountAllocations(state, before);
}

void BM_SaveDecode(benchmark::State& state) {
    // Encoded once outside the timed loop, so only decoding is measured.
    const std::vector<uint8_t> bytes = SaveFileFormat::Encode(Snapshot(static_cast<int>(state.range(0))));
    const uint64_t before = Bench::AllocationCount();
    for (auto _ : state) {
        SaveFileFormat::DecodeResult result = SaveFileFormat::Decode(bytes);
        if (!result) {
            state.SkipWithError(result.error.c_str());
            // SkipWithError marks the run as failed but does not leave the loop, and result.data
            // must not be read after a failed decode.
            break;
        }
        benchmark::DoNotOptimize(result.data->saveObjects.data());
    }
    CountAllocations(state, before);
    // The rate is based on the encoded size here and on the text size in BM_JsonParse, so bytes
    // per second of the two are not directly comparable; the times per iteration are.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes.size()));
}

void BM_JsonParse(benchmark::State& state) {
    const std::string text = JsonOf(Snapshot(static_cast<int>(state.range(0)))).dump();
    const uint64_t before = Bench::AllocationCount();
    for (auto _ : state) {
        nlohmann::ordered_json json = nlohmann::ordered_json::parse(text);
        benchmark::DoNotOptimize(json.size());
    }
    CountAllocations(state, before);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}

// Save types shaped like the game's records, for the live saves below.
struct AudioSave final : Kelvane::ISaveObject {
    float musicVolume = 1.0f, soundVolume = 0.75f;
    bool isMusicActive = true, isSoundActive = false;
    // Nothing to gather before a save: the members already hold the values that Fields hands over.
    // The same goes for the other save types below.
    void Flush() override {}
    void Fields(Kelvane::SaveFields& f) override {
        // These names are the keys that ContainerJson writes in its case 4; the three structs
        // below match cases 3, 5 and 6 in the same way.
        f("musicVolume", musicVolume);
        f("soundVolume", soundVolume);
        f("isMusicActive", isMusicActive);
        f("isSoundActive", isSoundActive);
    }
};

struct CurrencySave final : Kelvane::ISaveObject {
    int32_t amount = 1250;
    double lastUpdateTime = 638396640.125;
    void Flush() override {}
    void Fields(Kelvane::SaveFields& f) override {
        f("amount", amount);
        f("lastUpdateTime", lastUpdateTime);
    }
};

struct PurchaseSave final : Kelvane::ISaveObject {
    bool isBought = false;
    double purchaseTime = 0.0;
    std::string transactionId = "GPA.3345-1129-4471-0001";
    void Flush() override {}
    void Fields(Kelvane::SaveFields& f) override {
        f("isBought", isBought);
        f("purchaseTime", purchaseTime);
        f("transactionId", transactionId);
    }
};

struct SkinsSave final : Kelvane::ISaveObject {
    std::vector<int32_t> selectedSkins{1099313834, -1527888204, 372029373};
    int32_t unlockedCount = 4;
    void Flush() override {}
    void Fields(Kelvane::SaveFields& f) override {
        f("selectedSkins", selectedSkins);
        f("unlockedCount", unlockedCount);
    }
};

// A loaded save over a fresh data directory on disk, with `count` live save objects.
class LiveSave {
public:
    explicit LiveSave(int count) {
        // mkdtemp replaces the six X characters in place, so the pattern must be a writable string
        // and holds the real path afterwards.
        std::string pattern = (std::filesystem::temp_directory_path() / "rover-bench-XXXXXX").string();
        if (mkdtemp(pattern.data())) directory = pattern;
        Engine::Paths::SetPersistentDataPath(directory);
        // One line per save would drown the report.
        Engine::Log::SetMinimumLevel(Engine::LogLevel::Warning);
        // Drops what an earlier benchmark left in the static controller. The data path is set
        // before Init so that the new state belongs to the fresh folder.
        Kelvane::SaveController::UnloadStatic();
        Kelvane::SaveController::Init(0.0f, true, 0.0f);
        using Kelvane::SaveController;
        for (int i = 0; i < count; ++i) {
            std::string key = "key_";
            key += std::to_string(i);
            // Deals the save types out in turn: with a count of 200, the int and bool saves get 34
            // objects each and the other four types 33 each.
            switch (i % 6) {
                case 0:
                    SaveController::GetSaveObject<Kelvane::SimpleIntSave>(key)->SetValue(i);
                    break;
                case 1:
                    SaveController::GetSaveObject<Kelvane::SimpleBoolSave>(key)->SetValue(true);
                    break;
                case 2:
                    // From here on the objects keep the defaults of their struct; creating them is
                    // enough to have them saved.
                    SaveController::GetSaveObject<AudioSave>(key);
                    break;
                case 3:
                    SaveController::GetSaveObject<CurrencySave>(key);
                    break;
                case 4:
                    SaveController::GetSaveObject<PurchaseSave>(key);
                    break;
                default:
                    SaveController::GetSaveObject<SkinsSave>(key);
                    break;
            }
        }
        // The key and type are those used for i = 0, so Change works on one of the counted
        // objects. This needs a count of at least 1.
        level = SaveController::GetSaveObject<Kelvane::SimpleIntSave>("key_0");
    }
    ~LiveSave() {
        // Unloads the controller before its folder is deleted.
        Kelvane::SaveController::UnloadStatic();
        Engine::Log::SetMinimumLevel(Engine::LogLevel::Info);
        std::error_code ec;
        // The overload with an error code reports a failed removal without throwing, which matters
        // in a destructor.
        std::filesystem::remove_all(directory, ec);
    }

    // A change worth saving, as the game makes between saves.
    void Change() {
        // The value differs on each call: key_0 starts at 0, so the first change stores 1, the
        // next 2.
        level->SetValue(level->Value() + 1);
        Kelvane::SaveController::MarkAsSaveIsRequired();
    }

private:
    std::string directory;
    Kelvane::SimpleIntSave* level = nullptr;
};

// Saves a changed live save over and over; the writes of threaded saves are awaited after
// the timed loop.
void SaveRepeatedly(benchmark::State& state, bool useThreads) {
    LiveSave save(static_cast<int>(state.range(0)));
    const uint64_t before = Bench::AllocationCount();
    for (auto _ : state) {
        save.Change();
        Kelvane::SaveController::Save(false, useThreads);
    }
    // Read before the wait. The counter covers the whole program, so a threaded run also counts
    // what the writer thread has allocated up to this point.
    CountAllocations(state, before);
    // Must come before save goes out of scope, because its destructor deletes the folder the
    // writer thread is writing to.
    Kelvane::SaveController::WaitForWrites();
}

// What a threaded save costs the main thread: the flush of every live object and the hand-off
// of the snapshot to the writer thread.
void BM_SaveMainThread(benchmark::State& state) { SaveRepeatedly(state, true); }

// The same save written before returning: flush, encode and the atomic replacement of the file.
void BM_SaveSync(benchmark::State& state) { SaveRepeatedly(state, false); }

// The argument reaches the benchmark as state.range(0), the number of save objects.
BENCHMARK(BM_SaveEncode)->Arg(200);
BENCHMARK(BM_JsonDump)->Arg(200);
BENCHMARK(BM_SaveDecode)->Arg(200);
BENCHMARK(BM_JsonParse)->Arg(200);
BENCHMARK(BM_SaveMainThread)->Arg(200);
BENCHMARK(BM_SaveSync)->Arg(200);

}  // namespace

BENCHMARK_MAIN();
