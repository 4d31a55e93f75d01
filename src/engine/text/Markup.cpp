/*
 * Turns UTF-8 text into letters, each with a style, a tint and the index of the character it came
 * from. FindPairedTags collects the tags that have a partner, and Resolve then copies the
 * stretches between them while OpenTags tracks what applies. Plain text takes the same path with
 * no tags. The per-letter arrays keep equal lengths throughout.
 */
#include "engine/text/Markup.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "engine/core/Utf8.h"

namespace Stage {
namespace {

// The values index `tagNames` and the arrays of stacks, so the order here and there must agree.
enum TagKind : size_t { Bold, Italic, Size, Tint, TagKindCount };

constexpr std::array<std::string_view, TagKindCount> tagNames = {"b", "i", "size", "color"};
// Counts the closing bracket, so at most 31 characters stand between the brackets. It also bounds
// the search after a stray '<'.
constexpr size_t longestTag = 32;
constexpr float largestSize = 1000;

constexpr std::pair<std::string_view, std::string_view> namedColors[] = {
    {"aqua", "#00ffff"},   {"black", "#000000"},    {"blue", "#0000ff"},    {"brown", "#a52a2a"},
    {"cyan", "#00ffff"},   {"darkblue", "#00008b"}, {"fuchsia", "#ff00ff"}, {"gray", "#808080"},
    {"green", "#008000"},  {"grey", "#808080"},     {"lime", "#00ff00"},    {"lightblue", "#add8e6"},
    {"maroon", "#800000"}, {"magenta", "#ff00ff"},  {"navy", "#000080"},    {"olive", "#808000"},
    {"orange", "#ffa500"}, {"purple", "#800080"},   {"red", "#ff0000"},     {"silver", "#c0c0c0"},
    {"teal", "#008080"},   {"white", "#ffffff"},    {"yellow", "#ffff00"},
};

struct Tag {
    size_t begin = 0;
    size_t end = 0;
    TagKind kind = Bold;
    bool closes = false;
    bool hasPartner = false;
    float size = 0;
    Color color;
};

std::optional<Color> ReadColor(std::string_view value) {
    for (const auto& [name, digits] : namedColors) {
        if (name == value) return Color::FromHex(digits);
    }
    return Color::FromHex(value);
}

std::optional<float> ReadSize(std::string_view value) {
    float size = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), size);
    // The number must fill the whole value: "12px" is refused, as are an empty value, 0, negatives
    // and NaN, which fails every comparison. 5000 is accepted and becomes 1000.
    if (error != std::errc() || end != value.data() + value.size() || !(size > 0)) return std::nullopt;
    return std::min(size, largestSize);
}

std::string_view Unquoted(std::string_view value) {
    // The length test keeps a lone quotation mark from serving as both ends.
    const bool quoted = value.size() >= 2 && value.front() == '"' && value.back() == '"';
    return quoted ? value.substr(1, value.size() - 2) : value;
}

// `body` is what stands between the angle brackets, in lower case.
std::optional<Tag> ReadTagBody(std::string_view body) {
    Tag tag;
    tag.closes = body.starts_with('/');
    if (tag.closes) body.remove_prefix(1);

    const size_t equals = body.find('=');
    const auto name = std::ranges::find(tagNames, body.substr(0, equals));
    if (name == tagNames.end()) return std::nullopt;
    tag.kind = static_cast<TagKind>(name - tagNames.begin());

    const bool needsValue = !tag.closes && (tag.kind == Size || tag.kind == Tint);
    // A value must be there exactly when it is needed, so <size>, <b=1> and </size=3> are all
    // refused.
    if (needsValue != (equals != std::string_view::npos)) return std::nullopt;
    if (!needsValue) return tag;

    const std::string_view value = Unquoted(body.substr(equals + 1));
    if (tag.kind == Size) {
        const auto size = ReadSize(value);
        if (!size) return std::nullopt;
        tag.size = *size;
    } else {
        const auto color = ReadColor(value);
        if (!color) return std::nullopt;
        tag.color = *color;
    }
    return tag;
}

// Reads up to the first '>' and gives up at a character beyond ASCII, so the narrowing cast loses
// nothing. For "<b>" at 5 the length is 1 and the end 5 + 1 + 2 = 8, one past the bracket.
std::optional<Tag> ReadTag(std::u32string_view text, size_t begin) {
    std::array<char, longestTag> body;
    const std::u32string_view rest = text.substr(begin + 1, body.size());
    for (size_t length = 0; length < rest.size() && rest[length] <= U'~'; ++length) {
        const char next = static_cast<char>(rest[length]);
        if (next != '>') {
            body[length] = next >= 'A' && next <= 'Z' ? static_cast<char>(next - 'A' + 'a') : next;
            continue;
        }
        auto tag = ReadTagBody({body.data(), length});
        if (tag) {
            tag->begin = begin;
            tag->end = begin + length + 2;
        }
        return tag;
    }
    return std::nullopt;
}

// Each kind pairs up by itself, so spans of different kinds may overlap.
std::vector<Tag> FindPairedTags(std::u32string_view text) {
    std::vector<Tag> tags;
    // Holds indices into `tags`, since pointers would dangle when the vector grows.
    std::array<std::vector<size_t>, TagKindCount> open;
    // The search resumes one character on, even after a failure, so that in "<<b>" the second
    // bracket is still found.
    for (size_t at = text.find(U'<'); at != text.npos; at = text.find(U'<', at + 1)) {
        auto tag = ReadTag(text, at);
        if (!tag) continue;
        auto& waiting = open[tag->kind];
        if (!tag->closes) {
            waiting.push_back(tags.size());
        } else if (!waiting.empty()) {
            // A closing tag takes the latest one open. In "<b>x<b>y</b>" the second <b> is paired
            // and the first stays as text.
            tag->hasPartner = tags[waiting.back()].hasPartner = true;
            waiting.pop_back();
        }
        tags.push_back(*tag);
    }
    std::erase_if(tags, [](const Tag& tag) { return !tag.hasPartner; });
    return tags;
}

// The tags that are open at some place in a text.
class OpenTags {
public:
    explicit OpenTags(const LetterStyle& base) : m_base(base) {}

    void Pass(Tag tag) {
        auto& open = m_open[tag.kind];
        // Popping needs an open tag of this kind; FindPairedTags ensures it by keeping only pairs,
        // in text order.
        if (tag.closes) return open.pop_back();
        // The product is stored on opening, so the top of the stack is enough: 0.5 inside 0.5
        // gives 0.25, and closing restores the outer 0.5.
        if (!open.empty()) tag.color.a *= open.back().color.a;
        open.push_back(tag);
    }

    LetterStyle Style() const {
        return {.bold = m_base.bold || !m_open[Bold].empty(),
                .italic = m_base.italic || !m_open[Italic].empty(),
                .size = m_open[Size].empty() ? m_base.size : m_open[Size].back().size};
    }

    LetterTint CurrentTint() const {
        return m_open[Tint].empty() ? LetterTint{} : LetterTint{m_open[Tint].back().color};
    }

private:
    LetterStyle m_base;
    std::array<std::vector<Tag>, TagKindCount> m_open;
};

StyledText Resolve(std::u32string_view characters, const std::vector<Tag>& tags, const LetterStyle& base) {
    StyledText styled;
    styled.characterCount = characters.size();
    styled.letters.reserve(characters.size());
    styled.styles.reserve(characters.size());
    styled.tints.reserve(characters.size());
    styled.characterOfLetter.reserve(characters.size());

    OpenTags open(base);
    size_t next = 0;
    // Resizing fills only the new entries, so earlier letters keep their looks. It must run before
    // the tag is passed, while the old state still holds.
    const auto takeLettersUpTo = [&](size_t end) {
        styled.letters += characters.substr(next, end - next);
        styled.styles.resize(styled.letters.size(), open.Style());
        styled.tints.resize(styled.letters.size(), open.CurrentTint());
        for (; next < end; ++next) styled.characterOfLetter.push_back(static_cast<std::uint32_t>(next));
    };
    for (const Tag& tag : tags) {
        takeLettersUpTo(tag.begin);
        open.Pass(tag);
        // Skips the tag's own characters. "a<b>c</b>" gives the letters "ac" from characters 0 and
        // 4, out of 9.
        next = tag.end;
    }
    takeLettersUpTo(characters.size());
    return styled;
}

}  // namespace

StyledText ParseMarkup(std::string_view text, const LetterStyle& base) {
    const std::u32string characters = Utf8::Decode(text);
    return Resolve(characters, FindPairedTags(characters), base);
}

StyledText PlainText(std::string_view text, const LetterStyle& style) {
    return Resolve(Utf8::Decode(text), {}, style);
}

}  // namespace Stage
