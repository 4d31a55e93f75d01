#pragma once

#include <map>

#include "engine/core/Callback.h"
#include "publisher/Singletons.h"

namespace Wendrake {

// The game's direct line to the Android activity: it calls the activity's methods by name, and the answers come back as
// messages to its object. Off Android it calls nothing. No feature of the game depends on an answer.
class SdkManager_self final : public VeskSingle<SdkManager_self> {
public:
    // The names travel to the activity.
    enum class VideoType {
        SplashAd,
        BannerAd,
        IntersAd,
        FullAd,
        RewardAd,
        BannerResume,
        BannerHide,
        nativePic,
        nativePicHide
    };

    static void Describe(Stage::Type<SdkManager_self>& type);

    // The first reward that is given for an id stays that id's reward.
    void ShowAd(VideoType _videoType, Stage::Callback<> _rewardVideoLister, const std::string& um_str, int videoId);
    void ShowPay(const std::string& goodsId, int price) const;
    void RemoveOldOrder(const std::string& oldId) const;
    void ShowLogin() const;
    void ShowExit() const;
    void GetGift(const std::string& code) const;
    void ShowToast(const std::string& text) const;
    void ShowAnalytics(const std::string& text) const;
    // The game sells nothing that it would have to hand over.
    void AddProductReward(const std::string&) const {}

    // From the activity, each with a JSON text. One that cannot be read is an error, and calls nothing.
    void AndroidCallBackVesk(const std::string& message);
    void AndroidCallBackVeskPay(const std::string& messag) const;
    void AndroidCallBackVeskGift(const std::string& message) const;

    // The week of daily sign-ins, counted from the first launch. A stored date that cannot be read counts as none.
    std::string GetFirstTime() const;
    void SetFirstTime() const;
    void SetFirstStartTime() const;
    int GetSpaceDay() const;
    int ShowNorDay() const;
    void ShowCanQian() const;

    bool isTest = true;  // purchases are only logged

private:
    std::map<int, Stage::Callback<>> m_rewardDic;
};

}  // namespace Wendrake
