/*
 * Checks the JSON, XML and regular expression helpers, each with ordinary input first and then
 * with input that must be refused. Order is read and written through its Members function, which
 * also sets the order of the keys in the output. Documents nested 100,000 levels deep and patterns
 * that backtrack endlessly must end in an exception and not in a crash or a hang.
 */
#include "engine/formats/Json.h"
#include "engine/formats/Regex.h"
#include "engine/formats/Xml.h"

namespace {

using Stage::Json;
using Stage::Regex;
using Stage::SerializationError;
using Stage::XmlElement;

struct Order {
    static constexpr std::string_view storedName = "Order";
    static void Members(auto& self, auto visit) {
        visit("name", self.name);
        visit("id", self.id);
        visit("price", self.price);
        visit("counts", self.counts);
    }

    std::optional<std::string> name;
    std::optional<std::string> id;
    double price = 0;
    std::vector<int> counts;
};

TEST(Json, WritesMembersInTheirOrderAndReadsThemByKey) {
    // An empty optional is written as null, and the double 6 as 6.0, which keeps it apart from an
    // integer.
    EXPECT_EQ(Json::From(Order{"灯\"", {}, 6, {1, -2}}).ToString(),
              R"({"name":"灯\"","id":null,"price":6.0,"counts":[1,-2]})");

    // Keys may come in any order, unknown ones are skipped, and a missing one such as counts is no
    // error.
    const auto order = Json::Parse(R"({"price": 3, "other": {}, "id": "a", "name": null})").As<Order>();
    EXPECT_EQ(order.price, 3);
    EXPECT_EQ(order.id, "a");
    EXPECT_FALSE(order.name);
}

TEST(Json, RefusesWhatDoesNotFit) {
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    // The cases are empty text, a cut object, an array in place of an object, a number for a
    // string, an integer one above INT_MAX, and bottomless nesting.
    for (const std::string text : {"", "{", "[]", R"({"id": 1})", R"({"counts": [2147483648]})", deep.c_str()}) {
        EXPECT_THROW(Json::Parse(text).As<Order>(), SerializationError) << text.substr(0, 40);
    }
}

TEST(Xml, ReadsElementsAndTheirTextWithoutComments) {
    const auto root =
        XmlElement::Parse("\xEF\xBB\xBF<a k='v'><!-- no --><b>1 &lt; <i>2</i><![CDATA[<3]]></b><c> </c></a>");
    ASSERT_EQ(root.children.size(), 2u);
    EXPECT_EQ(root.attributes.at("k"), "v");
    // The text joins the element's own text, that of the nested i and the CDATA section, in
    // document order.
    EXPECT_EQ(root.Child("b").text, "1 < 2<3");
    EXPECT_EQ(root.Child("c").text, " ");
    EXPECT_THROW(root.Child("d"), SerializationError);
}

TEST(Xml, RefusesMalformedAndBottomlessDocuments) {
    std::string deep;
    for (const char* tag : {"<a>", "</a>"}) {
        for (int level = 0; level < 100'000; ++level) deep += tag;
    }
    for (const char* text : {"", "<a><b></a>", deep.c_str()}) EXPECT_THROW(XmlElement::Parse(text), SerializationError);
}

TEST(Regex, SearchesAnywhereInUnicodeText) {
    EXPECT_TRUE(Regex(R"(\d_)").IsMatch("scene 4_Village"));
    // The letter ù takes two bytes in UTF-8 but must count as one word character.
    EXPECT_TRUE(Regex(R"(^\w{2}[\u4e00-\u9fa5]$)").IsMatch("où灯"));
    // These bytes are not valid UTF-8, so they match nothing, not even as a single character.
    EXPECT_FALSE(Regex("^.$").IsMatch("\xff\xfe"));
}

TEST(Regex, ReplacesWithoutSearchingWhatItPutIn) {
    const auto bracket = [](std::string_view match) { return fmt::format("<{}>", match); };
    // The inserted "<<b>>" would match again if it were searched. The final "<>" stays because the
    // pattern needs a character in between.
    EXPECT_EQ(Regex("<[^>]+>").Replace("a<b>c<>", bracket), "a<<b>>c<>");
    // The pattern matches emptily before é, then takes the x, then matches emptily at the end. It
    // must not match between the two bytes of é.
    EXPECT_EQ(Regex("x*").Replace("éx", bracket), "<>é<x><>");
}

TEST(Regex, GivesUpOnBadPatternsAndOnEndlessBacktracking) {
    EXPECT_THROW(Regex("("), std::runtime_error);
    // The nested repeats can split sixty letters in about 2^59 ways before the "!" rules out a
    // match, so the search has to stop at a limit.
    EXPECT_THROW(Regex("^(a+)+$").IsMatch(std::string(60, 'a') + "!"), std::runtime_error);
}

}  // namespace
