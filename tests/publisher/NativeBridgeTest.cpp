/*
 * Checks how calls leave the Sdk object for the native side and how text answers come back. A test
 * calls a method of SdkManager_self and reads from DesktopActivity which native call was made,
 * written as name and argument. Answers travel the other way: PostMessage addresses a scene object
 * by name and an operation on it, and a step passes before the effect is checked. Effects show in
 * the log, in Preferences, in PublisherSdk and in the rewards string. The last two tests build
 * games of their own because they load and unload scenes.
 */
#include <gmock/gmock.h>

#include "engine/core/Preferences.h"
#include "engine/services/DesktopActivity.h"
#include "engine/services/DesktopDevice.h"
#include "engine/services/DesktopPublisherSdk.h"
#include "engine/services/Phone.h"
#include "publisher/IosBridge.h"
#include "publisher/SdkManager.h"
#include "publisher/StoredDate.h"
#include "support/Game.h"

namespace {

using namespace Stage;
using namespace Wendrake;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using enum SdkManager_self::VideoType;

struct NativeBridge : testing::Test {
    NativeBridge() {
        // The object names are addresses: Answer posts to "Sdk" or "Ios", so renaming one here
        // cuts its messages off.
        game.Load("[{name: Sdk, components: [SdkManager_self]}, {name: Ios, components: [IosVeskCallBack, FirstIn]}]");
        game.Step();
        // Drops what start-up logged, so that a later ElementsAre sees just the lines of the test
        // itself.
        game.TakeInfos();
    }

    void Answer(const std::string& operation, const std::string& text, const std::string& object = "Sdk") {
        Phone::Get().PostMessage(object, operation, text);
        game.Step();
    }
    // Each run of the callback appends its name, so the string tells how often a reward came as
    // well as whose it was.
    Callback<> Reward(const std::string& name) {
        return {&Sdk(), [this, name] { rewards += name; }};
    }
    static SdkManager_self& Sdk() { return *SdkManager_self::Instance(); }

    Testing::Game game;
    DesktopActivity& activity = Phone::Get().Desktop<DesktopActivity>();
    std::string rewards;
};

TEST_F(NativeBridge, AnAdvertTravelsAsJsonAndItsFirstRewardIsGiven) {
    // Compared as whole text on the way out, so the order of the fields and the null for the
    // missing itemDesc count too.
    const std::string json = R"({"videoType":"RewardAd","videoId":7,"itemDesc":null,"um_Str":"shop","result":0})";
    activity.replies["showRewardAd"] = {"Sdk", "AndroidCallBackVesk"};
    Sdk().ShowAd(RewardAd, Reward("a"), "shop", 7);
    EXPECT_THAT(activity.Calls(), ElementsAre("showRewardAd(" + json + ")"));
    game.Step();
    EXPECT_THAT(game.TakeInfos(), ElementsAre("videoType:RewardAd", "sendStr:" + json, "showRewardAd",
                                              "videoType:RewardAd videoId:7 itemDesc:um_Strshop result:0", "RewardAd"));

    Sdk().ShowAd(RewardAd, Reward("b"), "shop", 7);
    Answer("AndroidCallBackVesk", R"({"videoType":"rewardad","videoId":7})");
    Answer("AndroidCallBackVesk", R"({"videoType":"FullAd","videoId":7})");
    // No b appears although the second ShowAd passed it: for the same video 7 the callback given
    // first stays in force.
    EXPECT_EQ(rewards, "aaa");
}

TEST_F(NativeBridge, ABadMessageIsAnErrorAndCallsNothing) {
    // Leaves a callback waiting, so that a bad message taken for a good one would show up in
    // rewards.
    Sdk().ShowAd(RewardAd, Reward("a"), "", 0);
    // In turn: an object that is never closed, a number sent as text, an unknown video type, an
    // order number that is not text, and a list in place of an object.
    const std::pair<std::string, std::string> cases[] = {
        {"AndroidCallBackVesk", R"({"videoType":"RewardAd")"},
        {"AndroidCallBackVesk", R"({"videoType":"RewardAd","videoId":"0"})"},
        {"AndroidCallBackVesk", R"({"videoType":"Popup"})"},
        {"AndroidCallBackVeskPay", R"({"cpOrderID":12})"},
        {"AndroidCallBackVeskGift", "[1]"},
    };
    for (const auto& [operation, text] : cases) {
        Answer(operation, text);
        EXPECT_THAT(game.TakeErrors(), testing::SizeIs(1)) << text;
    }
    EXPECT_EQ(rewards, "");
    // The one call is the ShowAd at the top; the bad answers cause none.
    EXPECT_THAT(activity.Calls(), testing::SizeIs(1));
}

TEST_F(NativeBridge, OffAndroidNothingIsCalled) {
    for (const Platform platform : {Platform::DesktopEditor, Platform::iOS}) {
        Phone::Get().Desktop<DesktopDevice>().platform = platform;
        Sdk().ShowAd(BannerAd, Reward("a"), "", 1);
        Sdk().ShowLogin();
    }
    // Two ShowAd calls leave a single a, and no step has run, so the reward is given inside ShowAd
    // itself on one of the two platforms.
    EXPECT_EQ(rewards, "a");
    EXPECT_THAT(activity.Calls(), IsEmpty());
}

TEST_F(NativeBridge, PurchasesAreSentOnlyOutsideTestsAndOrdersAcknowledged) {
    Sdk().ShowPay("Hat", 6);
    EXPECT_THAT(game.TakeInfos(), ElementsAre("isTest...调用支付...goodsId:Hat", "isTest...cpOrderID is NULL...."));
    // Until here ShowPay just logs, which is why the list of calls below holds one ShowPay and not
    // two.
    Sdk().isTest = false;
    Sdk().ShowPay("Hat", 6);
    // An empty order number gets a log line and no acknowledgement; A1 in the next answer leads to
    // RemovePayMessage(A1).
    Answer("AndroidCallBackVeskPay", R"({"goodsId":"Hat","cpOrderID":""})");
    Answer("AndroidCallBackVeskPay", R"({"goodsId":"Hat","price":6,"cpOrderID":"A1"})");
    EXPECT_THAT(activity.Calls(),
                ElementsAre(R"(ShowPay({"goodsId":"Hat","goodsName":null,"price":6.0,"cpOrderID":"","orderID":null}))",
                            "RemovePayMessage(A1)"));
    EXPECT_THAT(game.TakeInfos(),
                testing::IsSupersetOf(
                    {"orderID...02:", "goodsId:Hat goodsName:  price:6cpOrderID:A1 orderID", "cpOrderID...01:A1"}));
}

TEST_F(NativeBridge, AGiftCodeReachesTheActivityButNotTheLog) {
    Sdk().GetGift("SESAME");
    Sdk().ShowToast("Hi");
    Sdk().ShowAnalytics("won");
    Sdk().ShowExit();
    Answer("AndroidCallBackVeskGift", R"({"propNumber":50,"propType":"golds"})");
    // Has neither a known prize nor a number, and is reported as a failed redemption.
    Answer("AndroidCallBackVeskGift", R"({"propType":"hats"})");
    EXPECT_THAT(activity.Calls(), ElementsAre("GetGift(SESAME)", "ShowToast(Hi)", "ShowAnalytics(won)", "ShowExit()"));
    EXPECT_THAT(game.TakeInfos(), testing::AllOf(Not(Contains(HasSubstr("SESAME"))), Contains("获得golds数目为：50"),
                                                 Contains("礼包兑换失败！")));
}

TEST_F(NativeBridge, TheSignInWeekCountsFromTheFirstLaunch) {
    Preferences::SetInt("day_7", 1);
    // None of these is a date: nothing, a word, a thirteenth month, 29 February in a common year,
    // and a date with a letter after it.
    for (const char* noDate : {"", "soon", "2020_13_1", "2021_2_29", "2020_1_1x"}) {
        Preferences::SetString("FirstStr", noDate);
        EXPECT_EQ(Sdk().GetSpaceDay(), 0) << noDate;
        Sdk().SetFirstStartTime();
        // SetFirstStartTime must have replaced the unreadable text, or value() would have nothing
        // to give.
        EXPECT_LT(StoredDate::DaysSince(Sdk().GetFirstTime()).value(), 2);
    }
    Sdk().ShowCanQian();
    EXPECT_TRUE(Preferences::Has("day_7"));

    // A real leap day, years back, so the first week is long over.
    Preferences::SetString("FirstStr", "2020_2_29");
    // Both counts run up to now, so now cancels out: from 29 February to 9 March 2020 is 9 days.
    // The tolerance of 0.01 days, about 14 minutes, covers the time between the two readings.
    EXPECT_NEAR(*StoredDate::DaysSince("2020_2_29") - *StoredDate::DaysSince("2020_3_9"), 9, 0.01);
    // However many days have gone by, the answer stays below 7.
    EXPECT_LT(Sdk().ShowNorDay(), 7);
    Sdk().ShowCanQian();
    EXPECT_FALSE(Preferences::Has("day_7"));
}

TEST_F(NativeBridge, IosMessagesBecomeTheSdksResults) {
    Answer("LogoInCallBack", "200", "Ios");
    Answer("GetUID", "u42", "Ios");
    Answer("ShowVideoCallBack", "1", "Ios");
    EXPECT_TRUE(PublisherSdk::Current().isLoggedIn);
    EXPECT_EQ(PublisherSdk::Current().userId, "u42");
    EXPECT_EQ(Preferences::Int("Logo"), 100);

    Answer("LogoOutCallBack", "", "Ios");
    Answer("LogoInCallBack", "401", "Ios");
    EXPECT_FALSE(PublisherSdk::Current().isLoggedIn);
    // The default of -1 tells a stored 0 from a key that is missing.
    EXPECT_EQ(Preferences::Int("Logo", -1), 0);
    // Successful results are written to the error log as well, so errors here do not mean that
    // something failed.
    EXPECT_THAT(game.TakeErrors(),
                ElementsAre("登出账号成功！", "Account logout succeeded", "登录失败！", "Login failed!"));
    EXPECT_EQ(IOSSDKManager::Instance()->Label(), "/IOSSDKManager:IOSSDKManager");
}

TEST(FirstIn, ItsAccountResultsOutliveItsScene) {
    Testing::Game game;
    game.AddScene("Start", "[{name: Login, components: [FirstIn]}]");
    game.AddScene("Next", "[]");
    Scenes::Load("Start");
    game.Step();
    PublisherSdk::Current().isLoggedIn = true;  // so that it stays with its scene
    game.Run(1);
    Scenes::Load("Next");
    game.Step();
    ASSERT_FALSE(FindObject("Login"));

    // The Login object is gone by now, so what handles this result cannot depend on it.
    PublisherSdk::Current().LogOut();
    game.Step(2);
    EXPECT_FALSE(PublisherSdk::Current().isLoggedIn);
    EXPECT_THAT(game.TakeErrors(), ElementsAre("登出账号成功！", "Account logout succeeded"));
}

TEST(NativeReceivers, AreNotCopiedWhenTheirSceneIsLoadedAgain) {
    Testing::Game game;
    game.AddScene("Receivers", "[{name: IosVeskCallBack, components: [IosVeskCallBack]}]");
    for (int load = 0; load < 3; ++load) {
        Scenes::Load("Receivers");
        game.Step();
    }
    // Counts inactive copies too; a duplicate that was merely switched off would still fail.
    EXPECT_EQ(FindComponents<IosVeskCallBack>(Inactive::Include).size(), 1);
    game.TakeInfos();
    Phone::Get().PostMessage("IosVeskCallBack", "LogoInCallBack", "200");
    game.Step();
    EXPECT_THAT(game.TakeInfos(), ElementsAre("回调登录成功"));
}

}  // namespace
