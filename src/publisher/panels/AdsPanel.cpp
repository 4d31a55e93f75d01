/*
 * Connects a panel's buttons to the SDK's advert calls when the panel starts. Each button leads to
 * its own request or readiness query, and only the reward button also sets a result handler, which
 * logs how the video ended.
 */
#include "publisher/panels/AdsPanel.h"

#include "engine/Stage.h"
#include "engine/services/PublisherSdk.h"
#include "engine/ui/Button.h"
#include "publisher/SdkLog.h"

namespace Wendrake {

void AdsPanel::Describe(Stage::Type<AdsPanel>& type) {
    type.Field("ShowBannerAD", &AdsPanel::ShowBannerAD)
        .Field("HideBannerAD", &AdsPanel::HideBannerAD)
        .Field("GetInterFlag", &AdsPanel::GetInterFlag)
        .Field("ShowInterAD", &AdsPanel::ShowInterAD)
        .Field("GetRewardADFlag", &AdsPanel::GetRewardADFlag)
        .Field("ShowRewardAD", &AdsPanel::ShowRewardAD)
        .Field("GetBigNativeAD", &AdsPanel::GetBigNativeAD)
        .Field("ShowBigNativeAD", &AdsPanel::ShowBigNativeAD);
}

void AdsPanel::OnStart() {
    Bind(ShowBannerAD, [] { Sdk().ShowBanner(bannerPlacement); });
    Bind(HideBannerAD, [] { Sdk().HideBanner(); });
    Bind(GetInterFlag, [] { Sdk().IsInterstitialReady(); });
    Bind(ShowInterAD, [] { Sdk().ShowInterstitial(); });
    Bind(GetRewardADFlag, [] { Sdk().IsVideoReady(); });
    Bind(ShowRewardAD, [this] {
        // Set before the video is asked for, so that the handler is in place when the result
        // comes. The assignment is made at each press and replaces the handler that was there.
        Sdk().results.rewardVideo = {this, SdkLog::RewardVideo};
        Sdk().ShowVideo();
    });
    Bind(GetBigNativeAD, [] { Sdk().IsBigNativeReady(); });
    Bind(ShowBigNativeAD, [] { Sdk().ShowBigNative(); });
}

}  // namespace Wendrake
