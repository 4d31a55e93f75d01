#pragma once

#include <string_view>

namespace Wendrake::Tools {

class CookJob;

constexpr std::string_view lineTableSuffix = ".lines.yaml";
constexpr std::string_view languageTextsSuffix = ".texts.yaml";

// "Text/<name>.lines.yaml", with all languages side by side, becomes one table for each language.
void CookLineTable(CookJob& job);

// All ".texts.yaml" sources together become one resource for each language.
void CookLanguageTexts(CookJob& job);

}  // namespace Wendrake::Tools
