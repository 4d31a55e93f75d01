/*
 * Checks helpers that edit rich text tags, colours and paths as plain strings, by comparing input
 * with expected output.
 */
#include <gmock/gmock.h>

#include "toolkit/utilities/ColorExtentions.h"
#include "toolkit/utilities/DirectoryUtility.h"
#include "toolkit/utilities/StringExtentions.h"

namespace Wendrake {
namespace {

using namespace StringExtentions;

TEST(StringExtentions, MarksBoldOnlyOnce) {
    EXPECT_EQ(SetBold(SetBold("lamp")), "<b>lamp</b>");
    EXPECT_EQ(SetBold("a lamp, a lamp", "lamp"), "a <b>lamp</b>, a <b>lamp</b>");
    // One bold occurrence is enough for the part to count as marked, so the second lamp stays
    // plain.
    EXPECT_EQ(SetBold("a <b>lamp</b>, a lamp", "lamp"), "a <b>lamp</b>, a lamp");
    EXPECT_EQ(RemoveBold("<b>a</b> <b>lamp</b>", "lamp"), "<b>a</b> lamp");
    EXPECT_EQ(SetBold("lamp", ""), "lamp");
}

TEST(StringExtentions, RemovesTheColourTagsRoundAPart) {
    // A pair of tags goes when it encloses the part, even together with other words; a pair round
    // other text stays, and so does a tag that is not closed.
    const std::pair<const char*, const char*> cases[] = {
        {"a <color=#FF0000>red lamp</color>.", "a red lamp."},
        {"<color=#FF000080>lamp</color>", "lamp"},
        {"<color=#FF0000><color=#00FF00>lamp</color></color>", "lamp"},
        {"<color=#FF0000><color=#00FF00>a</color> lamp</color>", "<color=#00FF00>a</color> lamp"},
        {"lamp, <color=#FF0000>lamp</color>", "lamp, lamp"},
        {"lamp <color=#FF0000>oil</color>", "lamp <color=#FF0000>oil</color>"},
        {"<color=#FF0000>lamp", "<color=#FF0000>lamp"},
    };
    for (const auto& [text, plain] : cases) EXPECT_EQ(RemoveColor(text, "lamp", 0), plain);

    EXPECT_EQ(RemoveColor("<color=#FF000080>abc</color>"), "abc");
    EXPECT_EQ(RemoveColor("<color=#</color>"), "<color=#</color>");
    // The old red pair is replaced, not nested. 0.5 * 255 = 127.5 is rounded up to 80 in hex, and
    // 2 is clamped to FF.
    EXPECT_EQ(SetColor("<color=#FF0000>lamp</color> lamp", "lamp", {0, 0.5f, 2}),
              "<color=#0080FF>lamp</color> <color=#0080FF>lamp</color>");
}

TEST(StringExtentions, TrimsWholeCharacters) {
    // Letters are whole UTF-8 characters: « takes two bytes, and a lone é is both the first and
    // the last.
    EXPECT_EQ(RemoveFirstAndLastLetter("«灯»"), "灯");
    EXPECT_EQ(RemoveFirstAndLastLetter("é"), "");
}

TEST(ColorExtentions, TruncatesChannels) {
    // Unlike in SetColor, 127.5 is cut to 7F, and 5.1 to 05; -1 is clamped to 00.
    EXPECT_EQ(ColorExtentions::ToHexa({0.5f, -1, 0.02f, 2}), "7F0005FF");
}

TEST(DirectoryUtility, CountsElementsFromTheEnd) {
    using DirectoryUtility::GetPathElement;
    EXPECT_EQ(GetPathElement("a/b.x/c.tar.gz", 0, false), "c");
    EXPECT_EQ(GetPathElement("a/b.x/c.tar.gz", 0, true), "c.tar.gz");
    // A folder keeps its dot even where the extension is not asked for.
    EXPECT_EQ(GetPathElement("a/b.x/c.tar.gz", 1, false), "b.x");
    EXPECT_EQ(GetPathElement("a/b.x/c.tar.gz", 2, false), "a");
    // Two elements have the indexes 0 and 1.
    EXPECT_THROW(GetPathElement("a/b", 2, false), std::out_of_range);
}

}  // namespace
}  // namespace Wendrake
