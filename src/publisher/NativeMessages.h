#pragma once

#include <optional>
#include <string>

#include "engine/formats/Stored.h"

// The JSON records that pass between the game and the Android activity. A text that was never set travels as null.
namespace Wendrake {

struct VideoMessage {
    static constexpr std::string_view storedName = "VideoMessage";
    static void Members(auto& self, auto visit) {
        visit("videoType", self.videoType);
        visit("videoId", self.videoId);
        visit("itemDesc", self.itemDesc);
        visit("um_Str", self.um_Str);
        visit("result", self.result);
    }

    void Print() const;

    std::optional<std::string> videoType;
    int videoId = 0;
    std::optional<std::string> itemDesc;
    std::optional<std::string> um_Str;
    int result = 0;
};

struct PayMessage {
    static constexpr std::string_view storedName = "PayMessage";
    static void Members(auto& self, auto visit) {
        visit("goodsId", self.goodsId);
        visit("goodsName", self.goodsName);
        visit("price", self.price);
        visit("cpOrderID", self.cpOrderID);
        visit("orderID", self.orderID);
    }

    void Print() const;

    std::optional<std::string> goodsId;
    std::optional<std::string> goodsName;
    double price = 0;
    std::optional<std::string> cpOrderID;
    std::optional<std::string> orderID;
};

struct GiftMessage {
    static constexpr std::string_view storedName = "GiftMessage";
    static void Members(auto& self, auto visit) {
        visit("propNumber", self.propNumber);
        visit("propType", self.propType);
        visit("msg", self.msg);
    }

    int propNumber = 0;
    std::optional<std::string> propType;
    std::optional<std::string> msg;
};

// The one kind of gift that the game knows.
constexpr std::string_view coinsGift = "golds";

}  // namespace Wendrake
