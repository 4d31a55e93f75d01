/*
 * Edits bold and colour tags as plain text, without building a tree of them. ReplaceAll does the
 * work for the bold and colour functions that take a part, while colours are removed by pairing a
 * closing tag with the opening tag found by counting backwards. Positions are bytes, except where
 * the Utf8 helpers turn character counts into them.
 */
#include "toolkit/utilities/StringExtentions.h"

#include <optional>

#include <fmt/format.h>

#include "engine/core/Utf8.h"

namespace Wendrake::StringExtentions {
namespace {

constexpr std::string_view colorOpening = "<color=#";
constexpr std::string_view colorClosing = "</color>";
constexpr size_t nowhere = std::string_view::npos;

std::string Bold(std::string_view text) {
    return fmt::format("<b>{}</b>", text);
}

// Walks back from the position with one closing tag owed. In
// <color=#FF0000>a<color=#00FF00>b</color>c</color>, starting at c, the inner closing tag raises
// the depth to 2, the green opening lowers it to 1 and the red one to 0, so 0 is returned.
size_t FindOpeningTagRound(std::string_view text, size_t position) {
    int depth = 1;
    for (size_t at = position + 1; at-- > 0;) {
        const std::string_view rest = text.substr(at);
        if (rest.starts_with(colorClosing)) ++depth;
        if (rest.starts_with(colorOpening) && --depth == 0) return at;
    }
    return nowhere;
}

// Removes the tags round the first occurrence, from a byte on, that has any.
bool RemoveOneColor(std::string& text, std::string_view part, size_t from) {
    // The part must not be empty, or the search would never advance; RemoveColor sees to that.
    for (size_t at = text.find(part, from); at != nowhere; at = text.find(part, at + part.size())) {
        const size_t closing = text.find(colorClosing, at + part.size());
        // With no closing tag after this occurrence, later ones have none either.
        if (closing == nowhere) return false;
        const size_t opening = FindOpeningTagRound(text, at);
        const size_t openingEnd = text.find('>', opening);
        // Also covers a missing opening tag, since a search from nowhere finds nowhere, the
        // largest value.
        if (openingEnd >= closing) continue;

        // The closing tag goes first because it lies behind; erasing the opening first would shift
        // it.
        text.erase(closing, colorClosing.size());
        text.erase(opening, openingEnd + 1 - opening);
        return true;
    }
    return false;
}

}  // namespace

std::string ReplaceAll(std::string_view text, std::string_view part, std::string_view replacement) {
    std::string replaced;
    // The view shrinks past each match, so replacements are not searched again: replacing aa by b
    // in aaa gives ba.
    for (size_t at = 0; !part.empty() && (at = text.find(part)) != nowhere; text.remove_prefix(at + part.size())) {
        replaced.append(text.substr(0, at)).append(replacement);
    }
    return replaced.append(text);
}

std::string SetBold(std::string_view text) {
    return text.starts_with("<b>") && text.ends_with("</b>") ? std::string(text) : Bold(text);
}

std::string SetBold(std::string_view text, std::string_view boldPart) {
    const std::string marked = Bold(boldPart);
    return text.find(marked) != nowhere ? std::string(text) : ReplaceAll(text, boldPart, marked);
}

std::string RemoveBold(std::string_view text, std::string_view boldPart) {
    return ReplaceAll(text, Bold(boldPart), boldPart);
}

std::string ToHexRgb(const Stage::Color& color) {
    // Clamping keeps each channel to two digits: 0.2, 1.5 and 0 give 33FF00.
    const auto level = [](float channel) { return Stage::RoundToInt(Stage::Clamp01(channel) * 255); };
    return fmt::format("{:02X}{:02X}{:02X}", level(color.r), level(color.g), level(color.b));
}

std::string SetColor(std::string_view text, const Stage::Color& color) {
    return fmt::format("{}{}>{}{}", colorOpening, ToHexRgb(color), text, colorClosing);
}

std::string SetColor(std::string_view text, std::string_view colorPart, const Stage::Color& color) {
    return ReplaceAll(RemoveColor(text, colorPart, 0), colorPart, SetColor(colorPart, color));
}

std::string RemoveColor(std::string_view text) {
    if (!text.starts_with(colorOpening) || !text.ends_with(colorClosing)) return std::string(text);
    // The closing tag is cut off first, so that its own bracket cannot pass for the end of the
    // opening one.
    const std::string_view unclosed = text.substr(0, text.size() - colorClosing.size());
    const size_t openingEnd = unclosed.find('>');
    return std::string(openingEnd == nowhere ? text : unclosed.substr(openingEnd + 1));
}

std::string RemoveColor(std::string_view text, std::string_view colorPart, size_t startingIndex) {
    std::string remaining(text);
    // The index counts characters and limits just the first removal; after that the search
    // restarts at the beginning, which also catches nested tags.
    size_t from = Stage::Utf8::OffsetOf(text, startingIndex);
    while (!colorPart.empty() && RemoveOneColor(remaining, colorPart, from)) from = 0;
    return remaining;
}

std::string RemoveFirstAndLastLetter(std::string_view text) {
    const size_t length = Stage::Utf8::Length(text);
    // Below two characters the unsigned length - 2 would wrap round.
    return std::string(length < 2 ? "" : Stage::Utf8::Slice(text, 1, length - 2));
}

}  // namespace Wendrake::StringExtentions
