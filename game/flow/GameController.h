#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "framework/tween/TweenHandle.h"

namespace Engine {
class GameObject;
}

namespace Kelvane {

class LevelController;
class LevelDatabase;
class SimpleIntSave;
class SkinController;
class SkinStoreController;
class UIController;
class UIGame;

// The entry of the game's own logic in the game scene: it starts the game-side controllers,
// keeps the saved level number, loads and resets levels, switches pages as a level is
// started, completed, skipped, replayed or left, and keeps the per-attempt coin account.
class GameController : public Engine::Component {
public:
    static constexpr std::string_view LEVEL_NUMBER_HASH = "level_number";
    // The pause between reaching the finish and the complete page.
    static constexpr float COMPLETE_PAGE_DELAY = 0.5f;
    static constexpr std::string_view LEVEL_PRESETS_TAB = "Levels";

    // Authored.
    std::shared_ptr<const Kelvane::LevelDatabase> levelDatabase;
    Engine::Handle<Engine::GameObject> finishConfetti;
    Engine::Handle<Kelvane::UIController> uiController;

    // The instance's database; null without an instance.
    static const Kelvane::LevelDatabase* LevelDatabase();
    static Engine::GameObject* FinishConfetti();
    // 1 until the saved number is known.
    static int32_t CurrentLevelNumber();
    // Writes the saved number and marks the save as required.
    static void SetCurrentLevelNumber(int32_t value);
    static int32_t Coins();
    static void SetCoins(int32_t value);
    static int32_t CoinsPickedInLastLevel();
    // The save preset name of a level: "Level " and the number, at least three digits.
    static std::string LevelPresetName(int32_t levelNumber);

    static void OnPlayButtonPressed();
    static void LoadLevel();
    static void ResetLevel();
    static void OnLevelCompleted();
    static void OnLevelCompleteClosed();
    static void SkipLevel();
    static void ReplayCurrentLevel();
    static void ReturnToMainMenu();
    static void OnCoinPicked();

    // Back to the state before the game scene started (tests).
    static void UnloadStatic();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    static UIGame* GameUI();
    // Takes the attempt's coins back out of the balance.
    static void TakeBackAttemptCoins();

    Engine::Handle<UIGame> gameUI;

    static Engine::Handle<GameController> instance;
    static Engine::Handle<Kelvane::LevelController> levelController;
    static Engine::Handle<SkinController> skinsController;
    static Engine::Handle<SkinStoreController> skinStoreController;
    // Owned by the save system, which keeps it for the whole run.
    static SimpleIntSave* currentLevelNumberSave;
    static int32_t coinsPickedInLastLevel;
    // The page switch that follows a completion; killed by a reset in the meantime.
    static TweenCaseHandle completePageCase;
};

}  // namespace Kelvane
