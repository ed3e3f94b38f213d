/*
 * Applies the authored sleep timeout and frame-rate target once, when the start-up list reaches
 * this module, which registers with no dependencies.
 */
#include "framework/init/ScreenSettings.h"

#include "engine/core/ScreenConfig.h"
#include "framework/init/ModuleRegistry.h"

namespace Kelvane {

void ScreenSettings::Register() { ModuleRegistry::Register<ScreenSettings>({std::string(MODULE_NAME), false, 0}); }

void ScreenSettings::CreateComponent(Initializer&) {
    Engine::ScreenConfig::SetSleepTimeout(sleepTimeout);
    const Engine::ScreenConfig::RefreshRate rate = Engine::ScreenConfig::CurrentRefreshRate();
    // A zero in either part counts as no reported rate, which also keeps the division below valid.
    if (setFrameRateAutomatically && rate.numerator != 0 && rate.denominator != 0) {
        // The fraction is dropped: 60000/1001 gives a target of 59.
        Engine::ScreenConfig::SetTargetFrameRate(static_cast<int>(rate.numerator / rate.denominator));
    } else {
        Engine::ScreenConfig::SetTargetFrameRate(static_cast<int>(defaultFrameRate));
    }
}

void ScreenSettings::Settings(ModuleSettingsReader& reader) {
    using enum AllowedFrameRates;
    reader("setFrameRateAutomatically", setFrameRateAutomatically);
    // A value outside the list, such as 75, fails the read.
    reader("defaultFrameRate", defaultFrameRate, {Rate30, Rate60, Rate90, Rate120});
    reader("batterySaveFrameRate", batterySaveFrameRate, {Rate30, Rate60, Rate90, Rate120});
    reader("sleepTimeout", sleepTimeout);
}

}  // namespace Kelvane
