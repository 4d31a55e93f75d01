/*
 * Gathers the sample's texts page by page, with the languages of a page side by side, and uses
 * them to recognise a shown text by English words. The constructor reads the language codes before
 * anything else, as Collect and Add look entries up by them. Says turns both the shown text and
 * the wanted words to upper case, and has Counterparts find the phrases to look for, which are
 * kept for the next time.
 */
#include "Phrasebook.h"

#include "SampleSources.h"
#include "engine/formats/Regex.h"
#include "engine/text/LetterCase.h"
#include "tools/stories/StoryCookers.h"

namespace Testing {
namespace {

using namespace Stage;

constexpr const char* english = "English";

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    for (std::size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + separator.size())) {
        pieces.emplace_back(text.substr(0, end));
    }
    pieces.emplace_back(text);
    return pieces;
}

// In upper case and without markup, with a line break for whatever the game fills in.
std::string Plain(std::string_view text) {
    static const Regex special(R"(<[^>]*>|\{[^}]*\})");
    return ToUpper(special.Replace(text, [](std::string_view match) { return match.front() == '{' ? "\n" : ""; }));
}

std::vector<std::string> PagesOf(const Node& texts) {
    std::vector<std::string> pages;
    for (const Node& text : texts.OneOrMore()) {
        for (const std::string& page : Split(text.Text(), "</cut>")) pages.push_back(Plain(page));
    }
    return pages;
}

}  // namespace

Phrasebook::Phrasebook() {
    const Node settings = ReadSampleSource(Wendrake::Tools::narrativeSettingsSource);
    // The settings map a code to a name; this turns it round, so that a name leads to the code
    // used as a key in the texts.
    for (const Node& language : settings.At("languages").Entries()) m_languageCodes[language.Text()] = language.Key();

    Collect(ReadSampleSource(Wendrake::Tools::codedWordsSource));
    for (const auto& file : std::filesystem::recursive_directory_iterator(SampleSources())) {
        const std::string name = file.path().lexically_relative(SampleSources());
        for (const std::string_view suffix : {".story.yaml", ".lines.yaml", ".texts.yaml"}) {
            if (name.ends_with(suffix)) Collect(ReadSampleSource(name));
        }
    }
}

bool Phrasebook::Says(std::string_view shown, std::string_view words, const std::string& language) {
    const std::string text = Plain(shown);
    return std::ranges::any_of(Counterparts(ToUpper(words), language),
                               [&](const std::string& phrase) { return text.find(phrase) != text.npos; });
}

void Phrasebook::Collect(const Node& node) {
    if (node.IsScalar()) return;
    // A map with a key for English is taken as a text with its translations. The search still goes
    // on into its children.
    if (node.IsMap() && node.Find(m_languageCodes.at(english))) Add(node);
    for (const Node& child : node.IsMap() ? node.Entries() : node.Items()) Collect(child);
}

void Phrasebook::Add(const Node& entry) {
    std::vector<Translations> pages(PagesOf(entry.At(m_languageCodes.at(english))).size());
    for (const auto& [language, code] : m_languageCodes) {
        const std::vector<std::string> translated = PagesOf(entry.At(code));
        for (std::size_t page = 0; page < pages.size(); ++page) {
            // A translation with fewer pages than the English repeats its last: for three English
            // pages and two translated ones, pages 0, 1 and 2 take 0, 1 and 1. Surplus translated
            // pages are left out.
            pages[page][language] = translated.at(std::min(page, translated.size() - 1));
        }
    }
    m_pages.insert(m_pages.end(), pages.begin(), pages.end());
}

const std::vector<std::string>& Phrasebook::Counterparts(const std::string& words, const std::string& language) {
    std::vector<std::string>& phrases = m_counterparts[{words, language}];
    if (!phrases.empty()) return phrases;
    for (const Translations& page : m_pages) {
        if (language == english || page.at(english).find(words) == std::string::npos) continue;
        // What the game fills in is unknown here, so only the longest piece between fillings is
        // looked for: "DAY \n OF THE FAIR" gives " OF THE FAIR".
        phrases.push_back(std::ranges::max(Split(page.at(language), "\n"), {}, &std::string::size));
    }
    // English comes here every time, as do words that no English page has. An entry is thus never
    // left empty, and an empty one above means that it has not been searched yet.
    if (phrases.empty()) phrases.push_back(words);
    return phrases;
}

}  // namespace Testing
