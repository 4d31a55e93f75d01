#pragma once

#include "publisher/panels/TestPanel.h"

namespace Wendrake {

// Shows each kind of advert, and asks whether one is ready.
class AdsPanel : public TestPanel {
public:
    static void Describe(Stage::Type<AdsPanel>& type);

    ButtonRef ShowBannerAD;
    ButtonRef HideBannerAD;
    ButtonRef GetInterFlag;
    ButtonRef ShowInterAD;
    ButtonRef GetRewardADFlag;
    ButtonRef ShowRewardAD;
    ButtonRef GetBigNativeAD;
    ButtonRef ShowBigNativeAD;

private:
    void OnStart() override;
};

}  // namespace Wendrake
