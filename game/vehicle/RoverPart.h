#pragma once

#include <memory>

#include "engine/core/Color.h"
#include "engine/core/Template.h"
#include "game/vehicle/RoverPartType.h"

namespace Engine {
class Sprite;
}

namespace Kelvane {

// One kind of rover part, as authored. The content loader fills the fields once; run-time code
// only ever holds the record as const and reads it through the properties.
class RoverPart {
public:
    RoverPartType type = RoverPartType::Body;
    // The part as mounted; its root carries a RoverPartBehavior.
    Engine::Template partObject;
    // The small model of the slot panel.
    Engine::Template buildVisuals;
    bool hasButton = false;
    bool isToggle = false;
    std::shared_ptr<const Engine::Sprite> buttonSprite;
    std::shared_ptr<const Engine::Sprite> toggleSprite;
    Engine::Color iconColor = Engine::Color::White();
    Engine::Color shadowColor = Engine::Color::Black();
    Engine::Color additionalColor = Engine::Color::White();
    bool hasCooldown = false;
    float cooldownTime = 0.0f;
    bool isPerSecond = false;

    RoverPartType Type() const { return type; }
    const Engine::Template& PartObject() const { return partObject; }
    const Engine::Template& BuildVisuals() const { return buildVisuals; }
    bool HasButton() const { return hasButton; }
    bool IsToggle() const { return isToggle; }
    const std::shared_ptr<const Engine::Sprite>& ButtonSprite() const { return buttonSprite; }
    const std::shared_ptr<const Engine::Sprite>& ToggleSprite() const { return toggleSprite; }
    Engine::Color IconColor() const { return iconColor; }
    Engine::Color ShadowColor() const { return shadowColor; }
    Engine::Color AdditionalColor() const { return additionalColor; }
    bool HasCooldown() const { return hasCooldown; }
    float CooldownTime() const { return cooldownTime; }
    bool IsPerSecond() const { return isPerSecond; }
};

}  // namespace Kelvane
