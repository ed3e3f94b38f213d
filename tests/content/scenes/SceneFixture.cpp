/*
 * Prepares the state that the scene tests start from. SetUp() brings up the engine, the save, the
 * currencies, both physics worlds and the tweens, registers the content templates and then fills
 * the content, with Database() supplying its one level. The order matters: the data path is set
 * before the save system starts, and the templates are registered before Database() looks them up
 * by name. The scene itself is not loaded here; each test does that.
 */
#include "tests/content/scenes/SceneFixture.h"

#include <string>

#include "content/records/GameContent.h"
#include "content/templates/ContentTemplates.h"
#include "content/templates/PartVisualsTemplates.h"
#include "content/templates/RoverPartTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Paths.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics3d/Physics.h"
#include "engine/render/Display.h"
#include "framework/economy/Currency.h"
#include "framework/economy/CurrencyController.h"
#include "framework/economy/CurrencyDatabase.h"
#include "framework/save/SaveController.h"
#include "framework/save/Serializer.h"
#include "framework/tween/Tween.h"
#include "game/flow/Item.h"
#include "game/flow/LevelDatabase.h"
#include "tests/game/support/GameStatics.h"

namespace Kelvane::Testing {
namespace {

using Engine::Vector3;

constexpr int TWEEN_SLOTS = 300;

// Makes a part record from a template name. The model for the slot panel is found under the name
// that NameFor derives, which is the part's own name followed by " Visuals". Both lookups need the
// templates to be registered already.
std::shared_ptr<const RoverPart> Part(RoverPartType type, std::string_view templateName) {
    auto part = std::make_shared<RoverPart>();
    part->type = type;
    part->partObject = Engine::Template::Find(templateName);
    part->buildVisuals = Engine::Template::Find(PartVisualsTemplates::NameFor(templateName));
    return part;
}

// Sets only the record and the allowed slots; the placement fields keep their defaults.
RoverPartData Loose(std::shared_ptr<const RoverPart> part, std::vector<int32_t> allowed) {
    RoverPartData data;
    data.part = std::move(part);
    data.alowedSlots = std::move(allowed);
    return data;
}

}  // namespace

std::shared_ptr<const LevelDatabase> SceneTest::Database() {
    auto database = std::make_shared<LevelDatabase>();
    // The same two records go into the database's list and into the level, so both refer to one
    // object for each part.
    const auto body = Part(RoverPartType::Body, RoverPartTemplates::BODY);
    const auto wheel = Part(RoverPartType::Wheel, RoverPartTemplates::WHEEL);
    database->roverParts = {body, wheel};
    // These are the five kinds that the level's itemSaves use below; a kind added there needs its
    // template here too.
    for (const Item kind : {Item::Shelf, Item::CupPyramid, Item::Picture, Item::Window, Item::Lamp})
        database->prop.emplace_back(kind, Engine::Template::Find(ItemName(kind)));

    auto level = std::make_shared<Level>();
    level->bodyPart = body;
    level->activeSlots = {RoverPartTemplates::REAR_WHEEL_SLOT, RoverPartTemplates::FRONT_WHEEL_SLOT};
    // Either wheel may go on either slot, so both can be placed in any order.
    level->parts = {Loose(wheel, level->activeSlots), Loose(wheel, level->activeSlots)};
    CardboardSave strip;
    strip.position = Vector3(-3.0f, -0.8f, 0.0f);
    // The two points lie 16 apart along x, and no vector here has a y or z part, so the strip is
    // flat. GameSceneTest bases its lowest coin count on this length.
    strip.points = {{Vector3(0.0f), Vector3(0.0f), Vector3(5.0f, 0.0f, 0.0f), true},
                    {Vector3(16.0f, 0.0f, 0.0f), Vector3(-5.0f, 0.0f, 0.0f), Vector3(0.0f), false}};
    strip.startTape = strip.endTape = true;
    level->cardboards = {strip};
    const float wall = RoomTemplates::BACK_WALL_Z;
    // SHELF here and FINISH below are the constants that the tests compare with. The picture and
    // the window take the back wall's z so that they hang on it.
    level->itemSaves = {{Item::Shelf, SHELF, Vector3(0.0f)},
                        {Item::CupPyramid, Vector3(6.0f, -0.8f, 0.0f), Vector3(0.0f)},
                        {Item::Picture, Vector3(1.5f, 2.5f, wall), Vector3(0.0f)},
                        {Item::Window, Vector3(-2.5f, 3.0f, wall), Vector3(0.0f)},
                        {Item::Lamp, Vector3(0.0f, RoomTemplates::FLOOR_TOP, 4.0f), Vector3(0.0f)}};
    level->finishPosition = FINISH;
    database->levels = {level};
    return database;
}

void SceneTest::SetUp() {
    EngineTest::SetUp();
    Engine::Display::SetSize(540, 960);
    // Points the save at this test's own temporary directory, so no progress carries over from
    // another test or a real run.
    Engine::Paths::SetPersistentDataPath(directory.Path());
    Serializer::Init();
    SaveController::Init(0.0f, false, 0.0f);
    Currency coins;
    coins.currencyType = CurrencyType::Coins;
    CurrencyDatabase currencies;
    currencies.currencies = {coins};
    CurrencyController::Init(currencies);
    Engine::Physics::Init();
    Engine::Physics2D::Init();
    Engine::GameObject* initializer = Engine::GameObject::Create("Initializer");
    initializer->AddComponent<Tween>()->Init(TWEEN_SLOTS, TWEEN_SLOTS, 0, false);
    // Without this the load of the game scene would destroy the object that runs the tweens.
    Engine::SceneManager::DontDestroyOnLoad(initializer);
    ContentTemplates::Register();

    content = std::make_shared<GameContent>();
    content->levels = Database();
    Wainshop::AspectRatioSettings portrait;
    // Matches the display size set above; change the two together.
    portrait.aspectRatio = 540.0f / 960.0f;
    portrait.startPosition = Vector3(2.0f, 1.5f, -12.0f);
    portrait.startRotation = Vector3(6.0f, 0.0f, 0.0f);
    portrait.targetOffset = Vector3(3.0f, 1.5f, -12.0f);
    portrait.targetRotationOffset = Vector3(6.0f, 0.0f, 0.0f);
    content->cameraSettings = {portrait};
}

void SceneTest::TearDown() {
    // The base class goes first, so the game's statics are unloaded only after the engine's own
    // clean-up.
    EngineTest::TearDown();
    GameStatics::Unload();
}

}  // namespace Kelvane::Testing
