/*
 * Ties the SDK's account results to log lines and to its isLoggedIn flag, then asks for a login
 * after a short wait. OnCreate assigns the results, and the sequence that OnStart begins makes the
 * request.
 */
#include "publisher/FirstIn.h"

#include "engine/Stage.h"
#include "engine/core/Runtime.h"
#include "engine/services/PublisherSdk.h"
#include "publisher/SdkLog.h"

namespace Wendrake {
namespace {

constexpr float loginDelay = 0.5f;  // seconds

Stage::Callback<> AccountResult(const Stage::Entity& owner, void (*log)(), bool isLoggedIn) {
    // Both values are captured by copy, because the callback runs after this function has
    // returned.
    return {&owner, [log, isLoggedIn] {
                log();
                Stage::PublisherSdk::Current().isLoggedIn = isLoggedIn;
            }};
}

}  // namespace

void BindLoginResults(const Stage::Entity& owner) {
    Stage::PublisherResults& results = Stage::PublisherSdk::Current().results;
    results.loggedIn = AccountResult(owner, SdkLog::LoggedIn, true);
    // A failed login is only logged; the flag keeps the value it had.
    results.loginFailed = {&owner, SdkLog::LoginFailed};
    results.initialised = {&owner, SdkLog::Initialised};
    results.initialisationFailed = {&owner, SdkLog::InitialisationFailed};
}

// The results belong to the whole run, not to this object, which usually goes with the first scene.
void FirstIn::OnCreate() {
    const Stage::Entity& run = Stage::Runtime::Current();
    BindLoginResults(run);
    Stage::PublisherResults& results = Stage::PublisherSdk::Current().results;
    results.accountSwitched = AccountResult(run, SdkLog::AccountSwitched, false);
    results.loggedOut = AccountResult(run, SdkLog::LoggedOut, false);
}

Stage::Sequence FirstIn::LogInSoon() {
    co_await Stage::Seconds(loginDelay);
    Stage::PublisherSdk& sdk = Stage::PublisherSdk::Current();
    // Tested after the wait, so that a login completed during that half second is not asked for
    // again. In that case the object is not kept across loads either.
    if (sdk.isLoggedIn) co_return;
    sdk.LogIn();
    Stage::KeepAcrossLoads(GetObject());
}

}  // namespace Wendrake
