#pragma once

#include <map>
#include <string>
#include <vector>

namespace Stage {
class Node;
}

namespace Testing {

// The sample's texts with their languages side by side, read from the content's sources. It lets a test name a text by
// some of its English words, whichever language the game is in.
class Phrasebook {
public:
    Phrasebook();

    // Whether a shown text has these words, in any case of its letters, or is the counterpart of one that has. Words
    // that no English text has, such as a number, are looked for as they stand.
    bool Says(std::string_view shown, std::string_view words, const std::string& language);

private:
    using Translations = std::map<std::string, std::string>;  // of one page of a text, by language

    void Collect(const Stage::Node& node);
    void Add(const Stage::Node& entry);
    const std::vector<std::string>& Counterparts(const std::string& words, const std::string& language);

    Translations m_languageCodes;
    std::vector<Translations> m_pages;
    std::map<std::pair<std::string, std::string>, std::vector<std::string>> m_counterparts;
};

}  // namespace Testing
