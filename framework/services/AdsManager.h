#pragma once

#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "framework/core/SimpleCallback.h"

namespace Kelvane {

// Placeholder until the advertising facade exists: no advert is ever available, so a
// rewarded request reports "not rewarded" at once and interstitials and banners do nothing.
class AdsManager {
public:
    using RewardedCallback = std::function<void(bool hasReward)>;

    static void ShowBanner();
    static void RequestInterstitial();
    static void ShowInterstitial(SimpleCallback callback, std::string analyticsEvent, bool ignoreConditions);
    static void ShowRewardBasedVideo(RewardedCallback callback, std::string analyticsEvent, bool showErrorMessage);
    static bool IsForcedAdEnabled();

    static Engine::Event<> ForcedAdDisabled;
};

}  // namespace Kelvane
