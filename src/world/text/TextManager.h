#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"

// The loaded line tables: short texts in the current language, found by the `NameHash` of their ids.
namespace Wendrake::TextManager {

// One table in one language, as its file stores it.
struct LineCollection {
    struct Line {
        static constexpr std::string_view storedName = "TextManager+LineCollection+Line";
        static void Members(auto& self, auto visit) {
            visit("m_hash", self.hash);
            visit("m_text", self.text);
        }

        int hash = 0;
        std::string text;
    };

    static constexpr std::string_view storedName = "TextManager+LineCollection";
    static void Members(auto& self, auto visit) { visit("lines", self.lines); }

    std::vector<Line> lines;
};

constexpr std::string_view fileSuffix = ".json";
// "Text/Actions/Actions_2"
std::string PathOf(std::string_view name, int languageIndex);

// A table whose file is missing or damaged stays as it was.
void LoadFile(const std::string& name, bool overrideFile = false);
void UnLoadFile(std::string_view name);
void Clear();

// Reloads the loaded tables, then raises `OnChangeLanguage`.
void SetLanguage(int index);
Stage::Event<>& OnChangeLanguage();

// From the earliest loaded table that has it; empty when none does.
std::string GetLine(int hash);
// Nothing when the table is not loaded.
std::optional<std::vector<std::string>> GetLines(std::string_view file);

}  // namespace Wendrake::TextManager
