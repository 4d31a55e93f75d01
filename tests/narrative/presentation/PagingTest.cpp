/*
 * Checks two text helpers on fixed strings: how many characters a reader sees once markup is left
 * out, and where a long text is cut into pages.
 */
#include <gtest/gtest.h>

#include "narrative/presentation/Markup.h"
#include "narrative/presentation/Paging.h"

namespace {

using namespace RezazidEruraz::Engine;

TEST(Paging, CountsCharactersOutsideMarkup) {
    EXPECT_EQ(Markup::VisibleLength("<color=#FF0000>Hello</color>"), 5);
    // A tag that is never closed hides the rest, and 灯, 笼, the space and é count as one each.
    EXPECT_EQ(Markup::VisibleLength("灯笼 é<never closed"), 4);
}

TEST(Paging, CutsAtBreaksAndThenAtMarks) {
    const std::pair<std::string_view, std::vector<std::string>> cases[] = {
        {"One, two, three. Four!", {"One, two,", "three.", "Four!"}},
        {" ...Hm!!!!", {"...Hm!!!!"}},
        {"...Wait!!!! No more", {"Wait!!!", "No more"}},
        {"A phrase without any mark", {"A phrase without any mark"}},
        {"One</cut> two </cut>", {"One", "two", ""}},
        {"Well<?Wait=0.5> then, go on", {"Well<?Wait=0.5> then,", "go on"}},
        {"<i>Far, far <b>away.</b></i> Yes.", {"<i>Far,</i>", "<i>far <b>away.</b></i>", "Yes."}},
    };
    // With a limit of 10, "One, two," fits in 9 characters, so its first comma is no cut.
    for (const auto& [text, pages] : cases) EXPECT_EQ(CutIntoPages(text, 10), pages) << text;
}

}  // namespace
