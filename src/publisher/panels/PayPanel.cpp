/*
 * Sells coins and redeems gift codes against a counter that lives in this panel. A press sends a
 * request; the answer comes back through the payment or redeem handler, which logs it and, on
 * success, works out a new total. ShowCoins is the one place that writes the counter and its
 * label, which keeps the two in step.
 */
#include "publisher/panels/PayPanel.h"

#include "engine/Stage.h"
#include "engine/services/PublisherSdk.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "publisher/NativeMessages.h"
#include "publisher/SdkLog.h"

namespace Wendrake {
namespace {

// A coin costs 1.
struct Product {
    // PayResults compares this with the product id that the payment result brings back, so the id
    // must be the same in both directions.
    const char* id;
    int coins;
};
constexpr Product oneCoin{"Coin1", 1};
constexpr Product fiveCoins{"Coin5", 5};

void Buy(const Product& product) {
    // The coin count doubles as the price: fiveCoins asks for 5 and later adds 5.
    Stage::PublisherSdk::Current().Pay(product.coins, product.id, "default", "default");
}

}  // namespace

void PayPanel::Describe(Stage::Type<PayPanel>& type) {
    type.Field("PayCoin1", &PayPanel::PayCoin1)
        .Field("PayCoin5", &PayPanel::PayCoin5)
        .Field("ResertButton", &PayPanel::ResertButton)
        .Field("GetGiftInputField", &PayPanel::GetGiftInputField)
        .Field("ExchangeButton", &PayPanel::ExchangeButton)
        .Field("CoinSum", &PayPanel::CoinSum)
        .Field("CoinCount", &PayPanel::CoinCount);
}

void PayPanel::OnStart() {
    Sdk().results.payment = {this, &PayPanel::OnPayment};
    Sdk().results.redeem = {this, &PayPanel::OnRedeem};
    Bind(PayCoin1, [] { Buy(oneCoin); });
    Bind(PayCoin5, [] { Buy(fiveCoins); });
    Bind(ResertButton, [this] { ShowCoins(0); });
    Bind(ExchangeButton, [this] {
        // An empty field sends no request.
        if (!GetGiftInputField->Content().empty()) Sdk().Redeem(GetGiftInputField->Content());
    });
}

void PayPanel::OnPayment(int code, const std::string& productId, const std::string& orderId) {
    SdkLog::Payment(code);
    // A payment with another code is logged, but adds no coins and confirms no order.
    if (code != Stage::PublisherResults::paymentSucceeded) return;
    PayResults(productId);
    // Delivery is confirmed after the coins have been added, so an order isn't reported as
    // delivered ahead of its goods.
    Sdk().ConfirmDelivery(orderId);
}

void PayPanel::OnRedeem(int count, const std::string& kind, const std::string& message) {
    SdkLog::Redeemed(message);
    // Both the message and the gift's kind must match. The sum is made in 64 bits, so a large gift
    // can't overflow int before ShowCoins limits it.
    if (message == Stage::PublisherResults::redeemed && kind == coinsGift) ShowCoins(std::int64_t{CoinCount} + count);
}

void PayPanel::PayResults(const std::string& productId) {
    std::int64_t count = CoinCount;
    for (const Product& product : {oneCoin, fiveCoins}) {
        if (productId == product.id) count += product.coins;
    }
    ShowCoins(count);
}

void PayPanel::ShowCoins(std::int64_t count) {
    // Keeps the counter between 0 and the largest int: with a 32-bit int, 2147483647 plus 5 coins
    // stays at 2147483647, and a negative total becomes 0.
    CoinCount = static_cast<int>(Stage::Clamp(count, 0, std::numeric_limits<int>::max()));
    CoinSum->SetContent(std::to_string(CoinCount));
}

}  // namespace Wendrake
