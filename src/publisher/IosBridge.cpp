/*
 * Turns messages that arrive as text into calls of the SDK's results. Login and logout also store
 * a mark in the preferences, the video message is handed on unchanged, and the user id is written
 * straight into the SDK.
 */
#include "publisher/IosBridge.h"

#include "engine/Stage.h"
#include "engine/core/Preferences.h"
#include "engine/services/PublisherSdk.h"

namespace Wendrake {
namespace {

constexpr std::string_view loginAccepted = "200";

void RememberLogin(bool isLoggedIn) {
    constexpr int loggedInMark = 100;
    // 100 stands for logged in and 0 for logged out; code that reads this key must use the same
    // pair.
    Stage::Preferences::SetInt("Logo", isLoggedIn ? loggedInMark : 0);
    Stage::Preferences::Save();
}

Stage::PublisherResults& Results() {
    return Stage::PublisherSdk::Current().results;
}

}  // namespace

void IosVeskCallBack::Describe(Stage::Type<IosVeskCallBack>& type) {
    type.Operation("LogoInCallBack", &IosVeskCallBack::LogoInCallBack)
        .Operation("LogoOutCallBack", &IosVeskCallBack::LogoOutCallBack)
        .Operation("ShowVideoCallBack", &IosVeskCallBack::ShowVideoCallBack)
        .Operation("GetUID", &IosVeskCallBack::GetUID);
}

void IosVeskCallBack::LogoInCallBack(const std::string& message) const {
    // The whole text must match, so "200 " with a trailing space counts as a failure. A failure
    // leaves the stored mark as it was.
    if (message != loginAccepted) {
        Results().loginFailed();
        return Stage::Log::Info("回调登录失败");
    }
    Stage::Log::Info("回调登录成功");
    // Stored before the result is raised, so a handler that reads the preferences already finds
    // the new state.
    RememberLogin(true);
    Results().loggedIn();
}

void IosVeskCallBack::LogoOutCallBack(const std::string&) const {
    RememberLogin(false);
    Stage::Log::Info("回调登出");
    Results().loggedOut();
}

void IosVeskCallBack::ShowVideoCallBack(const std::string& message) const {
    Results().rewardVideo(message);
    Stage::Log::Info("播放激励视频回调");
}

void IosVeskCallBack::GetUID(const std::string& message) const {
    Stage::PublisherSdk::Current().userId = message;
    Stage::Log::Info("uid为{}", message);
}

}  // namespace Wendrake
