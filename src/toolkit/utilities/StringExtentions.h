#pragma once

#include <string>
#include <string_view>

#include "engine/maths/Maths.h"

// Puts markup into interface texts and takes it out again. An empty part occurs nowhere.
namespace Wendrake::StringExtentions {

std::string ReplaceAll(std::string_view text, std::string_view part, std::string_view replacement);

// Both leave a text alone that already has the markup; for a part, one marked occurrence is enough.
std::string SetBold(std::string_view text);
std::string SetBold(std::string_view text, std::string_view boldPart);
std::string RemoveBold(std::string_view text, std::string_view boldPart);

// "RRGGBB", rounded.
std::string ToHexRgb(const Stage::Color& color);

std::string SetColor(std::string_view text, const Stage::Color& color);
// Takes the place of any colour tags round the part.
std::string SetColor(std::string_view text, std::string_view colorPart, const Stage::Color& color);

// Removes the hexadecimal colour tags round the whole text, or round each occurrence of a part.
std::string RemoveColor(std::string_view text);
std::string RemoveColor(std::string_view text, std::string_view colorPart, size_t startingIndex);

std::string RemoveFirstAndLastLetter(std::string_view text);

}  // namespace Wendrake::StringExtentions
