/*
 * Connects buttons to SDK calls and to scene loads, and sends the SDK's answers to the log. The
 * result handlers are put in place before the buttons are bound, so no press can start a request
 * whose answer has nowhere to go. Nothing is granted for a payment or a gift here; PayPanel does
 * that for its own counter.
 */
#include "publisher/panels/MainPanel.h"

#include "engine/Stage.h"
#include "engine/services/PublisherSdk.h"
#include "engine/ui/Button.h"
#include "publisher/FirstIn.h"
#include "publisher/SdkLog.h"

namespace Wendrake {
namespace {

constexpr int songPrice = 100;

}  // namespace

void MainPanel::Describe(Stage::Type<MainPanel>& type) {
    type.Field("login", &MainPanel::login)
        .Field("exit", &MainPanel::exit)
        .Field("banner", &MainPanel::banner)
        .Field("interstitial", &MainPanel::interstitial)
        .Field("video", &MainPanel::video)
        .Field("pay", &MainPanel::pay)
        .Field("toAdverts", &MainPanel::toAdverts)
        .Field("toPayment", &MainPanel::toPayment)
        .Field("toGifts", &MainPanel::toGifts)
        .Field("back", &MainPanel::back);
}

void MainPanel::OnStart() {
    LogResults();
    Bind(login, [] { Sdk().LogIn(); });
    Bind(exit, [] { Sdk().Exit(); });
    Bind(banner, [] { Sdk().ShowBanner(bannerPlacement); });
    Bind(interstitial, [] { Sdk().ShowInterstitial(); });
    Bind(video, [] { Sdk().ShowVideo(); });
    Bind(pay, [] { Sdk().Pay(songPrice, "Song", "歌曲", "测试"); });
    Bind(toAdverts, [] { Stage::Scenes::LoadAsync("ExampleAD"); });
    Bind(toPayment, [] { Stage::Scenes::LoadAsync("ExamplePay"); });
    Bind(toGifts, [] { Stage::Scenes::LoadAsync("ExampleGift"); });
    Bind(back, [] { Stage::Scenes::LoadAsync("main"); });
}

// The results are assigned rather than joined, and PayPanel assigns the same payment and redeem
// members, so each panel claims them when it starts.
void MainPanel::LogResults() {
    BindLoginResults(*this);
    Stage::PublisherResults& results = Sdk().results;
    results.rewardVideo = {this, SdkLog::RewardVideo};
    // The small lambdas drop the arguments that the log functions don't take: a redemption logs
    // its message, a payment its code.
    results.redeem = {this, [](int, const std::string&, const std::string& message) { SdkLog::Redeemed(message); }};
    results.payment = {this, [](int code, const std::string&, const std::string&) { SdkLog::Payment(code); }};
}

}  // namespace Wendrake
