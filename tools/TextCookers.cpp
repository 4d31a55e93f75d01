/*
 * Splits texts that are written side by side into separate files, one for each language. Both
 * cookers first gather the entries by number, to refuse two that share a key, and then go through
 * the languages and ask TextOf for each text. The languages come from the narrative settings,
 * which are read through ReadOther and so become an input of every job that uses them.
 */
#include "tools/TextCookers.h"

#include <map>

#include "engine/assets/Node.h"
#include "engine/core/NameHash.h"
#include "engine/formats/Json.h"
#include "engine/formats/Xml.h"
#include "tools/CookJob.h"
#include "tools/stories/StoryCookers.h"
#include "world/text/Language.h"
#include "world/text/TextManager.h"

namespace Wendrake::Tools {
namespace {

using Stage::Node;

Node ParseOther(CookJob& job, std::string_view name) {
    return Node::Parse(job.ReadOther(std::string(name)), name);
}

// A map from each language's code to its name, in the order of their indices.
Node ReadLanguages(CookJob& job) {
    return ParseOther(job, narrativeSettingsSource).At("languages");
}

// An entry is one text for all languages, or a map with a text under each language's code.
const std::string& TextOf(const Node& entry, const Node& language, const Node& languages) {
    if (entry.IsScalar() && !entry.IsNull()) return entry.Text();
    // Every code is tested, not just the wanted one, so a misspelt code fails with the first
    // language. In {en: Yes, sir} the comma ends the text and 'sir' becomes a key of its own,
    // which is why the message speaks of quotes.
    for (const Node& text : entry.Entries()) {
        if (!languages.Find(text.Key())) text.Fail("'{}' is no language's code; quote a text with a comma", text.Key());
    }
    const Node* text = entry.Find(language.Key());
    if (!text || text->IsNull()) entry.Fail("the text in '{}' is missing", language.Key());
    return text->Text();
}

using EntriesByKey = std::map<int, Node>;

void AddEntry(EntriesByKey& entries, int key, const Node& entry) {
    // try_emplace leaves the first entry in place, so the error is raised at the second and can
    // still tell where the first one is.
    const auto [taken, isNew] = entries.try_emplace(key, entry);
    if (!isNew) entry.Fail("'{}' has the same key as the entry at {}", entry.Key(), taken->second.Where());
}

int NumberOf(const Node& entry) {
    const Node number = Node::Parse(entry.Key(), {});
    if (!number.IsInt()) entry.Fail("expected a whole number as the key, found '{}'", entry.Key());
    return number.Int();
}

}  // namespace

void CookLineTable(CookJob& job) {
    const Node source = Node::Parse(job.ReadSource(), job.Name());
    EntriesByKey entriesByHash;
    // The map serves only as a check. Lines are stored under the hash of their key, so two keys
    // with the same hash could not be told apart, even when spelt differently. The tables below
    // keep the source's order.
    for (const Node& entry : source.Entries()) AddEntry(entriesByHash, Stage::NameHash(entry.Key()), entry);

    // 'Text/shop.lines.yaml' has the stem 'Text/shop' and so the name 'shop'.
    const std::string name = std::filesystem::path(job.Stem()).filename().string();
    const Node languages = ReadLanguages(job);
    int index = 0;
    for (const Node& language : languages.Entries()) {
        TextManager::LineCollection table;
        for (const Node& entry : source.Entries()) {
            table.lines.push_back({Stage::NameHash(entry.Key()), TextOf(entry, language, languages)});
        }
        // The index is the language's place in the settings, so changing the order there changes
        // which file holds which language.
        job.Write(TextManager::PathOf(name, index++).append(TextManager::fileSuffix),
                  Stage::Json::From(table).ToString());
    }
}

void CookLanguageTexts(CookJob& job) {
    const std::vector<std::string> sources = job.ListSources(languageTextsSuffix);
    // Without this, several jobs would write the same files at once. The list is sorted, so all
    // jobs agree on the first, and it holds at least this job's own source.
    if (job.Name() != sources.front()) return;  // the first source's job does the work of all

    EntriesByKey entries;
    for (const std::string& name : sources) {
        const Node source = ParseOther(job, name);
        for (const Node& entry : source.Entries()) AddEntry(entries, NumberOf(entry), entry);
    }

    const Node languages = ReadLanguages(job);
    for (const Node& language : languages.Entries()) {
        Stage::XmlElement root;
        root.name = "Text";
        // The map goes through its keys as numbers, so 9 comes before 10 whichever source each
        // entry came from.
        for (const auto& [key, entry] : entries) {
            Stage::XmlElement& element = root.Add("entry");
            element.Add("index", std::to_string(key));
            element.Add("value", TextOf(entry, language, languages));
        }
        // The file takes the language's name, not its code.
        job.Write(fmt::format("{}{}.xml", Language::resourceFolder, language.Text()), root.ToDocument());
    }
}

}  // namespace Wendrake::Tools
