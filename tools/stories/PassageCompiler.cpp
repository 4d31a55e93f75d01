/*
 * Builds a plain chain from a passage: a start node, a line for each entry and a closing line
 * without text, each leading only to the one after it. The texts come from ScriptTerms, which
 * settles the language.
 */
#include "tools/stories/PassageCompiler.h"

#include <fmt/format.h>

#include "narrative/model/Punchline.h"
#include "narrative/rules/Tags.h"

namespace Wendrake::Tools {
namespace {

using namespace RezazidEruraz::Engine;

constexpr const char* usualSpeaker = "Narrator";
constexpr float usualHold = 2;  // seconds

LinePtr Line(const Stage::Node& entry, ScriptTerms& terms) {
    std::vector<std::string_view> keys = terms.TextKeys();
    keys.insert(keys.end(), {"say", "hold"});
    AllowKeys(entry, keys);

    ScriptTerms::Text text = terms.TextOf(entry);
    const Stage::Node* hold = entry.Find("hold");
    // The hold is written into the text itself as a wait at its end: 3 for `hold: 3`, or 2 without
    // one. A dynamic text is left as it is.
    if (!text.isDynamic) text.text += fmt::format("<?Wait={}>", hold ? hold->Float() : usualHold);

    const auto line = std::make_shared<CustomPunchline>();
    line->SetText(std::move(text.text), text.isDynamic);
    line->speaker = entry.Find("say") ? entry.At("say").Text() : usualSpeaker;
    return line;
}

}  // namespace

FictionObjects CompilePassage(const Stage::Node& passage, ScriptTerms& terms) {
    FictionObjects objects{std::make_shared<Node>()};
    objects.front()->SetHashedTags({{Tags::StartHash()}});
    const auto append = [&](FictionObjectPtr object) {
        // The present size is the index that the new object is about to get, so the link must be
        // made before the push. With only the start in the list, its child becomes 1.
        objects.back()->SetChildren({static_cast<int>(objects.size())});
        objects.push_back(std::move(object));
    };
    for (const Stage::Node& entry : passage.OneOrMore()) append(Line(entry, terms));
    // A story ends as its last line starts, so the last is one that nobody speaks.
    append(std::make_shared<CustomPunchline>());
    return objects;
}

}  // namespace Wendrake::Tools
