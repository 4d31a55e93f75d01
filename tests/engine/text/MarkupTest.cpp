/*
 * Pins down which tags the markup parser accepts, how nested styles combine, and how letter case
 * is mapped outside ASCII. Parsing splits a text into visible letters with a tint and a style for
 * each, and the tests compare these by letter index.
 */
#include <gmock/gmock.h>

#include "engine/core/Utf8.h"
#include "engine/text/LetterCase.h"
#include "engine/text/Markup.h"

namespace Stage {
namespace {

TEST(Markup, HidesPairedTagsAndShowsAllElse) {
    // A tag vanishes only with a valid value and a partner, though pairs may cross; whatever fails
    // this stays visible as typed.
    const std::pair<const char*, const char*> cases[] = {
        {"<b>a</b><I>b</I><size=12.5>c</size><color=\"red\">d</color>", "abcd"},
        {"<b>a<color=#00000000>b</b></color>", "ab"},
        {"<b>open", "<b>open"},
        {"<b><b>a</b>", "<b>a"},
        {"a</i>", "a</i>"},
        {"1 < 2 <<b>></b>", "1 < 2 <>"},
        {"<?Wait=1>", "<?Wait=1>"},
        {"<color=#12345>a</color>", "<color=#12345>a</color>"},
        {"<size=nan>a</size><size=-1>a</size>", "<size=nan>a</size><size=-1>a</size>"},
        {"<b>\xff</b><color", "\uFFFD<color"},
    };
    for (const auto& [text, shown] : cases) EXPECT_EQ(Utf8::Encode(ParseMarkup(text, {}).letters), shown);
}

TEST(Markup, InnerTagsWinButAlphasMultiply) {
    const StyledText text = ParseMarkup(
        "a<color=#FF0000><size=9>b<color=#0000ff00><b>c<color=lime>d</color></b></color></size>e</color>", {});
    // The half-transparent base shows the product: c lies inside an alpha of 0, and lime changes
    // the hue of d but cannot make it visible again.
    const Color base(1, 1, 1, 0.5f);
    const Color colors[] = {base, {1, 0, 0, 0.5f}, {0, 0, 1, 0}, {0, 1, 0, 0}, {1, 0, 0, 0.5f}};
    for (size_t i = 0; i < std::size(colors); ++i) EXPECT_EQ(text.tints.at(i).Over(base), colors[i]) << i;
    EXPECT_EQ(text.styles[3], (LetterStyle{.bold = true, .size = 9}));
    EXPECT_EQ(text.styles[4], LetterStyle{});
}

TEST(LetterCase, MapsBeyondAscii) {
    // The ß stays because its capital form would take two letters.
    EXPECT_EQ(ToUpper("été, cœur, straße, 灯"), "ÉTÉ, CŒUR, STRAßE, 灯");
    EXPECT_EQ(ToLower("ÇÀ ET LÀ, ДОМ"), "çà et là, дом");
}

}  // namespace
}  // namespace Stage
