#pragma once

#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Event.h"

namespace Stage {

enum class ClientEvent { ReturnGame, ShowBanner, HideBanner, ShowInter, ShowVideo, ShowBigNative };

// Where the SDK's answers go. Setting one replaces the one before; any may be left empty.
struct PublisherResults {
    static constexpr int paymentSucceeded = 0;
    static constexpr int paymentFailed = 1;
    static constexpr const char* videoPlayed = "1";
    static constexpr const char* redeemed = "success";
    static constexpr const char* archiveKey = "gameArchive";

    Callback<> initialised;
    Callback<> initialisationFailed;
    Callback<> loggedIn;
    Callback<> loginFailed;
    Callback<> accountSwitched;
    Callback<> loggedOut;
    Callback<const std::string&> rewardVideo;
    Callback<int, const std::string&, const std::string&> payment;  // code, product id, order id
    Callback<int, const std::string&, const std::string&> redeem;   // count, type, message
    Callback<const std::string&> address;
    Callback<const std::string&> archive;  // a JSON object
    Callback<bool, bool> blockedWords;     // the query succeeded, the text holds one
};

// The bridge to the publisher's SDK: accounts, adverts, payments and analytics. Results come on a later frame.
class PublisherSdk {
public:
    static PublisherSdk& Current();
    virtual ~PublisherSdk() = default;

    virtual void LogIn() = 0;
    virtual void LogOut() = 0;
    virtual void SwitchAccount() = 0;
    virtual void Exit() = 0;

    // An advert that is not ready is not shown.
    virtual bool IsInterstitialReady() = 0;
    virtual bool IsVideoReady() = 0;
    virtual bool IsBigNativeReady() = 0;
    virtual void ShowBanner(const std::string& placement) = 0;
    virtual void HideBanner() = 0;
    virtual void ShowInterstitial() = 0;
    virtual void ShowVideo() = 0;
    virtual void ShowBigNative() = 0;

    virtual void Pay(int price, const std::string& productId, const std::string& productName,
                     const std::string& description) = 0;
    virtual void ConfirmDelivery(const std::string& orderId) = 0;
    virtual void Redeem(const std::string& giftCode) = 0;

    virtual void QueryDataAddress(const std::string& version) = 0;
    virtual void StoreArchive(const std::string& key, const std::string& data) = 0;
    virtual void ReadArchive(const std::string& key) = 0;
    virtual void ClearArchive(const std::string& key) = 0;
    virtual void SendAnalytics(const std::string& name) = 0;
    virtual void SendAnalytics(const std::string& name, const std::string& value) = 0;
    virtual void QueryBlockedWords(const std::string& text) = 0;
    virtual void RequestChannelValue() = 0;

    PublisherResults results;
    // Raised only where there is no native SDK, so that the game can show placeholders for its adverts.
    Event<ClientEvent> clientEvent;
    // Kept here for the game, which sets both.
    bool isLoggedIn = false;
    std::string userId;
};

}  // namespace Stage
