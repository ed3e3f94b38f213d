#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "framework/tween/TweenHandle.h"

namespace Engine {
class Button;
class Image;
class Shadow;
}  // namespace Engine

namespace Kelvane {

class RoverPart;
class RoverPartBehavior;

// One on-screen button that fires every mounted part of one record, in hold or toggle mode.
// Its press, release and click events are bound to OnPressed, OnReleased and OnClick.
class RoverPartButton : public Engine::Component {
public:
    // Anchored positions of the button's face.
    static inline const Engine::Vector2 FACE_UP{0.0f, 15.0f};
    static inline const Engine::Vector2 FACE_DOWN{0.0f, 0.0f};

    // Authored. The button's own object is the face; while the button component is disabled
    // (cooldown) presses are ignored.
    Engine::Handle<Engine::Image> iconImage;
    Engine::Handle<Engine::Shadow> buttonShadow;
    Engine::Handle<Engine::Button> button;
    Engine::Handle<Engine::Image> toggleBottomImage;
    Engine::Handle<Engine::Image> progressImage;

    // Takes over `roverParts`, all made from `data`. A cooldown still running from the last
    // run ends here.
    void Init(const RoverPart& data, std::vector<Engine::Handle<RoverPartBehavior>> roverParts);
    void OnPressed();
    void OnReleased();
    void OnClick();

    const std::vector<Engine::Handle<RoverPartBehavior>>& Parts() const { return parts; }
    const RoverPart* Data() const { return data; }
    bool IsPressed() const { return isPressed; }
    int32_t PartCount() const { return partCount; }

private:
    bool IsCoolingDown() const;
    void SetFace(Engine::Vector2 position, bool shadowOn);
    void SetProgressShown(bool shown);
    void EndCooldown();
    void PlayPowerUp();

    std::vector<Engine::Handle<RoverPartBehavior>> parts;
    const RoverPart* data = nullptr;
    int32_t partCount = 0;
    bool isPressed = false;
    TweenCaseHandle cooldownCase;
};

}  // namespace Kelvane
