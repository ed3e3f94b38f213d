#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Kelvane {

class LevelDatabase;

// The entry of the game's own logic in the game scene; the level life cycle comes with the
// level flow.
class GameController : public Engine::Component {
public:
    // Authored.
    std::shared_ptr<const Kelvane::LevelDatabase> levelDatabase;

    // The instance's database; null without an instance.
    static const Kelvane::LevelDatabase* LevelDatabase();

protected:
    void Awake() override;

private:
    static Engine::Handle<GameController> instance;
};

}  // namespace Kelvane
