/*
 * Turns one line into pages in two passes. The first cuts at page breaks and keeps a stretch that
 * fits as it is, while a longer one is split into phrases that are packed into pages until the
 * next would not fit. The second walks the finished pages in order and closes and reopens styles,
 * so it has to see them all, in sequence.
 */
#include "narrative/presentation/Paging.h"

#include <algorithm>
#include <ranges>

#include <fmt/format.h>

#include "engine/core/Utf8.h"
#include "narrative/presentation/Markup.h"

namespace RezazidEruraz::Engine {
namespace {

constexpr std::string_view pageBreak = "</cut>";
constexpr std::string_view marks = ".!?,";
constexpr std::size_t mostClosingMarks = 3;
constexpr std::string_view styles[] = {"b", "i", "size", "color"};

// A copy of the same length in which no tag holds a mark.
std::string WithTagsBlanked(std::string_view text) {
    // Spaces keep the length, so a place found in this copy is the same place in the original. The
    // dot in a tag such as size=1.5 therefore cuts nothing.
    std::string blanked;
    for (const Markup::Piece& piece : Markup::Split(text)) {
        blanked += piece.isTag ? std::string(piece.text.size(), ' ') : std::string(piece.text);
    }
    return blanked;
}

// For an unclosed tag the search gives npos, which is clamped so that place becomes the text's
// size and the loop ends.
std::size_t PastClosingTags(std::string_view text, std::size_t place) {
    while (text.substr(place).starts_with("</")) place = std::min(text.find('>', place), text.size() - 1) + 1;
    return place;
}

// Marks that open the text, and those after the third in a row, belong to no phrase. A closing tag
// stays with the phrase that it closes.
std::vector<std::string> PhrasesOf(std::string_view text) {
    const std::string plain = WithTagsBlanked(text);
    std::vector<std::string> phrases;
    // A text of nothing but marks gives npos here, so it yields no phrase.
    for (std::size_t start = plain.find_first_not_of(marks); start < plain.size();) {
        const std::size_t firstMark = std::min(plain.find_first_of(marks, start), plain.size());
        const std::size_t marksEnd = std::min(plain.find_first_not_of(marks, firstMark), plain.size());
        // With "Wait..... what?" the marks run from 4 to 9, so the phrase is "Wait..." and the
        // next one starts at 9.
        std::string phrase(text.substr(start, std::min(marksEnd, firstMark + mostClosingMarks) - start));
        start = PastClosingTags(text, marksEnd);
        phrase += text.substr(marksEnd, start - marksEnd);
        if (!Stage::Utf8::Trim(phrase).empty()) phrases.push_back(std::move(phrase));
    }
    return phrases;
}

// A phrase of nothing but tags never starts a page.
void AppendPagesOfPhrases(std::string_view text, int maxCharacters, std::vector<std::string>& pages) {
    std::string page;
    int pageLength = 0;
    for (const std::string& phrase : PhrasesOf(text)) {
        const int length = Markup::VisibleLength(phrase);
        // With a limit of 50, phrases of 30 and 15 share a page, and one of 10 more would make 55
        // and opens the next. A single phrase over the limit gets a page to itself.
        if (pageLength > 0 && length > 0 && pageLength + length > maxCharacters) {
            pages.emplace_back(Stage::Utf8::Trim(page));
            page.clear();
            pageLength = 0;
        }
        page += phrase;
        pageLength += length;
    }
    if (!page.empty()) pages.emplace_back(Stage::Utf8::Trim(page));
}

// "color" for both "<color=red>" and "</color>".
std::string_view NameOf(std::string_view tag) {
    tag.remove_prefix(tag.starts_with("</") ? 2 : 1);
    return tag.substr(0, tag.find_first_of("=>"));
}

void TrackStyle(std::string_view tag, std::vector<std::string>& open) {
    if (std::ranges::find(styles, NameOf(tag)) == std::end(styles)) return;
    if (!tag.starts_with("</")) return open.push_back(std::string(tag));
    const auto partner = std::ranges::find(open.rbegin(), open.rend(), NameOf(tag), NameOf);
    // The base of a reverse iterator lies one element further on, so it is advanced first to erase
    // the partner itself. The partner is the latest open tag of that name, even if others were
    // opened after it.
    if (partner != open.rend()) open.erase(std::next(partner).base());
}

void CarryStylesOver(std::vector<std::string>& pages) {
    std::vector<std::string> open;
    for (std::string& page : pages) {
        // Stays empty, because carried tags would turn it into a page that looks filled but shows
        // nothing.
        if (page.empty()) continue;
        // Built before this page's own tags are tracked. The loop below reads the bare page, as
        // reading the styled one would count the carried tags twice.
        std::string styled = fmt::format("{}{}", fmt::join(open, ""), page);
        for (const Markup::Piece& piece : Markup::Split(page)) {
            if (piece.isTag) TrackStyle(piece.text, open);
        }
        for (const std::string& tag : std::views::reverse(open)) styled += fmt::format("</{}>", NameOf(tag));
        page = std::move(styled);
    }
}

}  // namespace

std::vector<std::string> CutIntoPages(std::string_view text, int maxCharacters) {
    std::vector<std::string> pages;
    // A start equal to the size is still valid, so a break at the very end adds an empty last
    // page, and an empty text gives one empty page.
    for (std::size_t start = 0; start <= text.size();) {
        const std::string_view piece = text.substr(start, text.find(pageBreak, start) - start);
        if (Markup::VisibleLength(piece) <= maxCharacters) {
            pages.emplace_back(Stage::Utf8::Trim(piece));
        } else {
            AppendPagesOfPhrases(piece, maxCharacters, pages);
        }
        start += piece.size() + pageBreak.size();
    }
    CarryStylesOver(pages);
    return pages;
}

}  // namespace RezazidEruraz::Engine
