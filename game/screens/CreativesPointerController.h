#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/tween/TweenHandle.h"

// A hand pointer drawn over the game that follows the mouse, presses down while the button is
// held and shows a ripple on short clicks, so that recorded footage shows where the player
// taps. Nothing in the game calls it; it reads the pointing device only, in unscaled time.
class CreativesPointerController final : public Engine::Component {
public:
    static constexpr float MOVEMENT_F = 1.0f;
    static constexpr float MOVEMENT_Z = 0.5f;
    static constexpr float MOVEMENT_R = 0.2f;
    static inline const int32_t ANIMATOR_MOUSE_DOWN_HASH = Engine::Animator::StringToHash("Mouse Down");
    // A press released sooner than this is a click and gets the ripple.
    static constexpr float CLICK_TIME = 0.3f;
    static constexpr float FADE_DURATION = 0.4f;
    static constexpr float RIPPLE_DURATION = 0.25f;
    // Where an enabled pointer comes in, below the mouse, in canvas units.
    static constexpr float ENTER_OFFSET = 200.0f;
    static constexpr float FOLLOW_SPEED = 10.0f;

    // A critically shaped spring on one axis: frequency f, damping z, initial response r.
    class SecondOrderDynamics {
    public:
        SecondOrderDynamics(float f, float z, float r, float x0);
        // One step of t seconds toward the input x; the new output.
        float Update(float t, float x);

        float xp;
        float y;
        float yd;
        float k1;
        float k2;
        float k3;
    };

    // Authored.
    bool autoEnable = true;
    Engine::Handle<Engine::GameObject> pointerContainerObject;
    Engine::Handle<Engine::Animator> pointerAnimator;
    Engine::Handle<Engine::RectTransform> pointerHolderRectTransform;
    Engine::Handle<Engine::Image> pointerImage;
    Engine::Handle<Engine::Image> clickImage;

    static bool IsPointerEnabled() { return isPointerEnabled; }
    static CreativesPointerController* PointerController() { return pointerController.Get(); }
    // The pointer comes in below the mouse and fades in.
    static void EnablePointer();
    // The pointer fades out, then the overlay goes. Each call stops the other's fade, so the
    // last request wins.
    static void DisablePointer();

    const SecondOrderDynamics& PositionXSecondOrderDynamics() const { return positionXSecondOrderDynamics; }
    const SecondOrderDynamics& PositionYSecondOrderDynamics() const { return positionYSecondOrderDynamics; }

    // Back to no pointer (tests).
    static void UnloadStatic();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Rebuild();
    void Fade(float alpha, bool deactivateAfter);
    void ShowRipple();

    SecondOrderDynamics positionXSecondOrderDynamics{MOVEMENT_F, MOVEMENT_Z, MOVEMENT_R, 0.0f};
    SecondOrderDynamics positionYSecondOrderDynamics{MOVEMENT_F, MOVEMENT_Z, MOVEMENT_R, 0.0f};
    float mouseDownTime = 0.0f;
    Kelvane::TweenCaseHandle fadeCase;
    Kelvane::TweenCaseHandle rippleScaleCase;
    Kelvane::TweenCaseHandle rippleFadeCase;

    static Engine::Handle<CreativesPointerController> pointerController;
    static bool isPointerEnabled;
};
