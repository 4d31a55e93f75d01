/*
 * Opens the publisher's scenes, taps their buttons with a simulated hand and compares the calls
 * that arrive at DesktopPublisherSdk with the expected ones. The SDK records each call as text and
 * sends its result later, so tests step the game before they look at logs, coin counts or the
 * active scene. Press ties a tap to its calls by cutting the record at its earlier length. The
 * remaining tests cover the tip and the interstitial, which follow from loading scenes and from
 * time passing.
 */
#include <gmock/gmock.h>

#include "engine/services/DesktopPublisherSdk.h"
#include "engine/services/Phone.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "publisher/Tips.h"
#include "support/Hand.h"
#include "support/Script.h"

namespace {

using namespace Stage;
using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;

struct PublisherScreens : testing::Test {
    void Open(std::string_view scene) {
        Scenes::Load(scene);
        game.Run(1.5f);
    }

    // Answers the calls to the SDK that came of it.
    std::vector<std::string> Press(const std::string& button) {
        // The record grows through the whole test; remembering its length lets Press return just
        // what this tap added.
        const std::size_t before = sdk.Calls().size();
        hand.Tap("/Screen/" + button);
        // Two steps leave room for a result and for the call made in reply to it, such as
        // ConfirmDelivery after Pay.
        game.Step(2);
        return {sdk.Calls().begin() + before, sdk.Calls().end()};
    }

    Testing::Game game;
    Testing::Hand hand{game};
    DesktopPublisherSdk& sdk = Phone::Get().Desktop<DesktopPublisherSdk>();
};

TEST_F(PublisherScreens, TheGameLogsInAndShowsATipAndAnAdvertBeforeAStoryScene) {
    Open("Persistent");
    EXPECT_TRUE(sdk.isLoggedIn);
    EXPECT_THAT(game.TakeInfos(),
                IsSupersetOf({"初始化成功，登录游戏", "登录成功,进入游戏...", "Login successful, enter the game..."}));

    Testing::Script(game, "LoadScene: 6_Lake");
    // Together with the 0.2 seconds further down this brackets the wait: the card is still up
    // after 1.9 seconds and gone soon after 2.1.
    game.Run(1.9f);
    EXPECT_TRUE(game.Find("Tips/Card").IsActive());
    EXPECT_EQ(game.Find<Text>("Card/Hint").Content(), "不停点击屏幕进行移动、探索和互动");
    // Loading a scene called 13_Boat changes the hint while the card is already showing.
    game.Load("[]", "13_Boat");
    game.Step();
    EXPECT_EQ(game.Find<Text>("Card/Hint").Content(), "在屏幕上向前滑动，控制船只前行");

    game.Run(0.2f);
    EXPECT_FALSE(game.Find("Tips/Card").IsActive());
    EXPECT_THAT(sdk.Calls(), ElementsAre("LogIn()", "ShowInterstitial()"));
}

TEST_F(PublisherScreens, TheTipIsHiddenWhenTheSceneThatWaitsIsUnloadedFirst) {
    Open("Persistent");
    Testing::Script(game, "LoadScene: 6_Lake");
    game.Run(1);
    ASSERT_TRUE(game.Find("Tips/Card").IsActive());

    // Test is the scene whose script is waiting. It goes after one second, in the middle of the
    // wait.
    Scenes::Unload(Scenes::Find("Test"));
    game.Step();
    EXPECT_FALSE(game.Find("Tips/Card").IsActive());
    // Runs well past the moment when the wait would have ended, to show that neither the advert
    // nor 6_Lake comes late.
    game.Run(2);
    EXPECT_FALSE(game.Find("Tips/Card").IsActive());
    EXPECT_THAT(sdk.Calls(), ElementsAre("LogIn()"));
    EXPECT_FALSE(Scenes::Find("6_Lake"));
}

TEST_F(PublisherScreens, AFullyVisibleCanvasAsksForOneInterstitialAndATipHidesItself) {
    // All three components sit on Veil and the tip is Veil itself, so hiding the tip makes Veil
    // inactive.
    game.Load(
        "[{name: Veil, components: [CanvasGroup: {alpha: 0.99}, IntersManager: {canvasGroup: .}, TipsShow: {tip: "
        ".}]}]");
    auto& tip = game.Find<Wendrake::TipsShow>();
    tip.StartSequence(tip.HideLater());
    // At an alpha of 0.99 the canvas does not yet count as fully visible, however many frames
    // pass.
    game.Step(5);
    EXPECT_THAT(sdk.Calls(), testing::IsEmpty());
    game.Find<CanvasGroup>().alpha = 1;
    game.Run(10);
    EXPECT_THAT(sdk.Calls(), ElementsAre("ShowInterstitial()"));
    EXPECT_FALSE(game.Find("Veil").IsActive());
}

TEST_F(PublisherScreens, EachButtonOfThePanelsMakesItsCall) {
    // The rows are one session and their order matters. In makes no call until Out has been
    // pressed, and Switch makes none until In has logged in again. A Tabs row brings up the panel
    // for the rows after it, and a Placeholders row needs the advert just before it.
    const std::pair<std::string, std::string> presses[] = {
        {"Login/In", ""},
        {"Login/Out", "LogOut()"},
        {"Login/Switch", ""},
        {"Login/In", "LogIn()"},
        {"Login/Switch", "SwitchAccount()"},
        {"Tabs/Adverts", ""},
        {"Adverts/Banner", "ShowBanner(0)"},
        {"Adverts/No banner", "HideBanner()"},
        {"Adverts/Interstitial ready", "IsInterstitialReady()"},
        {"Adverts/Interstitial", "ShowInterstitial()"},
        {"Placeholders/Interstitial", ""},
        {"Adverts/Video ready", "IsVideoReady()"},
        {"Adverts/Video", "ShowVideo()"},
        {"Placeholders/Video", ""},
        {"Adverts/Native ready", "IsBigNativeReady()"},
        {"Adverts/Native", "ShowBigNative()"},
        {"Placeholders/Big native", ""},
        {"Tabs/Other", ""},
        {"Other/Address", "QueryDataAddress(1.0.1)"},
        {"Other/Store", "StoreArchive(1, 存档的游戏数据/Game data to be archived)"},
        {"Other/Read", "ReadArchive(1)"},
        {"Other/Clear", "ClearArchive(1)"},
        {"Other/Event", "SendAnalytics(CustomEvent)"},
        {"Other/Valued event", "SendAnalytics(Coin, 100)"},
        {"Other/Words", "QueryBlockedWords(zz)"},
        {"Other/Channel", "RequestChannelValue()"},
    };
    Open("SdkPanels");
    for (const auto& [button, call] : presses) {
        ASSERT_TRUE(game.Find("/Screen/" + button).IsActive()) << button;
        // The calls are joined into one text, so an empty string demands that the press made none
        // and an extra call fails the row.
        EXPECT_EQ(fmt::format("{}", fmt::join(Press(button), " ")), call) << button;
    }
    EXPECT_THAT(game.TakeErrors(), ElementsAre("登出账号成功！", "Account logout succeeded", "切换账号成功！",
                                               "Account switching succeeded"));
    EXPECT_THAT(game.TakeInfos(), IsSupersetOf({"OnActive....", "激励视频播放成功", "URL address:：local/1.0.1",
                                                "archived data存档的游戏数据/Game data to be archived",
                                                "Query results：True      Include sensitive words：False"}));
}

TEST_F(PublisherScreens, ThePaymentPanelCountsItsCoins) {
    const auto coins = [this] { return game.Find<Text>("Payment/Coins").Content(); };
    // The code SESAME is worth 50 golds.
    sdk.gifts["SESAME"] = {50, "golds"};
    Open("SdkPanels");
    Press("Tabs/Payment");
    EXPECT_THAT(Press("Payment/Five"), ElementsAre("Pay(5, Coin5, default, default)", "ConfirmDelivery(order-1)"));
    Press("Payment/One");
    // No code has been typed yet, so the SDK is not asked.
    EXPECT_THAT(Press("Payment/Redeem"), testing::IsEmpty());
    // Puts the focus in the code field, which then receives what the hand types.
    Press("Payment/Code");
    hand.Type("SESAME");
    Press("Payment/Redeem");
    Press("Payment/Redeem");
    // 5 and 1 bought plus 50 from the gift make 56; the second redemption of the same code adds
    // nothing, or it would be 106.
    EXPECT_EQ(coins(), "56");

    Press("Payment/Reset");
    // From here payments fail, so the next purchase must leave the count at the 0 set by Reset.
    sdk.reachable = false;
    Press("Payment/One");
    EXPECT_EQ(coins(), "0");
    EXPECT_THAT(game.TakeInfos(),
                IsSupersetOf({"Payment successful", "道具下放成功", "道具下放失败", "Payment failed"}));
}

TEST_F(PublisherScreens, TheExampleScreensLeadToEachOtherAndLateResultsAreDropped) {
    Open("main");
    EXPECT_THAT(Press("Buttons/Login"), ElementsAre("LogIn()"));
    EXPECT_THAT(Press("Buttons/Exit"), ElementsAre("Exit()"));
    for (const auto& [button, scene] : {std::pair{"Adverts", "ExampleAD"},
                                        {"Back", "main"},
                                        {"Gifts", "ExampleGift"},
                                        {"Back", "main"},
                                        {"Payment", "ExamplePay"}}) {
        Press(std::string("Buttons/") + button);
        EXPECT_EQ(Scenes::Active().Name(), scene);
    }
    EXPECT_THAT(Press("Buttons/Pay"), ElementsAre("Pay(100, Song, 歌曲, 测试)"));
    // Also empties the log, so that the check at the end sees nothing but what comes after the
    // unloading.
    EXPECT_THAT(game.TakeInfos(), Contains("支付成功"));

    sdk.Pay(1, "Song", "", "");
    // The payment is under way but no step has run, so its result finds the screen gone. The two
    // steps that follow were enough for Press to see a result above.
    Scenes::Unload(&Scenes::Active());
    game.Step(2);
    EXPECT_THAT(game.TakeInfos(), testing::IsEmpty());
}

}  // namespace
