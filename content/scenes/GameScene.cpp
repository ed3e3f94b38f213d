/*
 * Registers a scene whose builder assembles the game out of registered templates and the loaded
 * content. Build makes the pools, camera, light, room, rover, finish, confetti and canvas first,
 * then adds the controllers to a "Game" object and hands them pointers to what was made. A
 * construction scope spans all of this, holding back the waking of components until the links
 * between them are set. If the content, or the rover or room template, is missing, an error is
 * logged and nothing is built.
 */
#include "content/scenes/GameScene.h"

#include <string>
#include <utility>
#include <vector>

#include "content/records/GameContent.h"
#include "content/templates/PageTemplates.h"
#include "content/templates/RoomTemplates.h"
#include "content/templates/RoverTemplates.h"
#include "content/templates/TrackTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "framework/economy/SkinController.h"
#include "framework/economy/SkinStoreController.h"
#include "framework/pool/Pool.h"
#include "framework/pool/PoolSceneHolder.h"
#include "framework/ui/UIController.h"
#include "game/flow/CameraAspectSetuper.h"
#include "game/flow/CameraController.h"
#include "game/flow/GameController.h"
#include "game/flow/LevelController.h"
#include "game/screens/UIGame.h"
#include "game/vehicle/RoverBehavior.h"
#include "game/vehicle/SlotsController.h"

namespace Kelvane {

using Engine::GameObject;
using Engine::Vector3;

namespace {

constexpr Engine::Color BACKGROUND{0.16f, 0.17f, 0.2f, 1.0f};
constexpr Engine::Color SUNLIGHT{1.0f, 0.96f, 0.88f, 1.0f};
constexpr Engine::Color AMBIENT{0.42f, 0.4f, 0.4f, 1.0f};
const Vector3 SUN_ANGLES(50.0f, -30.0f, 0.0f);
constexpr float FAR_PLANE = 200.0f;
// Picked coins sparkle a moment; a few copies are made up front, so collecting does not build.
constexpr int PICK_UP_EFFECTS = 4;

// The holder registers the pools when it wakes, before the level controller looks them up.
void BuildPools() {
    GameObject* holder = GameObject::Create("Pools");
    std::vector<std::unique_ptr<Pool>> pools;
    // Each name in POOLS serves three times: as the pool's name, as the template its copies come
    // from and as the name of the child object set as its container.
    for (const std::string_view name : GameScene::POOLS) {
        auto pool = std::make_unique<Pool>();
        pool->SetName(std::string(name));
        pool->SetProtoform(Engine::Template::Find(name));
        pool->SetObjectsContainer(&GameObject::Create(std::string(name), &holder->GetTransform())->GetTransform());
        if (name == TrackTemplates::COIN_PICK_UP_PARTICLE) pool->CreatePoolObjects(PICK_UP_EFFECTS);
        pools.push_back(std::move(pool));
    }
    // The pools are unique_ptrs, so the list is moved into the holder and has to be complete by
    // this point.
    holder->AddComponent<PoolSceneHolder>(std::move(pools));
}

void BuildCamera(const std::vector<Wainshop::AspectRatioSettings>& settings) {
    GameObject* eye = GameObject::Create("Main Camera");
    eye->SetTag(std::string(Engine::Camera::kMainCameraTag));
    auto* camera = eye->AddComponent<Engine::Camera>();
    camera->SetFieldOfView(CameraController::BASE_FIELD_OF_VIEW);
    camera->SetFarClipPlane(FAR_PLANE);
    camera->SetBackgroundColor(BACKGROUND);
    // Before the controller, so the settings for this screen are chosen when it first looks.
    auto* aspect = eye->AddComponent<Wainshop::CameraAspectSetuper>();
    aspect->settings = settings;
    eye->AddComponent<CameraController>();
    // The start pose, for the main menu in front of the room until the first level resets it.
    if (!settings.empty()) {
        // Asked for only after the settings were assigned above; with an empty list this block is
        // skipped and the camera keeps its default pose.
        const Wainshop::AspectRatioSettings start = aspect->GetSettings();
        eye->GetTransform().SetPosition(start.startPosition);
        eye->GetTransform().SetEulerAngles(start.startRotation);
    }
}

// Ambient light goes into the global render settings, while the sun is an object of which only the
// angles and colour are set; its other light properties keep their defaults.
void BuildLight() {
    Engine::RenderSettings::SetAmbientLight(AMBIENT);
    GameObject* sun = GameObject::Create("Sun");
    sun->GetTransform().SetEulerAngles(SUN_ANGLES);
    sun->AddComponent<Engine::Light>()->SetColor(SUNLIGHT);
}

void Build(const GameContent& content) {
    if (!Engine::Template::Exists(RoverTemplates::ROVER) || !Engine::Template::Exists(RoomTemplates::ROOM)) {
        Engine::Log::Error("The game scene is built from the content templates, and they are not registered");
        return;
    }
    // Every authored reference is set before any component of the scene wakes.
    GameObject::ConstructionScope scope;
    // The scope above lasts until Build returns, so even links made near the end, such as
    // levelController->rover, are in place when components wake.
    BuildPools();
    BuildCamera(content.cameraSettings);
    BuildLight();
    Engine::Instantiate(RoomTemplates::ROOM);
    auto* rover = Engine::Instantiate(RoverTemplates::ROVER)->GetComponent<RoverBehavior>();
    GameObject* finish = Engine::Instantiate(TrackTemplates::FINISH);
    GameObject* confetti = Engine::Instantiate(TrackTemplates::CONFETTI);
    const PageTemplates::GameCanvas canvas = PageTemplates::BuildMainCanvas();
    // Linked here because the rover is made before the canvas that holds its UIGame; without a
    // canvas controller the field is left as it was.
    if (canvas.controller) rover->gameUI = canvas.controller->GetGameObject().GetComponentInChildren<UIGame>(true);

    GameObject* game = GameObject::Create("Game");
    auto* gameController = game->AddComponent<GameController>();
    gameController->levelDatabase = content.levels;
    gameController->finishConfetti = confetti;
    gameController->uiController = canvas.controller;
    auto* levelController = game->AddComponent<LevelController>();
    levelController->slotsController = canvas.slots;
    levelController->rover = rover;
    levelController->finishTransform = finish;
    game->AddComponent<SkinController>();
    game->AddComponent<SkinStoreController>();
}

}  // namespace

// The lambda keeps its own shared_ptr, so the records live as long as the registration and every
// build of the scene reads the same ones. A null pointer is accepted here and reported only when
// the scene is built.
void GameScene::Register(std::shared_ptr<const GameContent> content) {
    Engine::SceneManager::RegisterScene(std::string(NAME), [content = std::move(content)](Engine::Scene&) {
        if (content)
            Build(*content);
        else
            Engine::Log::Error("The game scene has no content to build from");
    });
}

}  // namespace Kelvane
