/*
 * Resolves the small terms of a story's source against the story and the glossary, and fails at a
 * source node when a term is bad. Texts and conditions are split into words, and the counters they
 * name are hashed and noted as used on the way, while declared counters go into a second set.
 * ImplicitCounters subtracts one set from the other, so its answer is complete only after the
 * whole story has been read.
 */
#include "tools/stories/ScriptTerms.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <ranges>

#include "engine/core/NameHash.h"
#include "engine/formats/Regex.h"
#include "narrative/rules/MatchResolvers.h"

namespace Wendrake::Tools {
namespace {

namespace Engine = RezazidEruraz::Engine;

constexpr std::string_view everyLanguage = "text";

// Two-character operators become a single symbol, since a counter condition holds just one
// char16_t. A new operator needs a row in oppositeComparisons too, or Opposites throws on it.
const std::map<std::string_view, char16_t> comparisons{
    {"<", u'<'}, {"<=", u'≤'}, {"=", u'='}, {">=", u'≥'}, {">", u'>'}};

// Each character of a value is an alternative of its own: "not equal" has no symbol, so it is
// written as less or greater.
const std::map<char16_t, std::u16string_view> oppositeComparisons{
    {u'<', u"≥"}, {u'≤', u">"}, {u'=', u"<>"}, {u'≥', u"<"}, {u'>', u"≤"}};

// Searches the entries in order and keeps the keys it passes, so that the failure can list them. A
// null table counts as empty, so every name fails. FailUnknown must not return, as there is no
// entry to give back.
const Stage::Node& Lookup(const Stage::Node* table, std::string_view what, const Stage::Node& where,
                          std::string_view name) {
    std::vector<std::string_view> known;
    for (const Stage::Node& entry : table ? table->Entries() : std::span<const Stage::Node>()) {
        if (entry.Key() == name) return entry;
        known.push_back(entry.Key());
    }
    where.FailUnknown(what, name, known);
}

}  // namespace

// "Not all of these" means that at least one is broken, so each alternative breaks just one
// condition. {Lit, Coins = 3} gives three: {not Lit}, {Coins < 3} and {Coins > 3}. Empty
// conditions always hold, and so give no alternative.
std::vector<Conditions> Conditions::Opposites() const {
    std::vector<Conditions> opposites;
    for (const Tag& tag : tags) opposites.push_back({.tags = {{tag.hash, !tag.inverse}}});
    for (const Engine::Counter& counter : counters) {
        for (const char16_t symbol : oppositeComparisons.at(counter.symbol)) {
            opposites.push_back({.counters = {{counter.hash, symbol, counter.value}}});
        }
    }
    return opposites;
}

// The story and the glossary are held by reference and must outlive this object. The language is
// an index into the glossary's languageCodes.
ScriptTerms::ScriptTerms(const Stage::Node& story, const Glossary& glossary, int language, int playerCount)
    : m_story(story), m_glossary(glossary), m_language(language), m_playerCount(playerCount) {}

// Lists the codes of all languages, not just the current one, so that a check of keys accepts an
// entry with several translations. The views point into the glossary.
std::vector<std::string_view> ScriptTerms::TextKeys() const {
    std::vector<std::string_view> keys(m_glossary.languageCodes.begin(), m_glossary.languageCodes.end());
    keys.push_back(everyLanguage);
    return keys;
}

ScriptTerms::Text ScriptTerms::TextOf(const Stage::Node& entry) {
    static const Stage::Regex placeholder(R"(\{[^}]*\})");
    const std::string& code = m_glossary.languageCodes[m_language];
    // The shared text is used only when the language's own key is absent. A key that is present
    // but null does not fall back, and fails below.
    const Stage::Node* source = entry.Find(code) ? entry.Find(code) : entry.Find(everyLanguage);
    if (!source || source->IsNull()) entry.Fail("the text in '{}' is missing", code);

    const std::string& text = source->Text();
    if (!placeholder.IsMatch(text)) return {text};
    // Placeholders turn into <tags> themselves, so a dynamic text may hold no other '<'. Texts
    // without placeholders return earlier and may keep their markup.
    if (text.find('<') != std::string::npos) source->Fail("a text with a counter or a coded word can hold no <markup>");
    return {placeholder.Replace(text, [&](std::string_view match) { return DynamicTag(*source, match); }), true};
}

// The last part keeps the closing bracket off the key.
std::string ScriptTerms::DynamicTag(const Stage::Node& where, std::string_view placeholder) {
    // Drops the braces: "{count Coins}" gives "count" and "Coins". The tag lambda reads words[1],
    // so it may be called only once the number of words is known to be two.
    const std::vector<std::string_view> words = SplitWords(placeholder.substr(1, placeholder.size() - 2));
    const auto tag = [&](std::string_view keyword) {
        return fmt::format("<{} {} {} >", keyword, Stage::NameHash(keyword), words[1]);
    };
    if (words.size() == 2 && words[0] == "count") {
        UseCounter(words[1]);
        return tag(Engine::MatchResolvers::CounterResolver::keyword);
    }
    if (words.size() == 2 && words[0] == "word") {
        // Called only for its failure on an unknown key; the tag carries the key, not the word.
        Word(where, words[1]);
        return tag(Engine::MatchResolvers::CodedWordResolver::keyword);
    }
    where.Fail("expected {{count Name}} or {{word key}}, found {}", placeholder);
}

Conditions ScriptTerms::ConditionsOf(const Stage::Node& entry) {
    Conditions conditions;
    for (const Stage::Node& condition : ListOf(entry, "if")) AddCondition(condition, conditions);
    return conditions;
}

void ScriptTerms::AddCondition(const Stage::Node& condition, Conditions& conditions) {
    const std::vector<std::string_view> words = SplitWords(condition.Text());
    const bool isInverse = words.size() == 2 && words[0] == "not";
    // The search for operator characters keeps "Coins>=3", which is one word without its spaces,
    // from passing as a tag. It ends in the failure below instead.
    if ((words.size() == 1 || isInverse) && words.back().find_first_of("<=>") == std::string_view::npos) {
        if (words.back() == "Start") condition.Fail("the tag 'Start' marks where a story begins, and cannot be tested");
        conditions.tags.push_back({Stage::NameHash(words.back()), isInverse});
    } else if (words.size() == 3 && comparisons.contains(words[1]) && ParseInt(words[2])) {
        conditions.counters.push_back({UseCounter(words[0]), comparisons.at(words[1]), *ParseInt(words[2])});
    } else {
        condition.FailExpected("a condition such as 'Lit', 'not Lit' or 'Coins >= 3'");
    }
}

Engine::PlayersMask ScriptTerms::PlayersOf(const Stage::Node& entry) const {
    if (!entry.Find("players")) return {};
    int bits = 0;
    // Player 1 is bit 0, so players 1 and 3 give 1 | 4 = 5. The lower limit of 1 also keeps the
    // shift from being negative.
    for (const Stage::Node& player : ListOf(entry, "players")) bits |= 1 << (IntWithin(player, 1, m_playerCount) - 1);
    return Engine::PlayersMask(bits);
}

const Stage::Node& ScriptTerms::Word(const Stage::Node& where, std::string_view key) const {
    return Lookup(&m_glossary.words, "coded word", where, key);
}

const Stage::Node& ScriptTerms::Disruption(const Stage::Node& where) const {
    return Lookup(m_story.Find("disruptions"), "disruption", where, where.Text());
}

const std::string& ScriptTerms::StoryName(const Stage::Node& where) const {
    const std::vector<std::string_view> known(m_glossary.stories.begin(), m_glossary.stories.end());
    if (std::ranges::find(known, where.Text()) == known.end()) where.FailUnknown("story", where.Text(), known);
    return where.Text();
}

int ScriptTerms::UseCounter(std::string_view name) {
    // Inserting a hash that is already there changes nothing and still yields its place, so a
    // counter may be used any number of times.
    return *m_usedCounters.insert(Stage::NameHash(name)).first;
}

int ScriptTerms::DeclareCounter(std::string_view name) {
    return *m_declaredCounters.insert(Stage::NameHash(name)).first;
}

std::vector<int> ScriptTerms::ImplicitCounters() const {
    std::vector<int> counters;
    // set_difference needs sorted ranges, which std::set provides. The result is in order of hash,
    // not of first use.
    std::ranges::set_difference(m_usedCounters, m_declaredCounters, std::back_inserter(counters));
    return counters;
}

// The words are views into the text, which must outlive them. Runs of spaces leave empty pieces,
// which are skipped; only the space separates words.
std::vector<std::string_view> SplitWords(std::string_view text) {
    std::vector<std::string_view> words;
    for (const auto word : std::views::split(text, ' ')) {
        if (!word.empty()) words.emplace_back(word.begin(), word.end());
    }
    return words;
}

std::optional<int> ParseInt(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    // from_chars stops at the first character that does not fit, so the end is compared as well:
    // "-3" is read, "3x" is refused. A number too large for int gives an error code.
    return error == std::errc() && end == text.end() ? std::optional(value) : std::nullopt;
}

void AllowKeys(const Stage::Node& map, const std::vector<std::string_view>& allowed) {
    for (const Stage::Node& entry : map.Entries()) {
        if (std::ranges::find(allowed, entry.Key()) == allowed.end()) entry.FailUnknown("key", entry.Key(), allowed);
    }
}

bool FlagOf(const Stage::Node& map, std::string_view key) {
    const Stage::Node* flag = map.Find(key);
    return flag && flag->Bool();
}

std::span<const Stage::Node> ListOf(const Stage::Node& map, std::string_view key) {
    const Stage::Node* list = map.Find(key);
    return list ? list->OneOrMore() : std::span<const Stage::Node>();
}

int IntWithin(const Stage::Node& node, int min, int max) {
    const int value = node.Int();
    if (value < min || value > max) node.FailExpected(fmt::format("a number from {} to {}", min, max));
    return value;
}

}  // namespace Wendrake::Tools
