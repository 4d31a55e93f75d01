#include "engine/text/LetterCase.h"

#include <utf8proc.h>

#include "engine/core/Utf8.h"

namespace Stage {
namespace {

constexpr utf8proc_int32_t sharpS = U'ß';

std::string MapCharacters(std::string_view text, utf8proc_int32_t (*map)(utf8proc_int32_t)) {
    std::u32string characters = Utf8::Decode(text);
    for (char32_t& character : characters)
        character = static_cast<char32_t>(map(static_cast<utf8proc_int32_t>(character)));
    return Utf8::Encode(characters);
}

}  // namespace

std::string ToUpper(std::string_view text) {
    // The library departs from Unicode here, for a capital that few fonts have.
    return MapCharacters(text, [](utf8proc_int32_t c) { return c == sharpS ? c : utf8proc_toupper(c); });
}

std::string ToLower(std::string_view text) {
    return MapCharacters(text, utf8proc_tolower);
}

}  // namespace Stage
