/*
 * Plays the publisher with outcomes set in advance. A request is recorded at once; its result or
 * event, if it has one, goes through AnswerLater and arrives on a later frame, in the order of
 * queueing. The reachable flag is read when an answer runs, so a change made before then still
 * counts, whereas advertsReady and the archives are read at the request itself.
 */
#include "engine/services/DesktopPublisherSdk.h"

#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Stage {

// The SDK starts with the first login.
bool DesktopPublisherSdk::Initialise() {
    // Once started, later logins pass here without a callback. After a failure the flag is still
    // false, so the next login tries again and reports again.
    if (m_initialised) return true;
    m_initialised = initialises;
    (m_initialised ? results.initialised : results.initialisationFailed)();
    return m_initialised;
}

void DesktopPublisherSdk::LogIn() {
    Record("LogIn");
    // Initialise stands first so that it runs, and makes its own callback before the login's, even
    // when the publisher is not reachable.
    AnswerLater([this] { (Initialise() && reachable ? results.loggedIn : results.loginFailed)(); });
}

void DesktopPublisherSdk::LogOut() {
    Record("LogOut");
    AnswerLater([this] { results.loggedOut(); });
}

void DesktopPublisherSdk::SwitchAccount() {
    Record("SwitchAccount");
    AnswerLater([this] { results.accountSwitched(); });
}

// The real SDK asks whether to leave; here the player always stays.
void DesktopPublisherSdk::Exit() {
    Record("Exit");
    RaiseLater(ClientEvent::ReturnGame);
}

bool DesktopPublisherSdk::Ready(std::string_view query) {
    // Recorded before the answer is known, so a request to show an advert leaves its trace even
    // when none is ready and nothing follows.
    Record(query);
    return advertsReady;
}

void DesktopPublisherSdk::RaiseLater(ClientEvent event) {
    AnswerLater([this, event] { clientEvent.Raise(event); });
}

void DesktopPublisherSdk::ShowBanner(const std::string& placement) {
    Record("ShowBanner", {placement});
    RaiseLater(ClientEvent::ShowBanner);
}

void DesktopPublisherSdk::HideBanner() {
    Record("HideBanner");
    RaiseLater(ClientEvent::HideBanner);
}

void DesktopPublisherSdk::ShowInterstitial() {
    if (Ready("ShowInterstitial")) RaiseLater(ClientEvent::ShowInter);
}

void DesktopPublisherSdk::ShowVideo() {
    if (!Ready("ShowVideo")) return;
    RaiseLater(ClientEvent::ShowVideo);
    // Queued after the event, so the game hears that the video is shown before it hears the
    // result.
    AnswerLater([this] { results.rewardVideo(reachable ? PublisherResults::videoPlayed : "0"); });
}

void DesktopPublisherSdk::ShowBigNative() {
    if (Ready("ShowBigNative")) RaiseLater(ClientEvent::ShowBigNative);
}

void DesktopPublisherSdk::Pay(int price, const std::string& productId, const std::string& productName,
                              const std::string& description) {
    Record("Pay", {std::to_string(price), productId, productName, description});
    // The number is taken at the request, not at the answer: the first payment is "order-1", and a
    // payment that fails uses up its number too.
    AnswerLater([this, productId, orderId = fmt::format("order-{}", ++m_orders)] {
        results.payment(reachable ? PublisherResults::paymentSucceeded : PublisherResults::paymentFailed, productId,
                        orderId);
    });
}

void DesktopPublisherSdk::Redeem(const std::string& giftCode) {
    Record("Redeem", {giftCode});
    AnswerLater([this, giftCode] {
        if (!reachable || !gifts.contains(giftCode)) return results.redeem(0, "", "failure");
        // Taking the gift out of the map before answering makes each code work once; a second try
        // finds nothing and gets count 0 with "failure".
        const Gift gift = gifts.extract(giftCode).mapped();
        results.redeem(gift.count, gift.type, PublisherResults::redeemed);
    });
}

void DesktopPublisherSdk::QueryDataAddress(const std::string& version) {
    Record("QueryDataAddress", {version});
    AnswerLater([this, version] { results.address(dataAddress + version); });
}

void DesktopPublisherSdk::StoreArchive(const std::string& key, const std::string& data) {
    Record("StoreArchive", {key, data});
    // Stored before the answer is built, so that the answer carries the new data.
    archives[key] = data;
    AnswerWithArchive(key);
}

void DesktopPublisherSdk::ReadArchive(const std::string& key) {
    Record("ReadArchive", {key});
    AnswerWithArchive(key);
}

void DesktopPublisherSdk::ClearArchive(const std::string& key) {
    Record("ClearArchive", {key});
    archives.erase(key);
    AnswerWithArchive(key);
}

void DesktopPublisherSdk::AnswerWithArchive(const std::string& key) {
    // Built now rather than in the lambda, so a later change to the archive does not alter this
    // answer. A key with no archive, as after ClearArchive, gives {"gameArchive":""}.
    const nlohmann::json answer = {{PublisherResults::archiveKey, archives.contains(key) ? archives.at(key) : ""}};
    AnswerLater([this, answer] { results.archive(answer.dump()); });
}

void DesktopPublisherSdk::SendAnalytics(const std::string& name, const std::string& value) {
    Record("SendAnalytics", {name, value});
}

void DesktopPublisherSdk::QueryBlockedWords(const std::string& text) {
    Record("QueryBlockedWords", {text});
    AnswerLater([this, text] {
        // Matches any part of the text, with case: "art" is found in "party" but not in "Party".
        const auto inText = [&](const std::string& word) { return text.find(word) != text.npos; };
        results.blockedWords(reachable, reachable && std::ranges::any_of(blockedWords, inText));
    });
}

}  // namespace Stage
