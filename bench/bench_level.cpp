// Loading a level of ten strips: when its pools already exist (every later level of a run),
// against the first load, which builds the game scene and creates the pools; the same level
// and the same start-up in both, measured in the same run.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/GameStartup.h"
#include "content/records/GameContent.h"
#include "content/scenes/GameScene.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/render/Display.h"
#include "engine/runtime/PlayerLoop.h"
#include "game/flow/GameController.h"
#include "game/flow/LevelDatabase.h"

namespace {

using Engine::Vector3;
using Kelvane::CardboardSave;
using Kelvane::GroundPoint;
using Kelvane::Item;
using Kelvane::Level;

constexpr int STRIP_COUNT = 10;
constexpr float STRIP_LENGTH = 12.0f;
constexpr float STRIP_HANDLE = 2.0f;
constexpr const char* EMPTY_SCENE = "Bench Empty";
constexpr float FRAME = 1.0f / 60.0f;

// A level loads inside a frame; the frame after it runs the tween pass that lets go of the
// animations the reset killed.
void LoadLevelAndStepFrame() {
    Kelvane::GameController::LoadLevel();
    Engine::PlayerLoop::Step(FRAME);
}

// The authored parts and props with one level of ten strips in a row, each a gentle bump with
// a coin run, tapes at both ends of the track, furniture behind it and two obstacles on it.
std::shared_ptr<const Kelvane::GameContent> TenStripContent(const Kelvane::GameContent& authored) {
    auto database = std::make_shared<Kelvane::LevelDatabase>(*authored.levels);
    auto level = std::make_shared<Level>(database->GetLevel(1));
    level->cardboards.clear();
    for (int k = 0; k < STRIP_COUNT; ++k) {
        CardboardSave strip;
        strip.position = Vector3(STRIP_LENGTH * static_cast<float>(k), -1.0f, 0.0f);
        const Vector3 handle(STRIP_HANDLE, 0.0f, 0.0f);
        strip.points = {{Vector3(0.0f), -handle, handle, true},
                        {Vector3(STRIP_LENGTH * 0.5f, 0.6f, 0.0f), -handle, handle, false},
                        {Vector3(STRIP_LENGTH, 0.0f, 0.0f), -handle, handle, false}};
        strip.startTape = k == 0;
        strip.endTape = k == STRIP_COUNT - 1;
        level->cardboards.push_back(strip);
    }
    level->itemSaves = {{Item::RoadBlock, Vector3(30.0f, -0.4f, 0.0f), Vector3(0.0f)},
                        {Item::CupPyramid, Vector3(70.0f, -0.4f, 0.0f), Vector3(0.0f)}};
    for (const Item decor : {Item::Shelf, Item::Lamp, Item::Picture, Item::Window, Item::Door, Item::TVSet})
        level->itemSaves.push_back({decor, Vector3(10.0f * static_cast<float>(level->itemSaves.size()), -5.0f, 4.0f),
                                    Vector3(0.0f)});
    level->finishPosition = Vector3(STRIP_LENGTH * STRIP_COUNT, 0.0f, 0.0f);
    database->levels = {level};

    auto content = std::make_shared<Kelvane::GameContent>(authored);
    content->levels = database;
    return content;
}

// Starts the framework once, as the program does, with its save in a fresh directory.
bool StartOnce() {
    static const bool started = [] {
        Engine::Time::UseManualClock(true);
        Engine::Display::SetSize(540, 960);
        const std::string directory = (std::filesystem::temp_directory_path() / "rover-bench-level").string();
        std::filesystem::remove_all(directory);
        std::filesystem::create_directories(directory);
        Engine::Paths::SetPersistentDataPath(directory);
        std::string error;
        const std::shared_ptr<const Kelvane::GameContent> authored =
            Kelvane::GameStartup::Start(ROVER_CONTENT_DIR, error);
        if (!authored) return false;
        Kelvane::GameScene::Register(TenStripContent(*authored));
        Engine::SceneManager::RegisterScene(EMPTY_SCENE, [](Engine::Scene&) {});
        return true;
    }();
    return started;
}

void BM_LevelLoadCold(benchmark::State& state) {
    if (!StartOnce()) return state.SkipWithError("the content did not load");
    for (auto _ : state) {
        Engine::SceneManager::LoadScene(Kelvane::GameScene::NAME);
        LoadLevelAndStepFrame();
        state.PauseTiming();
        Engine::SceneManager::LoadScene(EMPTY_SCENE);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LevelLoadCold)->Unit(benchmark::kMicrosecond);

void BM_LevelLoad(benchmark::State& state) {
    if (!StartOnce()) return state.SkipWithError("the content did not load");
    Engine::SceneManager::LoadScene(Kelvane::GameScene::NAME);
    LoadLevelAndStepFrame();
    for (auto _ : state) LoadLevelAndStepFrame();
    Engine::SceneManager::LoadScene(EMPTY_SCENE);
}
BENCHMARK(BM_LevelLoad)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
