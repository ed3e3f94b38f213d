/*
 * Runs the game's flow between main menu, level and complete page, and keeps the level number and
 * coin count in step with it. Awake wires up the subsystems and the save object, and Start shows
 * the menu. Every way into a level goes through LoadLevel, which clears the old attempt with
 * ResetLevel and then builds the level for the current number. Coins are added to the balance as
 * they are picked and also counted per attempt, so that an abandoned attempt can be taken back. A
 * single delayed call leads from completion to the complete page, and ResetLevel cancels it.
 */
#include "game/flow/GameController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "framework/core/CoreExtensions.h"
#include "framework/economy/CurrencyController.h"
#include "framework/economy/CurrencyType.h"
#include "framework/economy/SkinController.h"
#include "framework/economy/SkinStoreController.h"
#include "framework/feedback/AudioClips.h"
#include "framework/feedback/AudioController.h"
#include "framework/init/GameLoading.h"
#include "framework/save/SaveController.h"
#include "framework/save/SavePresets.h"
#include "framework/save/SimpleIntSave.h"
#include "framework/services/AdsManager.h"
#include "framework/tween/Tween.h"
#include "framework/tween/TweenExtensions.h"
#include "framework/ui/UIController.h"
#include "game/flow/CameraController.h"
#include "game/flow/LevelController.h"
#include "game/flow/LevelDatabase.h"
#include "game/flow/PoolsHandler.h"
#include "game/flow/WallsBehaviour.h"
#include "game/screens/UIComplete.h"
#include "game/screens/UIGame.h"
#include "game/screens/UIMainMenu.h"
#include "game/vehicle/RoverBehavior.h"

namespace Kelvane {

Engine::Handle<GameController> GameController::instance;
Engine::Handle<LevelController> GameController::levelController;
Engine::Handle<SkinController> GameController::skinsController;
Engine::Handle<SkinStoreController> GameController::skinStoreController;
SimpleIntSave* GameController::currentLevelNumberSave = nullptr;
int32_t GameController::coinsPickedInLastLevel = 0;
TweenCaseHandle GameController::completePageCase;

namespace {

// Bridges CacheComponent, which fills a raw pointer, to the handles kept in the statics.
template <class T>
Engine::Handle<T> Cache(const Engine::GameObject& object) {
    T* component = nullptr;
    CoreExtensions::CacheComponent(object, component);
    return component;
}

}  // namespace

void GameController::Awake() {
    instance = this;
    const Engine::GameObject& object = GetGameObject();
    skinsController = Cache<SkinController>(object);
    skinStoreController = Cache<SkinStoreController>(object);
    levelController = Cache<Kelvane::LevelController>(object);

    UIController* pages = uiController.Get();
    if (pages) pages->Init();
    if (Kelvane::LevelController* level = levelController.Get()) level->Init();
    if (SkinController* skins = skinsController.Get()) {
        skins->Init();
        // The store is given the skin controller, so that one is initialised first, and without it
        // the store is not initialised at all.
        if (SkinStoreController* store = skinStoreController.Get()) store->Init(*skins);
    }

    // Fetched before InitPages, so pages that ask for the level number while being set up get the
    // saved one.
    currentLevelNumberSave = SaveController::GetSaveObject<SimpleIntSave>(LEVEL_NUMBER_HASH);
    // Level numbers start at 1, so a lower saved value is raised to it.
    if (CurrentLevelNumber() < 1) SetCurrentLevelNumber(1);

    if (pages) pages->InitPages();
    Wainshop::WallsBehaviour::Init();
}

void GameController::Start() {
    UIController::ShowPage<UIMainMenu>();
    // Until this is set GameUI() returns null, and the callers here skip their page updates.
    gameUI = UIController::GetPage<UIGame>();
    GameLoading::MarkAsReadyToHide();
}

void GameController::OnDestroy() {
    // If another controller has already taken over, the save pointer is in its use and must stay.
    if (instance.Get() != this) return;
    // The save object may go before the next scene asks for it again.
    currentLevelNumberSave = nullptr;
}

const Kelvane::LevelDatabase* GameController::LevelDatabase() {
    const GameController* controller = instance.Get();
    return controller ? controller->levelDatabase.get() : nullptr;
}

Engine::GameObject* GameController::FinishConfetti() {
    const GameController* controller = instance.Get();
    return controller ? controller->finishConfetti.Get() : nullptr;
}

UIGame* GameController::GameUI() {
    const GameController* controller = instance.Get();
    return controller ? controller->gameUI.Get() : nullptr;
}

// Without a save object the game reads as level 1, and SetCurrentLevelNumber does nothing.
int32_t GameController::CurrentLevelNumber() { return currentLevelNumberSave ? currentLevelNumberSave->Value() : 1; }

void GameController::SetCurrentLevelNumber(int32_t value) {
    if (!currentLevelNumberSave) return;
    currentLevelNumberSave->SetValue(value);
    SaveController::MarkAsSaveIsRequired();
}

int32_t GameController::Coins() { return CurrencyController::Get(CurrencyType::Coins); }
void GameController::SetCoins(int32_t value) { CurrencyController::Set(CurrencyType::Coins, value); }
int32_t GameController::CoinsPickedInLastLevel() { return coinsPickedInLastLevel; }

// Pads to three digits: 7 gives "Level 007", 1234 stays "Level 1234" and -5 gives "Level -005".
// The number is widened to 64 bits first because negating the lowest 32-bit value would overflow.
std::string GameController::LevelPresetName(int32_t levelNumber) {
    constexpr size_t MINIMUM_DIGITS = 3;
    const int64_t number = levelNumber;
    std::string digits = std::to_string(number < 0 ? -number : number);
    if (digits.size() < MINIMUM_DIGITS) digits.insert(0, MINIMUM_DIGITS - digits.size(), '0');
    return std::string("Level ") + (number < 0 ? "-" : "") + digits;
}

// LoadLevel can fill in the game page before it is shown, because Start has already cached the
// page.
void GameController::OnPlayButtonPressed() {
    UIController::HidePage<UIMainMenu>([] { UIController::ShowPage<UIGame>(); });
    LoadLevel();
}

// Clearing the counter before ResetLevel is what lets the player keep the coins, since ResetLevel
// takes back whatever is still counted. With a balance of 50 and 3 coins picked, SkipLevel leaves
// 53, while ReplayCurrentLevel settles first and leaves 50.
void GameController::LoadLevel() {
    // Nothing to take back: the attempt being left was either kept or already settled.
    coinsPickedInLastLevel = 0;
    ResetLevel();

    const int32_t levelNumber = CurrentLevelNumber();
    // The number has no upper limit here, so GetLevel also receives numbers beyond LevelsAmount().
    if (const Kelvane::LevelDatabase* database = LevelDatabase(); database && database->LevelsAmount() > 0)
        LevelController::LoadLevel(database->GetLevel(levelNumber));
    if (UIGame* page = GameUI()) {
        page->UpdateLevelText(levelNumber);
        page->HidePartButtonsImmediately();
    }
    SavePresets::CreateSave(LevelPresetName(levelNumber), LEVEL_PRESETS_TAB, "");
    AdsManager::ShowBanner();
}

// Clearing the counter makes a second call harmless, which matters because several paths reach
// this more than once.
void GameController::TakeBackAttemptCoins() {
    if (coinsPickedInLastLevel != 0) SetCoins(Coins() - coinsPickedInLastLevel);
    coinsPickedInLastLevel = 0;
}

void GameController::ResetLevel() {
    // A completion's page switch must not land on whatever the player went to instead.
    TweenExtensions::KillActive(completePageCase);
    completePageCase.Reset();

    TakeBackAttemptCoins();
    // The old level's pieces go back to the pools before LoadLevel asks for new ones.
    if (PoolsHandler* pools = LevelController::PoolsHandler()) pools->ReturnEverythingToPool();
    if (RoverBehavior* rover = LevelController::Rover()) rover->ResetRover();
    CameraController::ResetLevel();
    if (UIGame* page = GameUI()) {
        page->HidePartButtons();
        page->HidePlayButton();
    }
}

void GameController::OnLevelCompleted() {
    if (const AudioClips* clips = AudioController::AudioClips())
        AudioController::PlaySound(clips->winSound, 1.0f, 1.0f, 0.0f);

    if (Engine::GameObject* confetti = FinishConfetti()) {
        if (const Engine::GameObject* finish = LevelController::Finish())
            confetti->GetTransform().SetPosition(finish->GetTransform().Position());
        // Activated before Play, after being moved to the finish when the level has one.
        confetti->SetActive(true);
        if (Engine::ParticleSystem* particles = confetti->GetComponentInChildren<Engine::ParticleSystem>())
            particles->Play();
    }

    // Raised at completion rather than when the page closes, so leaving for the menu keeps the
    // progress and OnLevelCompleteClosed only has to load.
    SetCurrentLevelNumber(CurrentLevelNumber() + 1);
    // The completed attempt's coins are the player's now, whichever way the page is left.
    coinsPickedInLastLevel = 0;
    if (UIGame* page = GameUI()) page->HidePartButtons();

    // A second completion replaces the pending page switch instead of adding another.
    TweenExtensions::KillActive(completePageCase);
    const auto showCompletePage = [] {
        UIController::HidePage<UIGame>();
        UIController::ShowPage<UIComplete>();
    };
    if (GameController* controller = instance.Get())
        completePageCase = Tween::DelayedCall(*controller, COMPLETE_PAGE_DELAY, showCompletePage);
    else
        completePageCase = Tween::DelayedCall(COMPLETE_PAGE_DELAY, showCompletePage);
}

// The next level is loaded before the interstitial is requested and the complete page hidden, so
// the game page already has its new level text when it appears.
void GameController::OnLevelCompleteClosed() {
    LoadLevel();
    AdsManager::RequestInterstitial();
    AdsManager::ShowInterstitial({}, "Default", false);
    UIController::HidePage<UIComplete>([] { UIController::ShowPage<UIGame>(); });
}

// The coins of the skipped attempt stay with the player, because LoadLevel clears the counter
// without taking them back.
void GameController::SkipLevel() {
    SetCurrentLevelNumber(CurrentLevelNumber() + 1);
    LoadLevel();
}

void GameController::ReplayCurrentLevel() {
    // Must come before LoadLevel, which would otherwise forget the count and leave the coins in
    // the balance.
    TakeBackAttemptCoins();
    LoadLevel();
}

void GameController::ReturnToMainMenu() {
    // Takes back the coins of an unfinished attempt; after a completion the counter is already 0
    // and nothing is lost. It also cancels a pending complete page, which would otherwise open
    // over the menu.
    ResetLevel();
    UIController::HidePage<UIGame>();
    UIController::ShowPage<UIMainMenu>();
}

// Counter and balance rise together, so TakeBackAttemptCoins can subtract exactly what this
// attempt added.
void GameController::OnCoinPicked() {
    coinsPickedInLastLevel += 1;
    SetCoins(Coins() + 1);
}

// Statics outlive the scene, so the pending page call is stopped and each static is put back to
// its initial state.
void GameController::UnloadStatic() {
    TweenExtensions::KillActive(completePageCase);
    completePageCase.Reset();
    instance = nullptr;
    levelController = nullptr;
    skinsController = nullptr;
    skinStoreController = nullptr;
    currentLevelNumberSave = nullptr;
    coinsPickedInLastLevel = 0;
}

}  // namespace Kelvane
