#include "publisher/FirstIn.h"

#include "engine/Stage.h"
#include "engine/services/PublisherSdk.h"
#include "publisher/SdkLog.h"

namespace Wendrake {
namespace {

constexpr float loginDelay = 0.5f;  // seconds

Stage::Callback<> AccountResult(const Stage::Entity& owner, void (*log)(), bool isLoggedIn) {
    return {&owner, [log, isLoggedIn] {
                log();
                Stage::PublisherSdk::Current().isLoggedIn = isLoggedIn;
            }};
}

}  // namespace

void BindLoginResults(const Stage::Entity& owner) {
    Stage::PublisherResults& results = Stage::PublisherSdk::Current().results;
    results.loggedIn = AccountResult(owner, SdkLog::LoggedIn, true);
    results.loginFailed = {&owner, SdkLog::LoginFailed};
    results.initialised = {&owner, SdkLog::Initialised};
    results.initialisationFailed = {&owner, SdkLog::InitialisationFailed};
}

void FirstIn::OnCreate() {
    BindLoginResults(*this);
    Stage::PublisherResults& results = Stage::PublisherSdk::Current().results;
    results.accountSwitched = AccountResult(*this, SdkLog::AccountSwitched, false);
    results.loggedOut = AccountResult(*this, SdkLog::LoggedOut, false);
}

Stage::Sequence FirstIn::LogInSoon() {
    co_await Stage::Seconds(loginDelay);
    Stage::PublisherSdk& sdk = Stage::PublisherSdk::Current();
    if (sdk.isLoggedIn) co_return;
    sdk.LogIn();
    Stage::KeepAcrossLoads(GetObject());
}

}  // namespace Wendrake
