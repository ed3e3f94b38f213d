/*
 * Chooses the camera poses for the current screen from the authored entries and publishes them in
 * one static copy. OnEnable computes that copy through GetSettings, which returns an entry as it
 * is on an exact match or outside the authored range, and otherwise blends the two neighbours.
 * CameraController::Start copies the result, so OnEnable has to have run by then.
 */
#include "game/flow/CameraAspectSetuper.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/ui/Screen.h"

namespace Kelvane::Wainshop {

using Engine::Vector3;

Engine::Handle<CameraAspectSetuper> CameraAspectSetuper::instance;
AspectRatioSettings CameraAspectSetuper::currentSettings;

// A coefficient of 0 gives the smaller entry's poses and 1 the bigger one's. Angles are blended as
// plain numbers, so neighbouring entries must not be authored across a full turn: 350 and 10 meet
// at 180, not at 0. The result's aspectRatio stays at its default.
AspectRatioSettings AspectRatioSettings::GetInterpolatedSettings(const AspectRatioSettings& smallerSettings,
                                                                 const AspectRatioSettings& biggerSettings,
                                                                 float interpolationCoef) {
    const float c = Engine::Mathf::Clamp01(interpolationCoef);
    const auto blend = [c](Vector3 smaller, Vector3 bigger) { return smaller + (bigger - smaller) * c; };
    AspectRatioSettings result;
    result.ratioLabel = "interpolated";
    result.startPosition = blend(smallerSettings.startPosition, biggerSettings.startPosition);
    result.startRotation = blend(smallerSettings.startRotation, biggerSettings.startRotation);
    result.targetOffset = blend(smallerSettings.targetOffset, biggerSettings.targetOffset);
    result.targetRotationOffset = blend(smallerSettings.targetRotationOffset, biggerSettings.targetRotationOffset);
    return result;
}

const AspectRatioSettings& CameraAspectSetuper::CurrentSettings() { return currentSettings; }

AspectRatioSettings CameraAspectSetuper::GetSettings() {
    if (settings.empty()) {
        Engine::Log::Error("Camera aspect settings are empty: the camera keeps a zero start pose");
        return {};
    }
    // The search below relies on descending order. The sort reorders the member itself, and
    // entries with equal ratios keep their authored order.
    std::stable_sort(settings.begin(), settings.end(), [](const AspectRatioSettings& a, const AspectRatioSettings& b) {
        return a.aspectRatio > b.aspectRatio;
    });
    const float aspect = static_cast<float>(Engine::Screen::Width()) / static_cast<float>(Engine::Screen::Height());

    // Stops at the first entry narrower than the screen, so the entry before it is the wider
    // neighbour.
    size_t stop = 0;
    for (; stop < settings.size(); ++stop) {
        const AspectRatioSettings& entry = settings[stop];
        if (aspect == entry.aspectRatio) return entry;
        if (aspect > entry.aspectRatio) break;
        // Narrower than every entry.
        if (stop + 1 == settings.size()) return entry;
    }
    // Wider than every entry.
    if (stop == 0) return settings.front();
    // With ratios 0.75 and 0.5625 and a screen of 0.6, the coefficient is 0.0375 / 0.1875 = 0.2.
    // The divisor cannot be zero: had both ratios been equal, the loop would have stopped at the
    // earlier one.
    const AspectRatioSettings& smaller = settings[stop];
    const AspectRatioSettings& bigger = settings[stop - 1];
    return AspectRatioSettings::GetInterpolatedSettings(
        smaller, bigger, (aspect - smaller.aspectRatio) / (bigger.aspectRatio - smaller.aspectRatio));
}

void CameraAspectSetuper::Awake() { instance = this; }

void CameraAspectSetuper::OnEnable() { currentSettings = GetSettings(); }

}  // namespace Kelvane::Wainshop
