/*
 * Writes fixed log lines for the SDK's results. Being plain functions, they can be assigned
 * directly as result handlers, as FirstIn and AdsPanel do. Most go through WritePair; the video
 * and redemption lines are a single entry, chosen by comparing the received text with the success
 * value.
 */
#include "publisher/SdkLog.h"

#include "engine/core/Log.h"
#include "engine/services/PublisherSdk.h"

namespace Wendrake::SdkLog {
namespace {

using Results = Stage::PublisherResults;
using enum Stage::Log::Level;

// Makes two separate entries at the same level, so a filter by level keeps or drops both together.
void WritePair(Stage::Log::Level level, const char* chinese, const char* english) {
    Stage::Log::Write(level, chinese);
    Stage::Log::Write(level, english);
}

}  // namespace

void LoggedIn() {
    WritePair(Info, "登录成功,进入游戏...", "Login successful, enter the game...");
}

void LoginFailed() {
    WritePair(Error, "登录失败！", "Login failed!");
}

void Initialised() {
    WritePair(Info, "初始化成功，登录游戏", "SDK Initialization succeeded. Login to the game");
}

void InitialisationFailed() {
    WritePair(Error, "SDK初始化失败！", "SDK initialization failed!");
}

void AccountSwitched() {
    WritePair(Error, "切换账号成功！", "Account switching succeeded");
}

void LoggedOut() {
    WritePair(Error, "登出账号成功！", "Account logout succeeded");
}

void RewardVideo(const std::string& result) {
    // Any text but the success value is logged as a failure, unlike Payment, which stays silent on
    // a code it does not know.
    Stage::Log::Write(Info, result == Results::videoPlayed ? "激励视频播放成功" : "激励视频播放失败");
}

void Payment(int code) {
    if (code == Results::paymentSucceeded) WritePair(Info, "支付成功", "Payment successful");
    if (code == Results::paymentFailed) WritePair(Info, "支付失败", "Payment failed");
}

void Redeemed(const std::string& message) {
    Stage::Log::Write(Info, message == Results::redeemed ? "道具下放成功" : "道具下放失败");
}

}  // namespace Wendrake::SdkLog
