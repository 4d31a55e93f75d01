/*
 * Joins the publisher's interface to the call list and delayed answers of StandIn. The public
 * fields are both script and state: redeeming removes from gifts, and storing or clearing changes
 * archives, so they can be set before a request and examined after it. Calls that need nothing
 * beyond their record are mostly written inline.
 */
#pragma once

#include <map>
#include <vector>

#include "engine/services/PublisherSdk.h"
#include "engine/services/StandIn.h"

namespace Stage {

// A publisher that charges nothing and sends nothing anywhere. Its public fields decide what it answers.
class DesktopPublisherSdk : public PublisherSdk, public StandIn {
public:
    using Interface = PublisherSdk;

    struct Gift {
        int count = 0;
        std::string type;
    };

    void LogIn() override;
    void LogOut() override;
    void SwitchAccount() override;
    void Exit() override;

    // The three readiness queries return directly, without waiting for a frame, and still appear
    // among the recorded calls.
    bool IsInterstitialReady() override { return Ready("IsInterstitialReady"); }
    bool IsVideoReady() override { return Ready("IsVideoReady"); }
    bool IsBigNativeReady() override { return Ready("IsBigNativeReady"); }
    void ShowBanner(const std::string& placement) override;
    void HideBanner() override;
    void ShowInterstitial() override;
    void ShowVideo() override;
    void ShowBigNative() override;

    void Pay(int price, const std::string& productId, const std::string& productName,
             const std::string& description) override;
    // The order id is not checked against earlier payments.
    void ConfirmDelivery(const std::string& orderId) override { Record("ConfirmDelivery", {orderId}); }
    void Redeem(const std::string& giftCode) override;

    void QueryDataAddress(const std::string& version) override;
    void StoreArchive(const std::string& key, const std::string& data) override;
    void ReadArchive(const std::string& key) override;
    void ClearArchive(const std::string& key) override;
    void SendAnalytics(const std::string& name) override { Record("SendAnalytics", {name}); }
    void SendAnalytics(const std::string& name, const std::string& value) override;
    void QueryBlockedWords(const std::string& text) override;
    void RequestChannelValue() override { Record("RequestChannelValue"); }

    // Matters only until a login has started the SDK; clearing it afterwards has no effect.
    bool initialises = true;
    bool reachable = true;  // otherwise logins, payments, videos, gifts and the query for blocked words fail
    // One switch for interstitials, videos and big natives; banners ignore it.
    bool advertsReady = true;
    std::string dataAddress = "local/";  // the version is added to it
    std::map<std::string, Gift> gifts;   // by code; each is given once
    // By key. It lives in memory, so it lasts no longer than this object.
    std::map<std::string, std::string> archives;
    std::vector<std::string> blockedWords;

private:
    bool Ready(std::string_view query);
    bool Initialise();
    void RaiseLater(ClientEvent event);
    void AnswerWithArchive(const std::string& key);

    // Not reset by LogOut, so logging in again does not repeat the initialised callback.
    bool m_initialised = false;
    int m_orders = 0;
};

}  // namespace Stage
