#pragma once

#include <string>
#include <string_view>
#include <vector>

// Markup in a spoken line: whatever stands from a '<' up to and including the next '>', or up to the end.
namespace RezazidEruraz::Engine::Markup {

// One tag, or the text between two.
struct Piece {
    std::string_view text;
    bool isTag = false;
};

// The pieces are never empty, and together they are the whole text.
std::vector<Piece> Split(std::string_view text);

// The number of characters outside markup.
int VisibleLength(std::string_view text);

// The same text in the same place, but clear. Its tags stay outside the clear spans, so they still pair up.
std::string Hidden(std::string_view text);

}  // namespace RezazidEruraz::Engine::Markup
