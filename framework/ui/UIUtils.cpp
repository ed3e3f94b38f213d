/*
 * Decides whether the screen counts as wide by comparing width over height with one limit, for
 * canvas scaling and for callers that ask directly.
 */
#include "framework/ui/UIUtils.h"

#include "engine/render/Camera.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Screen.h"

namespace Kelvane {
namespace {

// Both sides are converted before dividing, as integer division would give 0 for every portrait
// screen.
float ScreenAspect() {
    return static_cast<float>(Engine::Screen::Width()) / static_cast<float>(Engine::Screen::Height());
}

}  // namespace

void UIUtils::MatchSize(Engine::CanvasScaler& canvasScaler) {
    // The comparison is strict: 1080 by 1920 gives exactly 0.5625 and matches the width, while
    // 1536 by 2048 gives 0.75 and matches the height.
    canvasScaler.SetMatchWidthOrHeight(ScreenAspect() > WIDE_SCREEN_ASPECT ? 1.0f : 0.0f);
}

bool UIUtils::IsWideScreen() {
    const Engine::Camera* camera = Engine::Camera::Main();
    return (camera ? camera->Aspect() : ScreenAspect()) > WIDE_SCREEN_ASPECT;
}

}  // namespace Kelvane
