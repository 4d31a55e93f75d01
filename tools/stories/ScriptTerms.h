#pragma once

#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "engine/assets/Node.h"
#include "narrative/model/Conditions.h"
#include "narrative/model/PlayersMask.h"

namespace Wendrake::Tools {

// All of these must hold.
struct Conditions {
    bool IsEmpty() const { return tags.empty() && counters.empty(); }
    // Alternatives of which at least one holds exactly when these do not.
    std::vector<Conditions> Opposites() const;

    std::vector<Tag> tags;
    std::vector<RezazidEruraz::Engine::Counter> counters;
};

// What a story may refer to outside itself.
struct Glossary {
    std::vector<std::string> languageCodes;
    Stage::Node words;
    std::vector<std::string> stories;
};

// Reads the small things that a story's source is written in (texts, conditions, names of counters, words and
// disruptions) for one language, and notes which counters it has met.
class ScriptTerms {
public:
    struct Text {
        std::string text;
        bool isDynamic = false;
    };

    ScriptTerms(const Stage::Node& story, const Glossary& glossary, int language, int playerCount);

    // The keys under which an entry gives its text.
    std::vector<std::string_view> TextKeys() const;
    Text TextOf(const Stage::Node& entry);
    // From its `if`: "Lit", "not Lit" or "Coins >= 3", or a list of such.
    Conditions ConditionsOf(const Stage::Node& entry);
    // From its `players`, who are counted from 1; everyone without.
    RezazidEruraz::Engine::PlayersMask PlayersOf(const Stage::Node& entry) const;

    // These fail, at `where`, for a name that is not defined.
    const Stage::Node& Word(const Stage::Node& where, std::string_view key) const;
    const Stage::Node& Disruption(const Stage::Node& where) const;
    const std::string& StoryName(const Stage::Node& where) const;

    // Both answer the counter's hash.
    int UseCounter(std::string_view name);
    int DeclareCounter(std::string_view name);
    // Those that are used and never declared.
    std::vector<int> ImplicitCounters() const;

private:
    void AddCondition(const Stage::Node& condition, Conditions& conditions);
    std::string DynamicTag(const Stage::Node& where, std::string_view placeholder);

    const Stage::Node& m_story;
    const Glossary& m_glossary;
    int m_language;
    int m_playerCount;
    std::set<int> m_usedCounters;
    std::set<int> m_declaredCounters;
};

std::vector<std::string_view> SplitWords(std::string_view text);
std::optional<int> ParseInt(std::string_view text);

// Fails on the first of the map's keys that is not allowed.
void AllowKeys(const Stage::Node& map, const std::vector<std::string_view>& allowed);
// False when the map lacks the key.
bool FlagOf(const Stage::Node& map, std::string_view key);
// None when the map lacks the key.
std::span<const Stage::Node> ListOf(const Stage::Node& map, std::string_view key);
int IntWithin(const Stage::Node& node, int min, int max);

}  // namespace Wendrake::Tools
