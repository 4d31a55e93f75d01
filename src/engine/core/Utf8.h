#pragma once

#include <string>
#include <string_view>

// Strings are UTF-8 and a character is a code point. Each byte that is not valid UTF-8 counts as one `replacement`.
namespace Stage::Utf8 {

constexpr char32_t replacement = 0xfffd;

// The character at `offset`, which must lie inside the text and is moved past it.
char32_t Next(std::string_view text, std::size_t& offset);
void Append(std::string& text, char32_t character);

std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);

std::size_t Length(std::string_view text);
// The byte at which a character starts; the text's size for an index past the end.
std::size_t OffsetOf(std::string_view text, std::size_t index);
// Counts in characters, and stops at the text's end.
std::string_view Slice(std::string_view text, std::size_t first, std::size_t count = std::string_view::npos);

// Without the white space, of any script, at its two ends.
std::string_view Trim(std::string_view text);

}  // namespace Stage::Utf8
