/*
 * Walks a text once from front to back and cuts it into tags and the text between them. The
 * visible length and the clear copy are both built from those pieces, so they agree on what a tag
 * is.
 */
#include "narrative/presentation/Markup.h"

#include <fmt/format.h>

#include "engine/core/Utf8.h"

namespace RezazidEruraz::Engine::Markup {

std::vector<Piece> Split(std::string_view text) {
    std::vector<Piece> pieces;
    while (!text.empty()) {
        const bool isTag = text.starts_with('<');
        std::size_t length = text.find(isTag ? '>' : '<');
        // Takes in the closing bracket. An unclosed tag keeps npos, because adding one would wrap
        // to zero and the loop would never end.
        if (isTag && length != text.npos) ++length;
        pieces.push_back({text.substr(0, length), isTag});
        text.remove_prefix(pieces.back().text.size());
    }
    return pieces;
}

int VisibleLength(std::string_view text) {
    std::size_t length = 0;
    for (const Piece& piece : Split(text)) {
        if (!piece.isTag) length += Stage::Utf8::Length(piece.text);
    }
    return static_cast<int>(length);
}

std::string Hidden(std::string_view text) {
    std::string hidden;
    for (const Piece& piece : Split(text)) {
        hidden += piece.isTag ? std::string(piece.text) : fmt::format("<color=#00000000>{}</color>", piece.text);
    }
    return hidden;
}

}  // namespace RezazidEruraz::Engine::Markup
