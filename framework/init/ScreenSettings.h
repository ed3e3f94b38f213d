#pragma once

#include <cstdint>
#include <string_view>

#include "framework/init/InitModule.h"
#include "framework/init/ModuleSettingsReader.h"

namespace Kelvane {

// Start-up module: the display's sleep timeout and the frame-rate target.
class ScreenSettings final : public InitModule {
public:
    enum class AllowedFrameRates : int32_t { Rate30 = 30, Rate60 = 60, Rate90 = 90, Rate120 = 120 };

    static constexpr std::string_view MODULE_NAME = "Screen Settings";
    static void Register();

    std::string_view ModuleName() const override { return MODULE_NAME; }
    // The sleep timeout as authored; the frame rate follows the display's refresh rate when
    // asked to and the display reports one, else the default rate.
    void CreateComponent(Initializer& initializer) override;
    void Settings(ModuleSettingsReader& reader);

    bool setFrameRateAutomatically = false;
    AllowedFrameRates defaultFrameRate = AllowedFrameRates::Rate60;
    // Authored for a battery-saving mode; start-up does not use it.
    AllowedFrameRates batterySaveFrameRate = AllowedFrameRates::Rate30;
    // -1: the display never sleeps.
    int32_t sleepTimeout = -1;
};

}  // namespace Kelvane
