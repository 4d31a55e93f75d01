#pragma once

#include "publisher/panels/TestPanel.h"

namespace Stage {
class InputField;
class Text;
}  // namespace Stage

namespace Wendrake {

// Buys coins and redeems gift codes, for a counter of its own.
class PayPanel : public TestPanel {
public:
    static void Describe(Stage::Type<PayPanel>& type);

    ButtonRef PayCoin1;
    ButtonRef PayCoin5;
    ButtonRef ResertButton;
    Stage::Ref<Stage::InputField> GetGiftInputField;
    ButtonRef ExchangeButton;
    Stage::Ref<Stage::Text> CoinSum;
    int CoinCount = 0;

private:
    void OnStart() override;
    void OnPayment(int code, const std::string& productId, const std::string& orderId);
    void OnRedeem(int count, const std::string& kind, const std::string& message);
    void PayResults(const std::string& productId);
    void ShowCoins(std::int64_t count);
};

}  // namespace Wendrake
