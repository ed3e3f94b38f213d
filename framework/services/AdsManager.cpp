/*
 * Answers advert requests on the spot: callbacks run before the call returns, so flows that wait
 * for an advert still continue, and an empty callback is skipped.
 */
#include "framework/services/AdsManager.h"

namespace Kelvane {

Engine::Event<> AdsManager::ForcedAdDisabled;

void AdsManager::ShowBanner() {}

void AdsManager::RequestInterstitial() {}

void AdsManager::ShowInterstitial(SimpleCallback callback, std::string, bool) {
    if (callback) callback();
}

void AdsManager::ShowRewardBasedVideo(RewardedCallback callback, std::string, bool) {
    if (callback) callback(false);
}

bool AdsManager::IsForcedAdEnabled() { return true; }

}  // namespace Kelvane
