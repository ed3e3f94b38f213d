#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "game/flow/Level.h"
#include "game/flow/LevelDatabase.h"
#include "game/vehicle/PhysicsLayer.h"
#include "game/world/IInitialized.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TempDirectory.h"

namespace Engine {
class Camera;
class Collider2D;
class GameObject;
}  // namespace Engine

namespace Kelvane {
class GameController;
class RoverBehavior;
}  // namespace Kelvane

namespace Kelvane::Testing {

// Every OnDisable of a recorded template copy, in order, by object name.
class DisableRecorder : public Engine::Component {
public:
    static std::vector<std::string>& Disabled();

protected:
    void OnDisable() override;
};

// A prop whose resets are counted.
class PropProbe : public Engine::Component, public IInitialized {
public:
    void Init() override { ++resets; }
    int resets = 0;
};

// A clean engine with a loaded save in a fresh data directory, coins, tweens, both physics
// worlds, the content's rover and part templates, and test templates for coins, tapes,
// torches, pick-up effects, props and part visuals. BuildGame adds the game scene around them
// the way the game lays it out: camera, pages, the scene's named pools, the rover, the finish,
// the confetti and the game object with its controllers.
class FlowTest : public Engine::Testing::EngineTest {
protected:
    static constexpr float STEP = Engine::Time::kFixedDeltaTime;
    static constexpr int32_t START_COINS = 40;
    static constexpr const char* COIN = "Test Coin";
    static constexpr const char* TAPE = "Test Tape";
    static constexpr const char* TORCH = "Test Torch";
    static constexpr const char* PICK_UP = "Test Pick Up";
    static constexpr const char* PROP = "Test Prop";
    static constexpr const char* VISUALS = "Test Visuals";
    // A plain part whose copies are recorded.
    static constexpr const char* PART = "Test Part";

    void SetUp() override;
    void TearDown() override;

    // One record of each kind the tests mount: a body and a wheel.
    void MakeParts();
    // A level with the body, every snap point closed, nothing in the room, the finish at x.
    std::shared_ptr<Level> EmptyLevel(float finishX) const;
    // Scene pools and the game scene; the first frame has run (main menu shown).
    void BuildGame(std::vector<std::shared_ptr<const Level>> levels, std::vector<Prop> props = {});
    // The scene's named pools alone ("Torch", "Cardboard", "Coin", "Tape", "CoinPickUpParticle").
    void AddScenePools();

    static void Steps(int count);
    static void Seconds(float seconds);
    // The copies a registered pool made, in creation order, whether active or not.
    static std::vector<Engine::GameObject*> Copies(const std::string& poolName);
    static std::vector<Engine::GameObject*> ActiveCopies(const std::string& poolName);
    // A small collider on the layer, on an object that carries a rover behaviour or not.
    static Engine::Collider2D& Visitor(PhysicsLayer layer, bool carriesRover);

    std::shared_ptr<const RoverPart> body;
    std::shared_ptr<const RoverPart> wheel;
    // Appended to the database's part records by BuildGame.
    std::vector<std::shared_ptr<const RoverPart>> extraParts;
    std::shared_ptr<LevelDatabase> database;
    GameController* game = nullptr;
    RoverBehavior* rover = nullptr;
    Engine::GameObject* finish = nullptr;
    Engine::GameObject* finishPoint = nullptr;
    Engine::GameObject* confetti = nullptr;
    Engine::Camera* camera = nullptr;

    Engine::Testing::TempDirectory directory;
    Engine::LogCapture log;
};

}  // namespace Kelvane::Testing
