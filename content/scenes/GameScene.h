#pragma once

#include <memory>
#include <string_view>

namespace Kelvane {

struct GameContent;

// The game scene: the camera with its follow and aspect settings, the light, the room, the
// scene's shared pools, the rover, the finish and its confetti, the main canvas with every
// page, and the object that carries the game's controllers wired to all of it. The content's
// templates (ContentTemplates) are registered before the content is read, so before this.
class GameScene {
public:
    static constexpr std::string_view NAME = "Game";
    // The scene's shared pools, each of copies of the template of the same name.
    static constexpr std::string_view POOLS[] = {"Torch", "Cardboard", "Coin", "Tape", "CoinPickUpParticle"};

    static void Register(std::shared_ptr<const Kelvane::GameContent> content);
};

}  // namespace Kelvane
