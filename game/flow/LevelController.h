#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Engine {
class GameObject;
}

namespace Kelvane {

class CardboardSave;
class GroundRenderer;
class Level;
class PoolsHandler;
class RoverBehavior;
class SlotsController;
class UIGame;

// The companion of the game controller for one level: it holds the level record, owns the
// per-level pools, puts the rover's body and the build slots in place, lays out the props and
// launches the vehicle.
class LevelController : public Engine::Component {
public:
    // One coin per this many units of a segment's approximate length.
    static constexpr float COIN_SPACING = 2.0f;

    // Authored.
    Engine::Handle<Kelvane::SlotsController> slotsController;
    Engine::Handle<RoverBehavior> rover;
    Engine::Handle<Engine::GameObject> finishTransform;

    LevelController();
    ~LevelController() override;

    // Becomes the instance and creates and fills the per-level pools.
    void Init();
    static void LoadLevel(const Kelvane::Level& level);
    // Lays out the level's cardboards with their coins and tapes, its props and the finish.
    void InitProp();
    static void LaunchVehicle();

    static LevelController* Instance() { return instance.Get(); }
    static RoverBehavior* Rover();
    static Kelvane::SlotsController* SlotsController();
    static Engine::GameObject* Finish();
    // The level now loaded; null before the first load.
    static const Kelvane::Level* Level();
    // The instance's pools; null before Init.
    static Kelvane::PoolsHandler* PoolsHandler();
    const std::vector<Engine::Handle<GroundRenderer>>& Grounds() const { return grounds; }

protected:
    void OnDestroy() override;

private:
    void LayCardboard(const CardboardSave& cardboard);
    void LayCoins(const CardboardSave& cardboard, const GroundRenderer& ground);
    void LayProps(const Kelvane::Level& value);

    static Engine::Handle<LevelController> instance;
    // Owned by the level database; forgotten when the controller goes.
    static const Kelvane::Level* level;
    std::unique_ptr<Kelvane::PoolsHandler> poolsHandler;
    std::vector<Engine::Handle<GroundRenderer>> grounds;
    Engine::Handle<UIGame> gameUI;
};

}  // namespace Kelvane
