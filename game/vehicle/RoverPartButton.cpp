/*
 * Runs one control button for a group of parts, passing press, release and click on to them and
 * showing the state through face position, shadow and cooldown fill. Init has to come first; until
 * it sets data, the handlers do nothing. A toggle flips on each press and ignores releases, while
 * other buttons act on both and may start a cooldown on release. During a cooldown the button
 * component is disabled, and that flag is what later presses and releases are checked against.
 */
#include "game/vehicle/RoverPartButton.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"
#include "framework/feedback/AudioClips.h"
#include "framework/feedback/AudioController.h"
#include "framework/tween/Tween.h"
#include "framework/tween/TweenCase.h"
#include "framework/tween/TweenExtensions.h"
#include "game/vehicle/RoverPart.h"
#include "game/vehicle/RoverPartBehavior.h"

namespace Kelvane {

namespace {

// Handles that no longer resolve are skipped, so a destroyed part simply drops out of the group.
template <class Action>
void ForEachPart(const std::vector<Engine::Handle<RoverPartBehavior>>& parts, Action action) {
    for (const Engine::Handle<RoverPartBehavior>& handle : parts)
        if (RoverPartBehavior* part = handle.Get()) action(*part);
}

}  // namespace

void RoverPartButton::Init(const RoverPart& value, std::vector<Engine::Handle<RoverPartBehavior>> roverParts) {
    parts = std::move(roverParts);
    // Only the address is kept, so the record has to outlive the button's use of it.
    data = &value;
    if (Engine::Image* icon = iconImage.Get()) {
        // The record's sprite is shared and only ever drawn.
        icon->SetSprite(value.ButtonSprite());
        icon->SetColor(value.IconColor());
    }
    if (Engine::Shadow* shadow = buttonShadow.Get()) shadow->SetEffectColor(value.ShadowColor());

    // A button hidden mid-cooldown at the end of the last run starts this one ready.
    EndCooldown();
    if (Engine::Image* progress = progressImage.Get()) progress->SetColor(value.AdditionalColor());
    const bool isToggle = value.IsToggle();
    if (Engine::Image* bottom = toggleBottomImage.Get()) {
        bottom->GetGameObject().SetActive(isToggle);
        if (isToggle) bottom->SetColor(value.AdditionalColor());
    }
    SetFace(isToggle ? FACE_UP : FACE_DOWN, true);

    isPressed = false;
    partCount = static_cast<int32_t>(parts.size());
}

void RoverPartButton::OnPressed() {
    if (!data || IsCoolingDown()) return;
    if (data->IsToggle()) {
        // The first press of a toggle sends OnButtonPressed, the second OnButtonReleased, and so
        // on in turn.
        isPressed = !isPressed;
        if (!isPressed) {
            SetFace(FACE_UP, true);
            ForEachPart(parts, [](RoverPartBehavior& part) { part.OnButtonReleased(); });
            return;
        }
    }
    PlayPowerUp();
    SetFace(FACE_DOWN, false);
    ForEachPart(parts, [](RoverPartBehavior& part) { part.OnButtonPressed(); });
}

void RoverPartButton::OnReleased() {
    if (!data || IsCoolingDown() || data->IsToggle()) return;
    SetFace(FACE_UP, true);
    if (data->HasCooldown()) {
        if (Engine::Button* component = button.Get()) component->SetEnabled(false);
        SetProgressShown(true);
        cooldownCase = Tween::DoFloat(1.0f, 0.0f, data->CooldownTime(), [this](float fill) {
            if (Engine::Image* progress = progressImage.Get()) progress->SetFillAmount(fill);
        });
        if (TweenCase* drain = cooldownCase.Get()) {
            drain->BindTo(*this);
            drain->OnComplete([this] { EndCooldown(); });
        }
    }
    // The parts still get the release that has just started the cooldown; the test at the top
    // stops only those that come during one.
    ForEachPart(parts, [](RoverPartBehavior& part) { part.OnButtonReleased(); });
}

// Has no cooldown test, so a click that arrives after the release has started a cooldown still
// reaches the parts.
void RoverPartButton::OnClick() {
    if (!data || data->IsToggle()) return;
    ForEachPart(parts, [](RoverPartBehavior& part) { part.OnButtonClick(); });
}

// A missing button component counts as ready, so no press is refused without one.
bool RoverPartButton::IsCoolingDown() const {
    const Engine::Button* component = button.Get();
    return component && !component->Enabled();
}

void RoverPartButton::SetFace(Engine::Vector2 position, bool shadowOn) {
    if (Engine::Button* component = button.Get())
        if (auto* face = dynamic_cast<Engine::RectTransform*>(&component->GetTransform()))
            face->SetAnchoredPosition(position);
    if (Engine::Shadow* shadow = buttonShadow.Get()) shadow->SetEnabled(shadowOn);
}

void RoverPartButton::SetProgressShown(bool shown) {
    Engine::Image* progress = progressImage.Get();
    if (!progress) return;
    // Refilled on hiding as well as on showing, so the next cooldown starts from a full image.
    progress->SetFillAmount(1.0f);
    progress->GetGameObject().SetActive(shown);
}

void RoverPartButton::EndCooldown() {
    // Killed first, so a leftover drain cannot write the fill again after SetProgressShown has
    // reset it.
    TweenExtensions::KillActive(cooldownCase);
    cooldownCase.Reset();
    if (Engine::Button* component = button.Get()) component->SetEnabled(true);
    SetProgressShown(false);
}

void RoverPartButton::PlayPowerUp() {
    if (const AudioClips* clips = AudioController::AudioClips())
        AudioController::PlaySound(clips->powerupSound, 1.0f, 1.0f, 0.0f);
}

}  // namespace Kelvane
