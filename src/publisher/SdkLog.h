#pragma once

#include <string>

// The lines that the publisher expects in the log for its SDK's results, most in Chinese and then in English.
namespace Wendrake::SdkLog {

void LoggedIn();
void LoginFailed();
void Initialised();
void InitialisationFailed();
void AccountSwitched();
void LoggedOut();
void RewardVideo(const std::string& result);
// Any other code than success or failure logs nothing.
void Payment(int code);
void Redeemed(const std::string& message);

}  // namespace Wendrake::SdkLog
