/*
 * Builds a small but playable game in code for the flow tests. SetUp starts the engine, save,
 * currency, physics and tween systems and registers the templates; MakeParts and EmptyLevel then
 * make the level data, and BuildGame assembles pools, camera, pages, rover, finish and controllers
 * in that order and runs one frame. Templates must be registered before parts or pools look them
 * up, and the parts must exist before a level refers to them. The remaining helpers advance the
 * manual clock, list pooled copies and create colliders that visit a trigger.
 */
#include "tests/game/flow/FlowFixture.h"

#include "content/templates/GroundTemplates.h"
#include "content/templates/RoverPartTemplates.h"
#include "content/templates/RoverTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Paths.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics3d/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/runtime/PlayerLoop.h"
#include "framework/economy/CurrencyController.h"
#include "framework/economy/SkinController.h"
#include "framework/economy/SkinStoreController.h"
#include "framework/pool/Pool.h"
#include "framework/pool/PoolGeneric.h"
#include "framework/pool/PoolManager.h"
#include "framework/pool/PoolSceneHolder.h"
#include "framework/save/SaveController.h"
#include "framework/save/Serializer.h"
#include "framework/tween/Tween.h"
#include "framework/ui/UIController.h"
#include "game/flow/CameraAspectSetuper.h"
#include "game/flow/CameraController.h"
#include "game/flow/CoinBehavior.h"
#include "game/flow/FinishBehavior.h"
#include "game/flow/GameController.h"
#include "game/flow/LevelController.h"
#include "game/screens/UIComplete.h"
#include "game/screens/UIGame.h"
#include "game/screens/UIGameOver.h"
#include "game/screens/UIMainMenu.h"
#include "game/vehicle/PhysicsLayer.h"
#include "game/vehicle/RoverBehavior.h"
#include "game/vehicle/RoverPartBehavior.h"
#include "game/vehicle/SlotsController.h"
#include "tests/game/support/GameStatics.h"

namespace Kelvane::Testing {

namespace {

constexpr int TWEEN_SLOTS = 300;
constexpr float COIN_SIZE = 0.5f;
constexpr float FINISH_SIZE = 2.0f;

// Serves as a whole template builder by itself and as the first step of the coin, prop and part
// builders, so that copies made from them log when they are disabled.
void Recorded(Engine::GameObject& root) { root.AddComponent<DisableRecorder>(); }

std::unique_ptr<Pool> ScenePool(const char* templateName, const char* poolName) {
    auto pool = std::make_unique<Pool>();
    pool->SetProtoform(Engine::Template::Find(templateName));
    pool->SetName(poolName);
    return pool;
}

}  // namespace

// One list shared by all recorders in the process. Being a function-local static, it is created on
// first use and outlives each test, which is why SetUp empties it.
std::vector<std::string>& DisableRecorder::Disabled() {
    static std::vector<std::string> names;
    return names;
}

// Appends in call order and keeps duplicates, so a name appears once for each time such an object
// was disabled.
void DisableRecorder::OnDisable() { Disabled().push_back(GetGameObject().Name()); }

void FlowTest::SetUp() {
    EngineTest::SetUp();
    // Set before SaveController starts, so that the save system already sees this fixture's
    // directory when it initialises.
    Engine::Paths::SetPersistentDataPath(directory.Path());
    Serializer::Init();
    SaveController::Init(0.0f, false, 0.0f);
    Currency coins;
    coins.currencyType = CurrencyType::Coins;
    coins.defaultAmount = START_COINS;
    CurrencyDatabase currencies;
    currencies.currencies = {coins};
    CurrencyController::Init(currencies);

    Engine::Physics::Init();
    Engine::Physics2D::Init();
    Engine::GameObject::Create("Initializer")->AddComponent<Tween>()->Init(TWEEN_SLOTS, TWEEN_SLOTS, 0, false);

    RoverPartTemplates::Register();
    RoverTemplates::Register();
    GroundTemplates::Register();
    Engine::Template::Register(COIN, [](Engine::GameObject& root) {
        Recorded(root);
        root.AddComponent<Engine::BoxCollider2D>()->SetSize(Engine::Vector2(COIN_SIZE));
        Engine::GameObject* visuals = Engine::GameObject::Create("Coin Visuals", &root.GetTransform());
        root.AddComponent<CoinBehavior>()->coinVisuals = visuals;
    });
    for (const char* name : {TAPE, TORCH, PICK_UP, VISUALS}) Engine::Template::Register(name, Recorded);
    Engine::Template::Register(PROP, [](Engine::GameObject& root) {
        Recorded(root);
        root.AddComponent<PropProbe>();
    });
    Engine::Template::Register(PART, [](Engine::GameObject& root) {
        Recorded(root);
        root.AddComponent<RoverPartBehavior>();
    });
    // Drops names left over from an earlier test, as the last step, so a test starts with an empty
    // list.
    DisableRecorder::Disabled().clear();
}

// The engine goes down first, while the game's statics still exist, and the statics are unloaded
// after it.
void FlowTest::TearDown() {
    EngineTest::TearDown();
    GameStatics::Unload();
}

// Fills both records completely before publishing them as body and wheel. It needs the templates
// that SetUp registers. The wheel is marked as having a button, while the body keeps the default.
void FlowTest::MakeParts() {
    auto bodyRecord = std::make_shared<RoverPart>();
    bodyRecord->type = RoverPartType::Body;
    bodyRecord->partObject = Engine::Template::Find(RoverPartTemplates::BODY);
    bodyRecord->buildVisuals = Engine::Template::Find(VISUALS);
    auto wheelRecord = std::make_shared<RoverPart>();
    wheelRecord->type = RoverPartType::Wheel;
    wheelRecord->partObject = Engine::Template::Find(RoverPartTemplates::WHEEL);
    wheelRecord->buildVisuals = Engine::Template::Find(VISUALS);
    wheelRecord->hasButton = true;
    body = bodyRecord;
    wheel = wheelRecord;
}

// MakeParts must have run, or the level gets a null body part. Only the x of the finish varies; y
// and z are 0.
std::shared_ptr<Level> FlowTest::EmptyLevel(float finishX) const {
    auto level = std::make_shared<Level>();
    level->bodyPart = body;
    level->finishPosition = Engine::Vector3(finishX, 0.0f, 0.0f);
    return level;
}

void FlowTest::AddScenePools() {
    std::vector<std::unique_ptr<Pool>> pools;
    pools.push_back(ScenePool(TORCH, "Torch"));
    pools.push_back(ScenePool(GroundTemplates::CARDBOARD.data(), "Cardboard"));
    pools.push_back(ScenePool(COIN, "Coin"));
    pools.push_back(ScenePool(TAPE, "Tape"));
    pools.push_back(ScenePool(PICK_UP, "CoinPickUpParticle"));
    // The holder takes ownership of the pools. The second argument given to ScenePool is the name
    // by which Copies and ActiveCopies look a pool up, such as CoinPickUpParticle.
    Engine::GameObject::Create("Pools")->AddComponent<PoolSceneHolder>(std::move(pools));
}

void FlowTest::BuildGame(std::vector<std::shared_ptr<const Level>> levels, std::vector<Prop> props) {
    // Parts that a test already made are kept, since its levels point at those very records; they
    // are made here only when there are none.
    if (!body) MakeParts();
    AddScenePools();

    Engine::GameObject* cameraObject = Engine::GameObject::Create("Camera");
    {
        // Holds back the creation callbacks until the block ends, so the setuper has its settings
        // before they are read.
        Engine::GameObject::ConstructionScope scope;
        camera = cameraObject->AddComponent<Engine::Camera>();
        Wainshop::AspectRatioSettings portrait;
        portrait.aspectRatio = static_cast<float>(Engine::Display::kDefaultWidth) / Engine::Display::kDefaultHeight;
        portrait.startPosition = Engine::Vector3(0.0f, 2.0f, -12.0f);
        portrait.startRotation = Engine::Vector3(10.0f, 0.0f, 0.0f);
        portrait.targetOffset = Engine::Vector3(2.0f, 1.0f, -10.0f);
        cameraObject->AddComponent<Wainshop::CameraAspectSetuper>()->settings = {portrait};
        cameraObject->AddComponent<CameraController>();
    }

    Engine::GameObject* canvas = Engine::GameObject::Create("Main Canvas");
    auto* pages = canvas->AddComponent<UIController>();
    Engine::GameObject::Create("Main Menu", &canvas->GetTransform())->AddComponent<UIMainMenu>();
    auto* gamePage = Engine::GameObject::Create("Game", &canvas->GetTransform())->AddComponent<UIGame>();
    Engine::GameObject::Create("Complete", &canvas->GetTransform())->AddComponent<UIComplete>();
    Engine::GameObject::Create("Game Over", &canvas->GetTransform())->AddComponent<UIGameOver>();

    rover = Engine::Instantiate(RoverTemplates::ROVER)->GetComponent<RoverBehavior>();
    rover->gameUI = gamePage;

    finish = Engine::GameObject::Create("Finish");
    finish->SetLayer(static_cast<int>(PhysicsLayer::Finish));
    auto* finishArea = finish->AddComponent<Engine::BoxCollider2D>();
    finishArea->SetSize(Engine::Vector2(FINISH_SIZE));
    finishArea->SetIsTrigger(true);
    finishPoint = Engine::GameObject::Create("Finish Point", &finish->GetTransform());
    finish->AddComponent<FinishBehavior>()->finishPoint = finishPoint;

    confetti = Engine::GameObject::Create("Confetti");
    confetti->SetActive(false);
    auto* slots = Engine::GameObject::Create("Slots")->AddComponent<SlotsController>();

    database = std::make_shared<LevelDatabase>();
    database->levels = std::move(levels);
    database->roverParts = {body, wheel};
    // Body and wheel come first, at indices 0 and 1, and a test's extra parts follow in their own
    // order from index 2.
    database->roverParts.insert(database->roverParts.end(), extraParts.begin(), extraParts.end());
    database->prop = std::move(props);

    Engine::GameObject* gameObject = Engine::GameObject::Create("Game");
    {
        // The game controller takes its companions in its creation callback: all of them first.
        Engine::GameObject::ConstructionScope scope;
        gameObject->AddComponent<SkinController>();
        gameObject->AddComponent<SkinStoreController>();
        auto* levelController = gameObject->AddComponent<LevelController>();
        levelController->rover = rover;
        levelController->slotsController = slots;
        levelController->finishTransform = finish;
        game = gameObject->AddComponent<GameController>();
        game->levelDatabase = database;
        game->uiController = pages;
        game->finishConfetti = confetti;
    }
    Steps(1);
}

// Pools come in two kinds, one of game objects and one of rover parts, so each type is tried in
// turn. A null pool fails both casts and yields an empty list. Handles that no longer refer to an
// object are skipped.
std::vector<Engine::GameObject*> FlowTest::Copies(const std::string& poolName) {
    std::vector<Engine::GameObject*> copies;
    IPool* pool = PoolManager::GetPoolByName(poolName);
    if (const auto* objects = dynamic_cast<const Pool*>(pool)) {
        for (const Engine::Handle<Engine::GameObject>& copy : objects->PooledObjects())
            if (copy) copies.push_back(copy.Get());
    } else if (const auto* parts = dynamic_cast<const PoolGeneric<RoverPartBehavior>*>(pool)) {
        for (const Engine::Handle<RoverPartBehavior>& copy : parts->PooledObjects())
            if (copy) copies.push_back(&copy->GetGameObject());
    }
    return copies;
}

std::vector<Engine::GameObject*> FlowTest::ActiveCopies(const std::string& poolName) {
    std::vector<Engine::GameObject*> active;
    for (Engine::GameObject* copy : Copies(poolName))
        if (copy->ActiveSelf()) active.push_back(copy);
    return active;
}

// The collider is returned by reference but belongs to the new visitor object, which stays in the
// scene. The RoverBehavior is bare: it is added without the rover template's other objects, just
// so that a component lookup finds it.
Engine::Collider2D& FlowTest::Visitor(PhysicsLayer layer, bool carriesRover) {
    Engine::GameObject* visitor = Engine::GameObject::Create("Visitor");
    visitor->SetLayer(static_cast<int>(layer));
    auto* area = visitor->AddComponent<Engine::CircleCollider2D>();
    if (carriesRover) visitor->AddComponent<RoverBehavior>();
    return *area;
}

void FlowTest::Steps(int count) { Engine::PlayerLoop::Advance(STEP, count); }

// Adds a half before truncating, so the count is rounded to the nearest step. A quotient that
// float division left at 4.9999 gives 5 steps, where plain truncation would give 4.
void FlowTest::Seconds(float seconds) { Steps(static_cast<int>(seconds / STEP + 0.5f)); }

}  // namespace Kelvane::Testing
