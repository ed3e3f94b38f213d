/*
 * Shows a drawn pointer that trails the mouse, fades in and out, and plays a ripple on short
 * clicks. The static calls act on the instance that Awake registers, and the static enabled flag
 * switches the work in Update on and off. Running tweens are kept in cases so that a new fade or
 * ripple can stop the old one first. Update measures unscaled time, so the pointer still follows
 * when the time scale is 0.
 */
#include "game/screens/CreativesPointerController.h"

#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "framework/tween/Ease.h"
#include "framework/tween/GraphicTweenCases.h"
#include "framework/tween/TransformTweenCases.h"
#include "framework/tween/TweenCase.h"
#include "framework/tween/TweenExtensions.h"

Engine::Handle<CreativesPointerController> CreativesPointerController::pointerController;
bool CreativesPointerController::isPointerEnabled = false;

namespace {

void SetAlpha(Engine::Image& image, float alpha) {
    Engine::Color color = image.GetColor();
    color.a = alpha;
    image.SetColor(color);
}

}  // namespace

// Coefficients of y + k1*y' + k2*y'' = x + k3*x'. With f = 1, z = 1 and r = 2, k1 and k3 are about
// 0.318 and k2 about 0.025; f must not be 0. Output and previous input both start at x0, so the
// motion begins at rest.
CreativesPointerController::SecondOrderDynamics::SecondOrderDynamics(float f, float z, float r, float x0)
    : xp(x0),
      y(x0),
      yd(0.0f),
      k1(z / (Engine::Mathf::PI * f)),
      k2(1.0f / ((2.0f * Engine::Mathf::PI * f) * (2.0f * Engine::Mathf::PI * f))),
      k3(r * z / (2.0f * Engine::Mathf::PI * f)) {}

float CreativesPointerController::SecondOrderDynamics::Update(float t, float x) {
    y = y + t * yd;
    // The velocity step uses the y just advanced. (x - xp) / t is the input's speed, so t must not
    // be 0 and xp is updated afterwards.
    yd = yd + t * (x + k3 * (x - xp) / t - y - k1 * yd) / k2;
    xp = x;
    return y;
}

void CreativesPointerController::Awake() {
    pointerController = this;
    isPointerEnabled = autoEnable;
    if (Engine::GameObject* container = pointerContainerObject.Get()) container->SetActive(isPointerEnabled);
    if (Engine::Image* image = pointerImage.Get()) SetAlpha(*image, isPointerEnabled ? 1.0f : 0.0f);
    Rebuild();
}

void CreativesPointerController::OnDestroy() {
    // A controller that has been replaced leaves its successor's statics alone.
    if (pointerController.Get() == this) UnloadStatic();
}

void CreativesPointerController::Rebuild() {
    const Engine::RectTransform* holder = pointerHolderRectTransform.Get();
    const Engine::Vector3 position = holder ? holder->Position() : Engine::Vector3(0.0f);
    positionXSecondOrderDynamics = SecondOrderDynamics(MOVEMENT_F, MOVEMENT_Z, MOVEMENT_R, position.x);
    positionYSecondOrderDynamics = SecondOrderDynamics(MOVEMENT_F, MOVEMENT_Z, MOVEMENT_R, position.y);
}

void CreativesPointerController::Fade(float alpha, bool deactivateAfter) {
    // Otherwise two fades would drive the same alpha.
    Kelvane::TweenExtensions::KillActive(fadeCase);
    Engine::Image* image = pointerImage.Get();
    if (!image) {
        // With no image there is no fade to wait for, so the container is hidden at once.
        if (deactivateAfter && pointerContainerObject) pointerContainerObject->SetActive(false);
        return;
    }
    fadeCase = Kelvane::GraphicTweenCases::DOFade(*image, alpha, FADE_DURATION, 0.0f, true);
    if (deactivateAfter) {
        // The callback holds a handle because the container may be gone by the time the fade ends.
        const Engine::Handle<Engine::GameObject> container = pointerContainerObject;
        fadeCase->OnComplete([container] {
            if (Engine::GameObject* object = container.Get()) object->SetActive(false);
        });
    }
}

void CreativesPointerController::EnablePointer() {
    CreativesPointerController* controller = pointerController.Get();
    if (isPointerEnabled || !controller) return;
    isPointerEnabled = true;
    if (Engine::GameObject* container = controller->pointerContainerObject.Get()) container->SetActive(true);
    if (Engine::RectTransform* holder = controller->pointerHolderRectTransform.Get()) {
        const Engine::Vector3 mouse = Engine::Input::MousePosition();
        holder->SetPosition(Engine::Vector3(mouse.x, mouse.y, holder->Position().z));
        // Starts the pointer away from the mouse by ENTER_OFFSET, so Update slides it into place
        // during the fade.
        holder->SetAnchoredPosition(holder->AnchoredPosition() - Engine::Vector2(0.0f, ENTER_OFFSET));
    }
    // Runs after the move, because it reads the holder's new position.
    controller->Rebuild();
    controller->Fade(1.0f, false);
}

void CreativesPointerController::DisablePointer() {
    CreativesPointerController* controller = pointerController.Get();
    if (!isPointerEnabled || !controller) return;
    // Stops the following in Update at once, so the pointer fades out where it stands.
    isPointerEnabled = false;
    controller->Fade(0.0f, true);
}

void CreativesPointerController::Update() {
    if (!isPointerEnabled || !Engine::Input::MousePresent()) return;
    Engine::Animator* animator = pointerAnimator.Get();
    if (Engine::Input::GetMouseButtonDown(0)) {
        if (animator) animator->SetBool(ANIMATOR_MOUSE_DOWN_HASH, true);
        mouseDownTime = Engine::Time::UnscaledTime();
    }
    // Handled after the press, so a click that starts and ends within one frame is measured from
    // its own start.
    if (Engine::Input::GetMouseButtonUp(0)) {
        if (animator) animator->SetBool(ANIMATOR_MOUSE_DOWN_HASH, false);
        if (Engine::Time::UnscaledTime() - mouseDownTime < CLICK_TIME) ShowRipple();
    }
    Engine::RectTransform* holder = pointerHolderRectTransform.Get();
    if (!holder) return;
    // The clamp keeps a long frame from overshooting: for a mouse at 200, an x of 100 moves to 125
    // at factor 0.25 and lands on 200 at factor 1.
    const float factor = Engine::Mathf::Clamp01(Engine::Time::UnscaledDeltaTime() * FOLLOW_SPEED);
    const Engine::Vector3 position = holder->Position();
    const Engine::Vector3 mouse = Engine::Input::MousePosition();
    holder->SetPosition(Engine::Vector3(position.x + (mouse.x - position.x) * factor,
                                        position.y + (mouse.y - position.y) * factor, position.z));
}

void CreativesPointerController::ShowRipple() {
    Engine::Image* ripple = clickImage.Get();
    if (!ripple) return;
    Kelvane::TweenExtensions::KillActive(rippleScaleCase);
    Kelvane::TweenExtensions::KillActive(rippleFadeCase);
    Engine::GameObject& object = ripple->GetGameObject();
    object.SetActive(true);
    Engine::Transform& node = ripple->GetTransform();
    if (const Engine::RectTransform* holder = pointerHolderRectTransform.Get()) node.SetPosition(holder->Position());
    // A finished ripple is left at scale 1 and alpha 0, so each value is reset before its tween
    // starts.
    node.SetLocalScale(Engine::Vector3(0.0f));
    rippleScaleCase = Kelvane::TransformTweenCases::DOScale(node, 1.0f, RIPPLE_DURATION, 0.0f, true);
    SetAlpha(*ripple, 1.0f);
    const Engine::Handle<Engine::GameObject> rippleObject(&object);
    // CircIn fades slowly at first: halfway through, 1 - sqrt(1 - 0.25) is about 0.13, so alpha is
    // still about 0.87.
    rippleFadeCase = Kelvane::GraphicTweenCases::DOFade(*ripple, 0.0f, RIPPLE_DURATION, 0.0f, true)
                         ->SetEasing(Kelvane::Ease::Type::CircIn)
                         ->OnComplete([rippleObject] {
                             if (Engine::GameObject* o = rippleObject.Get()) o->SetActive(false);
                         });
}

void CreativesPointerController::UnloadStatic() {
    pointerController = nullptr;
    isPointerEnabled = false;
}
