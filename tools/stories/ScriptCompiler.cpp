/*
 * Compiles a script into a flat list of objects that name their children by index. The walk is
 * recursive: Block goes through entries in order, Entry makes an object or a fork of one, and
 * Onwards adds what hangs from it. They return their open ends, the objects from which the next
 * entry must be linked. Jumps are only noted on the way and linked once the labels are all known.
 * Objects are never removed or reordered, so an index stays good once given.
 */
#include "tools/stories/ScriptCompiler.h"

#include <map>

#include "engine/core/NameHash.h"
#include "narrative/files/StoredClasses.h"
#include "narrative/rules/Tags.h"
#include "tools/stories/EffectCompiler.h"

namespace Wendrake::Tools {
namespace {

using namespace RezazidEruraz::Engine;

constexpr std::string_view endLabel = "end";
constexpr std::string_view defaultChooser = "Player";

// The objects that lead on to whatever comes next.
using Ends = std::vector<int>;

template <class T>
void Append(std::vector<T>& list, const std::vector<T>& more) {
    list.insert(list.end(), more.begin(), more.end());
}

// Goes to the end of the list, so the effects that the object already has keep their places before
// it.
void AddEffect(IFictionObject& object, std::shared_ptr<Effects::Effect> effect) {
    EffectList effects = object.Effects();
    effects.push_back(std::move(effect));
    object.SetEffects(std::move(effects));
}

// A condition on a counter that does not exist fails, and so does its opposite. Adding nothing makes it exist, at 0.
void EnsureCounter(IFictionObject& object, int counter) {
    const auto effect = std::make_shared<Effects::UpdateCounter>();
    effect->hash = counter;
    effect->operatorToUse = u'+';
    AddEffect(object, effect);
}

FictionObjectPtr Requiring(FictionObjectPtr object, Conditions conditions) {
    object->SetHashedTags(std::move(conditions.tags));
    object->SetCounters(std::move(conditions.counters));
    return object;
}

class ScriptCompiler {
public:
    ScriptCompiler(std::string_view name, ScriptTerms& terms) : m_name(name), m_terms(terms) {}

    FictionObjects Compile(const Stage::Node& source) {
        // The first object added, so the start is always at index 0.
        const FictionObjectPtr start = Requiring(std::make_shared<Node>(), {.tags = {{Tags::StartHash()}}});
        // The ends that come back are dropped: nothing follows them, so they stay without children
        // and the story ends there.
        Block(source.At("script").Items(), {Add(start, {})});
        if (const Stage::Node* disruptions = source.Find("disruptions")) AddEffect(*start, Disruptions(*disruptions));
        // Has to wait for both the script and the disruptions, since either may hold jumps and
        // labels, and a jump may go to a label further down.
        for (const Jump& jump : m_jumps) Link(jump.from, PlaceOf(*jump.label));
        // Comes last because the terms learn of such counters only as the entries that use them
        // are compiled.
        for (const int counter : m_terms.ImplicitCounters()) EnsureCounter(*start, counter);
        return std::move(m_objects);
    }

private:
    // The label points into the source tree, which must stay in place until the jumps are linked.
    struct Jump {
        Ends from;
        const Stage::Node* label;
    };

    Ends Block(std::span<const Stage::Node> entries, Ends from) {
        for (const Stage::Node& entry : entries) {
            // After a `goto` there are no open ends, so an entry can then be reached only by a
            // jump to its label.
            if (from.empty() && !entry.Find("label")) entry.Fail("nothing leads here: give it a label to go to");
            from = Entry(entry, from);
        }
        return from;
    }

    Ends Entry(const Stage::Node& entry, const Ends& from) {
        CheckKeys(entry, entry.Find("say"), {"label", "else"});
        // Must come before anything is added for the entry. When the entry has conditions the
        // label then falls on the fork, so a jump to it tests them again.
        if (const Stage::Node* label = entry.Find("label")) DefineLabel(*label);
        const FictionObjectPtr object = LineOrStep(entry);
        Conditions conditions = m_terms.ConditionsOf(entry);
        if (FlagOf(entry, "once")) conditions.tags.push_back(MarkWhenPassed(*object));
        if (!conditions.IsEmpty()) return Fork(entry, object, conditions, from);
        if (entry.Find("else")) entry.Fail("'else' needs 'if' or 'once'");
        return Onwards(entry, Add(object, from));
    }

    // A story ends where no child is valid, so going round an entry takes siblings with the opposite conditions.
    Ends Fork(const Stage::Node& entry, FictionObjectPtr object, const Conditions& conditions, const Ends& from) {
        const int fork = Add(std::make_shared<Node>(), from);
        // Put on the fork because it is passed before the conditions of its children are tested.
        for (const Counter& counter : conditions.counters) EnsureCounter(*m_objects[fork], counter.hash);
        Ends ends = Onwards(entry, Add(Requiring(std::move(object), conditions), {fork}));
        Ends otherwise;
        for (const Conditions& opposite : conditions.Opposites()) {
            otherwise.push_back(Add(Requiring(std::make_shared<Node>(), opposite), {fork}));
        }
        // Without an `else` the block has no entries and gives `otherwise` back unchanged, so
        // these nodes lead straight on to the next entry.
        Append(ends, Block(ListOf(entry, "else"), otherwise));
        return ends;
    }

    // The used flag has no opposite to go round by, so `once` in a script is a tag of its own.
    Tag MarkWhenPassed(IFictionObject& object) {
        const auto mark = std::make_shared<Effects::ActivateTags>();
        // The size is the index that the fork is about to get, so no two entries of a script share
        // a tag: with 7 objects so far in "harbour/night" the name is "harbour/night#7". It does
        // not depend on the text, so it is the same in each language.
        mark->hashedTags = {Stage::NameHash(fmt::format("{}#{}", m_name, m_objects.size()))};
        AddEffect(object, mark);
        // Inverse, so the condition holds until the entry has been passed and its effect has set
        // the tag.
        return {.hash = mark->hashedTags.front(), .inverse = true};
    }

    // What follows the entry's own object: its options, its `then`, its `goto`.
    Ends Onwards(const Stage::Node& entry, int place) {
        if (entry.Find("choices") && entry.Find("oneOf")) entry.Fail("give 'choices' or 'oneOf', not both");
        Ends ends;
        for (const Stage::Node& choice : ListOf(entry, "choices")) Append(ends, Choice(choice, place));
        for (const Stage::Node& option : ListOf(entry, "oneOf")) Append(ends, Alternative(option, place));
        // Asks for children rather than for empty ends: when every option leaves by a `goto` there
        // are no ends, yet the object must not lead past its options. Jumps are linked later, so
        // any children found now are options.
        if (m_objects[place]->Children().empty()) ends = {place};
        ends = Block(ListOf(entry, "then"), ends);

        const Stage::Node* label = entry.Find("goto");
        if (!label) return ends;
        // Going to the end needs no link. The ends are dropped, and objects without children are
        // where a story stops.
        if (label->Text() != endLabel) m_jumps.push_back({std::move(ends), label});
        return {};
    }

    // A choice may leave out `say`, as it is checked as a line in any case and Line then gives it
    // the default speaker.
    Ends Choice(const Stage::Node& choice, int from) {
        CheckKeys(choice, true, {"priority", "players", "silent"});
        const LinePtr line = Line(choice);
        line->SetPlayerInput(true);
        line->SetMask(m_terms.PlayersOf(choice));
        line->visible = !FlagOf(choice, "silent");
        return Onwards(choice, Add(AsOption(line, choice), {from}));
    }

    // Each sits behind a system object, because a step that mixes those with lines may announce one that is no line.
    Ends Alternative(const Stage::Node& option, int from) {
        CheckKeys(option, option.Find("say"), {"priority"});
        const int gate = Add(AsOption(std::make_shared<Node>(), option), {from});
        // The priority and conditions sit on the gate, where the selection is made; the line or
        // step behind it is its only child and has none of its own.
        return Onwards(option, Add(LineOrStep(option), {gate}));
    }

    // An option whose conditions fail is simply not on offer, so it needs no sibling with the
    // opposite ones, and the object's own flag will do for `once`.
    FictionObjectPtr AsOption(FictionObjectPtr object, const Stage::Node& option) {
        object->SetOnlyOnce(FlagOf(option, "once"));
        if (const Stage::Node* priority = option.Find("priority")) {
            object->SetPriority(IntWithin(*priority, 0, UINT8_MAX));
        }
        return Requiring(std::move(object), m_terms.ConditionsOf(option));
    }

    std::shared_ptr<Effects::Effect> Disruptions(const Stage::Node& disruptions) {
        const auto effect = std::make_shared<Effects::SetDisruptionPunchlines>();
        for (const Stage::Node& disruption : disruptions.Entries())
            effect->punchlines.push_back(Disruption(disruption));
        return effect;
    }

    // The answer is found by its tag. That is also a condition which never holds, so nothing else can lead to it.
    int Disruption(const Stage::Node& disruption) {
        std::vector<std::string_view> keys = m_terms.TextKeys();
        keys.push_back("then");
        AllowKeys(disruption, keys);
        const std::span<const Stage::Node> entries = ListOf(disruption, "then");
        if (entries.empty()) disruption.Fail("a disruption needs 'then'");
        const Stage::Node& first = entries.front();
        // The tag must sit on the line itself. A condition or `once` would need a fork in front of
        // it, which the tag would not lead to.
        if (!first.Find("say") || first.Find("if") || first.Find("once")) {
            first.Fail("a disruption begins with a line that is always said");
        }
        CheckKeys(first, true, {"silent"});
        const LinePtr line = Line(first);
        line->visible = !FlagOf(first, "silent");
        // Has no parents, and carries the same hash that `offer` and `withdraw` store for this
        // key.
        const int answer = Add(Requiring(line, {.tags = {{Stage::NameHash(disruption.Key())}}}), {});
        // The first entry is already in place, so only what hangs from it and the entries after it
        // are added here.
        Block(entries.subspan(1), Onwards(first, answer));
        return answer;
    }

    FictionObjectPtr LineOrStep(const Stage::Node& entry) {
        if (entry.Find("say")) return Line(entry);
        const auto step = std::make_shared<Node>();
        step->SetEffects(CompileEffects(entry, m_terms));
        return step;
    }

    LinePtr Line(const Stage::Node& entry) {
        const auto line = std::make_shared<CustomPunchline>();
        ScriptTerms::Text text = m_terms.TextOf(entry);
        line->SetText(std::move(text.text), text.isDynamic);
        line->speaker = entry.Find("say") ? entry.At("say").Text() : std::string(defaultChooser);
        // The name is hidden unless the entry asks for it with `showName`.
        line->hideSpeaker = !FlagOf(entry, "showName");
        if (const Stage::Node* delay = entry.Find("delay")) line->delay = delay->Float();
        line->SetEffects(CompileEffects(entry, m_terms));
        return line;
    }

    // `keys` brings what only the caller's kind of entry may have; the keys common to them all are
    // added here.
    void CheckKeys(const Stage::Node& entry, bool isLine, std::vector<std::string_view> keys) const {
        Append(keys, {"say", "if", "once", "do", "choices", "oneOf", "then", "goto"});
        if (isLine) Append(keys, {"delay", "showName"});
        for (const std::string_view textKey : m_terms.TextKeys()) {
            // Caught here to give a more helpful message than AllowKeys would for a text without a
            // speaker.
            if (!isLine && entry.Find(textKey)) entry.Fail("a line needs 'say', to name its speaker");
            keys.push_back(textKey);
        }
        AllowKeys(entry, keys);
    }

    // It names the next object to be added.
    void DefineLabel(const Stage::Node& label) {
        // `end` is kept for leaving the story, so it cannot be defined. For a name that exists,
        // emplace changes nothing and gives false.
        if (label.Text() == endLabel || !m_labels.emplace(label.Text(), m_objects.size()).second) {
            label.Fail("the label '{}' is taken", label.Text());
        }
    }

    int PlaceOf(const Stage::Node& label) const {
        if (const auto found = m_labels.find(label.Text()); found != m_labels.end()) return found->second;
        // `end` is never in the map, but a `goto` may name it, so it is listed among the known
        // labels.
        std::vector<std::string_view> known{endLabel};
        for (const auto& [name, place] : m_labels) known.push_back(name);
        label.FailUnknown("label", label.Text(), known);
    }

    int Add(FictionObjectPtr object, const Ends& from) {
        const int place = static_cast<int>(m_objects.size());
        m_objects.push_back(std::move(object));
        Link(from, place);
        return place;
    }

    // Children are added at the back, so they stand in the order of linking, with the targets of
    // jumps after those of the ordinary flow. A target may come earlier in the list, which makes a
    // loop.
    void Link(const Ends& from, int to) {
        for (const int place : from) {
            std::vector<int> children = m_objects[place]->Children();
            children.push_back(to);
            m_objects[place]->SetChildren(std::move(children));
        }
    }

    std::string_view m_name;
    ScriptTerms& m_terms;
    FictionObjects m_objects;
    std::map<std::string_view, int> m_labels;
    std::vector<Jump> m_jumps;
};

}  // namespace

// Takes a new compiler for each call, because Compile moves the objects out and leaves its labels
// and jumps behind.
FictionObjects CompileScript(std::string_view name, const Stage::Node& source, ScriptTerms& terms) {
    return ScriptCompiler(name, terms).Compile(source);
}

}  // namespace Wendrake::Tools
