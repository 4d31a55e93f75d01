#pragma once

#include "publisher/Singletons.h"

namespace Wendrake {

// Receives the iOS side's messages and passes them on as the SDK's results. It outlives scenes, and a copy that a scene
// brings again gives way to it, so that each message is passed on once.
class IosVeskCallBack final : public VeskSingle<IosVeskCallBack> {
public:
    static void Describe(Stage::Type<IosVeskCallBack>& type);

    void LogoInCallBack(const std::string& message) const;
    void LogoOutCallBack(const std::string& message) const;
    void ShowVideoCallBack(const std::string& message) const;
    void GetUID(const std::string& message) const;
};

// The calls into the iOS side. This is the Android build, in which they do nothing.
class IOSSDKManager final : public VeskSingle<IOSSDKManager> {
public:
    void Initialise() const {}
    void LogIn() const {}
    void LogOut() const {}
    void LogOutAndQuit() const {}
    void SwitchAccount() const {}
    void Pay(const std::string&) const {}
    void ShowBanner() const {}
    void HideBanner() const {}
    void ShowInterstitial() const {}
    void ShowVideo() const {}
};

}  // namespace Wendrake
