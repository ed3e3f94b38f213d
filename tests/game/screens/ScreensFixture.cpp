/*
 * Brings up the static services that the screen tests share and moves the frame loop for them.
 * SetUp goes from the data path to the serializer, the save, the currencies and the tweens, each
 * step building on those before it; TearDown destroys the objects and then unloads the static
 * state. Step and Advance move time in fixed amounts, so results do not depend on the speed of the
 * machine.
 */
#include "tests/game/screens/ScreensFixture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Paths.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/render/Display.h"
#include "engine/runtime/PlayerLoop.h"
#include "framework/economy/Currency.h"
#include "framework/economy/CurrencyController.h"
#include "framework/economy/CurrencyDatabase.h"
#include "framework/pool/PoolManager.h"
#include "framework/save/SaveController.h"
#include "framework/save/Serializer.h"
#include "framework/tween/Ease.h"
#include "framework/tween/Tween.h"
#include "framework/ui/NotchSaveArea.h"
#include "framework/ui/UIController.h"
#include "tests/support/PointerInput.h"
#include "game/flow/GameController.h"
#include "game/screens/CreativesPointerController.h"
#include "game/screens/UILevelNumberText.h"

namespace Kelvane::Testing {

namespace {

constexpr int WIDTH = 1080;
constexpr int HEIGHT = 1920;
constexpr int TWEEN_UPDATE_SLOTS = 300;
constexpr int TWEEN_FIXED_SLOTS = 30;

// Runs before and after each test, so it has to cope with nothing having been set up yet. A facade
// with static state that is missing from this list would carry it into the next test.
void ResetStatics() {
    UIController::UnloadStatic();
    NotchSaveArea::UnloadStatic();
    GameController::UnloadStatic();
    UILevelNumberText::UnloadStatic();
    CreativesPointerController::UnloadStatic();
    CurrencyController::UnloadStatic();
    SaveController::UnloadStatic();
    PoolManager::UnloadStatic();
    Tween::UnloadStatic();
    Ease::UnloadStatic();
    Engine::Testing::ResetPointerInput();
}

}  // namespace

void ScreensTest::SetUp() {
    EngineTest::SetUp();
    ResetStatics();
    Engine::Display::SetSize(WIDTH, HEIGHT);
    Engine::Testing::HookPointerInput();
    // Set before the save is loaded, so that the save comes from this test's own directory and not
    // from data left by another run.
    Engine::Paths::SetPersistentDataPath(directory.Path());
    Serializer::Init();
    SaveController::Init(0.0f, false, 0.0f);
    Currency coins;
    coins.currencyType = CurrencyType::Coins;
    // The fresh directory holds no saved balance, so the default applies and a test starts with
    // 100 coins.
    coins.defaultAmount = START_COINS;
    // Makes FloatingCloud::Init register a kind for the coins, which the reward bursts need.
    coins.floatingCloud.addToCloud = true;
    CurrencyDatabase currencies;
    currencies.currencies = {coins};
    CurrencyController::Init(currencies);
    Engine::GameObject* initializer = Engine::GameObject::Create("Initializer");
    initializer->AddComponent<Tween>()->Init(TWEEN_UPDATE_SLOTS, TWEEN_FIXED_SLOTS, 0, false);
    // The tweens outlive scene loads, as the start-up object they live on does.
    Engine::SceneManager::DontDestroyOnLoad(initializer);
}

void ScreensTest::TearDown() {
    // Objects go first: their destruction callbacks still see the facades.
    EngineTest::TearDown();
    ResetStatics();
}

void ScreensTest::Step(float dt) { Engine::PlayerLoop::Step(dt); }

void ScreensTest::Advance(float seconds) { Engine::PlayerLoop::AdvanceSeconds(seconds, FRAME); }

// Takes two frames, 1/30 s in all, which count towards whatever a test times around it.
void ScreensTest::Tap(Engine::Vector2 screenPoint) {
    Engine::Input::InjectPointerDown(screenPoint);
    Step();
    Engine::Input::InjectPointerUp(screenPoint);
    Step();
}

Engine::Vector2 ScreensTest::ScreenCenter(const Engine::RectTransform& rect) {
    const auto corners = rect.GetWorldCorners();
    // Corners 0 and 2 lie diagonally opposite, so their mean is the centre: (100, 200) and (300,
    // 260) give (200, 230).
    return Engine::Vector2((corners[0] + corners[2]) * 0.5f);
}

void ScreensTest::Tap(const Engine::Button& button) {
    Tap(ScreenCenter(static_cast<const Engine::RectTransform&>(button.GetTransform())));
}

int32_t ScreensTest::Coins() { return CurrencyController::Get(CurrencyType::Coins); }

void PagesTest::SetUp() {
    // The base comes first, because the pages are built on the save, the currencies and the tweens
    // that it sets up.
    ScreensTest::SetUp();
    canvas = PageTemplates::BuildMainCanvas();
    canvas.controller->Init();
    canvas.controller->InitPages();
}

}  // namespace Kelvane::Testing
