/*
 * Walks UTF-8 text one code point at a time. `Next` does the decoding, and the functions that
 * count, cut or convert text step through it with `Next`, so they agree on where characters start
 * and how damaged bytes count. `Append` is the counterpart that encodes. Finding a character by
 * index scans from the start of the given text.
 */
#include "engine/core/Utf8.h"

#include <utf8proc.h>

namespace Stage::Utf8 {
namespace {

bool IsWhiteSpace(char32_t character) {
    // Unicode files these under control characters, not under the separator categories tested
    // below.
    constexpr std::u32string_view spacingControls = U"\t\n\v\f\r\x85";
    const utf8proc_category_t category = utf8proc_category(static_cast<utf8proc_int32_t>(character));
    return category == UTF8PROC_CATEGORY_ZS || category == UTF8PROC_CATEGORY_ZL || category == UTF8PROC_CATEGORY_ZP ||
           spacingControls.find(character) != std::u32string_view::npos;
}

}  // namespace

char32_t Next(std::string_view text, std::size_t& offset) {
    const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(text.data()) + offset;
    if (*bytes < 0x80) {
        ++offset;
        return *bytes;
    }
    utf8proc_int32_t character = 0;
    const auto used = utf8proc_iterate(bytes, static_cast<utf8proc_ssize_t>(text.size() - offset), &character);
    // A failed decode gives no positive length; moving on by one byte keeps the callers' loops
    // finite and tries the next byte as a new start.
    offset += used > 0 ? used : 1;
    return used > 0 ? character : replacement;
}

void Append(std::string& text, char32_t character) {
    const auto code = static_cast<utf8proc_int32_t>(character);
    utf8proc_uint8_t bytes[4];
    // Surrogates and values above 0x10FFFF have no UTF-8 form.
    const auto size = utf8proc_encode_char(utf8proc_codepoint_valid(code) ? code : replacement, bytes);
    text.append(reinterpret_cast<const char*>(bytes), size);
}

std::u32string Decode(std::string_view text) {
    std::u32string characters;
    characters.reserve(text.size());
    for (std::size_t offset = 0; offset < text.size();) characters += Next(text, offset);
    return characters;
}

std::string Encode(std::u32string_view characters) {
    std::string text;
    text.reserve(characters.size());
    for (const char32_t character : characters) Append(text, character);
    return text;
}

std::size_t Length(std::string_view text) {
    std::size_t length = 0;
    for (std::size_t offset = 0; offset < text.size(); ++length) Next(text, offset);
    return length;
}

std::size_t OffsetOf(std::string_view text, std::size_t index) {
    std::size_t offset = 0;
    for (; index > 0 && offset < text.size(); --index) Next(text, offset);
    return offset;
}

std::string_view Slice(std::string_view text, std::size_t first, std::size_t count) {
    text.remove_prefix(OffsetOf(text, first));
    // The second offset is measured in the shortened text: for "aéb", 1, 1 one byte is dropped and
    // the two bytes of "é" are kept.
    return text.substr(0, OffsetOf(text, count));
}

std::string_view Trim(std::string_view text) {
    std::size_t start = 0;
    std::size_t end = 0;
    for (std::size_t offset = 0; offset < text.size();) {
        const std::size_t here = offset;
        if (IsWhiteSpace(Next(text, offset))) continue;
        // `end` is zero only until the first visible character has passed. For " a b " `start`
        // becomes 1 and `end` goes from 2 to 4, which keeps the inner space.
        if (end == 0) start = here;
        end = offset;
    }
    return text.substr(start, end - start);
}

}  // namespace Stage::Utf8
