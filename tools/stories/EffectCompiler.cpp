/*
 * Turns the entries under a `do` into effect objects, in the order written. The first key of an
 * entry picks a Verb from a table, the other keys are checked against the options of that verb,
 * and its function then builds one effect from the subject and the options. What belongs to the
 * whole script, such as players, counters and disruptions, is looked up through the ScriptTerms
 * that the caller passes in. `after` is read once the effect exists, which is why it works with
 * every verb.
 */
#include "tools/stories/EffectCompiler.h"

#include <map>

#include "engine/core/NameHash.h"
#include "narrative/files/StoredClasses.h"

namespace Wendrake::Tools {
namespace {

using namespace RezazidEruraz::Engine::Effects;
using RezazidEruraz::Engine::Counters;
using EffectPtr = std::shared_ptr<Effect>;

// One effect as it is written: `{set: Lit, chance: 0.5}` has the subject "Lit".
struct Source {
    // The first entry of `options`, which is the whole effect as written. All three members are
    // references, so a Source must not outlive the call that it is made for.
    const Stage::Node& subject;
    const Stage::Node& options;
    ScriptTerms& terms;
};

// Maps the sign as written to the character that is stored: they differ for division, where "/"
// becomes "÷".
const std::map<std::string_view, char16_t> operators{{"=", u'='}, {"+", u'+'}, {"-", u'-'}, {"*", u'*'}, {"/", u'÷'}};

std::vector<int> HashesOf(const Stage::Node& names) {
    std::vector<int> hashes;
    for (const Stage::Node& name : names.OneOrMore()) hashes.push_back(Stage::NameHash(name.Text()));
    return hashes;
}

// A number, or the name of the counter that holds it.
void ReadOperand(std::string_view operand, auto& effect) {
    // In "Coins + 1" the operand is stored as the number 1; in "Coins + Bonus" it is the hash of
    // "Bonus", and the flag tells the two apart.
    const std::optional<int> number = ParseInt(operand);
    effect.valueIsCounter = !number;
    effect.effectValue = number ? *number : Stage::NameHash(operand);
}

// Serves effects with and without a `mask`: the test is made at compile time, so a type that has
// no such member never reaches the line that would set it.
template <class T>
std::shared_ptr<T> OnTags(const Source& source) {
    const auto effect = std::make_shared<T>();
    effect->hashedTags = HashesOf(source.subject);
    if constexpr (requires { effect->mask; }) effect->mask = source.terms.PlayersOf(source.options);
    return effect;
}

// The three classes are the same change made to all the tags, to a number of them, or by chance.
// `{set: Lit, chance: 0.5}` builds the third with a percent of 0.5, `pick: 1` the second with a
// number of 1, and neither option the first.
template <class All, class Amongst, class ByChance>
EffectPtr SwitchTags(const Source& source) {
    const Stage::Node* pick = source.options.Find("pick");
    const Stage::Node* chance = source.options.Find("chance");
    if (pick && chance) source.options.Fail("give 'pick' or 'chance', not both");
    if (pick) {
        const auto effect = OnTags<Amongst>(source);
        effect->number = pick->Int();
        return effect;
    }
    if (chance) {
        const auto effect = OnTags<ByChance>(source);
        effect->percent = chance->Float();
        return effect;
    }
    return OnTags<All>(source);
}

template <class T>
EffectPtr Count(const Source& source) {
    const std::vector<std::string_view> words = SplitWords(source.subject.Text());
    // The parts are split as words, so "Coins+1" without its spaces is one word and is refused.
    // The size is tested first because words[1] may not exist, and a sign that passes here is sure
    // to be found by `at` below.
    if (words.size() != 3 || !operators.contains(words[1])) source.subject.FailExpected("a sum such as 'Coins + 1'");
    const auto effect = std::make_shared<T>();
    effect->hash = source.terms.UseCounter(words[0]);
    effect->operatorToUse = operators.at(words[1]);
    ReadOperand(words[2], *effect);
    return effect;
}

template <class T>
EffectPtr Forget(const Source& source) {
    const auto effect = std::make_shared<T>();
    effect->hashedCounters = HashesOf(source.subject);
    return effect;
}

// Options that are left out leave the members of a new ActivateCounter as they are.
EffectPtr Declare(const Source& source) {
    const auto effect = std::make_shared<ActivateCounter>();
    effect->hash = source.terms.DeclareCounter(source.subject.Text());
    if (const Stage::Node* value = source.options.Find("value")) ReadOperand(value->Text(), *effect);

    const Stage::Node* clamp = source.options.Find("clamp");
    const Stage::Node* loop = source.options.Find("loop");
    if (clamp && loop) source.options.Fail("give 'clamp' or 'loop', not both");
    // Both options hold their bounds in the same form, so one branch reads either. `clamp: [0,
    // 10]` stores a min of 0, a max of 10 and the clamp behavior.
    if (const Stage::Node* range = clamp ? clamp : loop) {
        if (range->Items().size() != 2) range->FailExpected("[min, max]");
        effect->behavior = clamp ? Counters::clamp : Counters::loop;
        effect->min = range->Items().front().Int();
        effect->max = range->Items().back().Int();
    }
    return effect;
}

EffectPtr Learn(const Source& source) {
    const auto effect = std::make_shared<UpdateCodedWord>();
    effect->key = source.subject.Text();
    const Stage::Node& word = source.terms.Word(source.subject, effect->key);
    // The first language stands for all of them, as CookWords refuses a word whose languages
    // differ in their number of steps.
    const int steps = word.Entries().empty() ? 0 : static_cast<int>(word.Entries().front().OneOrMore().size());
    const Stage::Node* step = source.options.Find("step");
    // Steps are written from 1 and stored from 0. For a word of three steps, `step: 1` gives 0,
    // and no `step` means the last one, 2.
    effect->index = (step ? IntWithin(*step, 1, steps) : steps) - 1;
    return effect;
}

EffectPtr Animate(const Source& source) {
    const auto effect = std::make_shared<SetTrigger>();
    effect->VPID = source.subject.Text();
    effect->id = Stage::NameHash(source.options.At("trigger").Text());
    if (const Stage::Node* delay = source.options.Find("delay")) effect->delay = delay->Float();
    return effect;
}

EffectPtr Offer(const Source& source) {
    const Stage::Node& disruption = source.terms.Disruption(source.subject);
    ScriptTerms::Text label = source.terms.TextOf(disruption);
    const auto effect = std::make_shared<UnblockDisruptionPunchline>();
    effect->text = std::move(label.text);
    effect->hasDynamicText = label.isDynamic;
    // Must be the hash of the disruption's key, since the script compiler tags the answer with
    // that same hash.
    effect->hashedTag = Stage::NameHash(disruption.Key());
    return effect;
}

EffectPtr Withdraw(const Source& source) {
    const auto effect = std::make_shared<RemoveDisruptionPunchline>();
    effect->hashedTag = Stage::NameHash(source.terms.Disruption(source.subject).Key());
    return effect;
}

EffectPtr Load(const Source& source) {
    const auto effect = std::make_shared<LoadFile>();
    effect->file = source.terms.StoryName(source.subject);
    return effect;
}

// The verb can only switch this on: false would leave no effect to build, so it is an error.
EffectPtr KeepTurn(const Source& source) {
    if (!source.subject.Bool()) source.subject.FailExpected("true");
    return std::make_shared<PreventPlayerSwitch>();
}

struct Verb {
    std::function<EffectPtr(const Source&)> compile;
    // The keys allowed besides the verb's own and `after`, which CompileEffect adds.
    std::vector<std::string_view> options;
};

// For an effect whose one member is the subject.
template <class T, class Value>
Verb Plain(Value T::*member, auto read) {
    // `read` is a member function of Node such as `&Stage::Node::Int`, and std::invoke calls it on
    // the subject. Both pointers are captured by value, so the function stays valid after Plain
    // returns.
    return {[member, read](const Source& source) {
        const auto effect = std::make_shared<T>();
        (*effect).*member = std::invoke(read, source.subject);
        return effect;
    }};
}

// The classes given to SwitchTags must keep the order all, amongst, by chance. A verb listed
// without options takes only its subject and `after`.
const std::map<std::string_view, Verb> verbs{
    {"set", {SwitchTags<ActivateTags, ActivateTagsAmongst, ActivateTagsRandom>, {"players", "pick", "chance"}}},
    {"clear", {SwitchTags<DeactivateTags, DeactivateTagsAmongst, DeactivateTagsRandom>, {"players", "pick", "chance"}}},
    {"ban", {OnTags<BanishTags>, {"players"}}},
    {"setGlobal", {OnTags<ActivateGlobalTags>}},
    {"clearGlobal", {OnTags<DeactivateGlobalTags>}},
    {"declare", {Declare, {"value", "clamp", "loop"}}},
    {"count", {Count<UpdateCounter>}},
    {"countGlobal", {Count<UpdateGlobalCounter>}},
    {"forget", {Forget<DeactivateCounters>}},
    {"forgetGlobal", {Forget<DeactivateGlobalCounters>}},
    {"learn", {Learn, {"step"}}},
    {"animate", {Animate, {"trigger", "delay"}}},
    {"offer", {Offer}},
    {"withdraw", {Withdraw}},
    {"keepTurn", {KeepTurn}},
    {"event", Plain(&FireEvent::eventName, &Stage::Node::Text)},
    {"load", {Load}},
    {"maxChoices", Plain(&SetMaxPunchlines::number, &Stage::Node::Int)},
    {"forceButton", Plain(&SetForceButtonActive::value, &Stage::Node::Bool)},
};

// The first key is the verb.
EffectPtr CompileEffect(const Stage::Node& written, ScriptTerms& terms) {
    // Must come before `front`, which needs at least one entry.
    if (written.Entries().empty()) written.FailExpected("an effect");
    const Stage::Node& subject = written.Entries().front();
    const auto verb = verbs.find(subject.Key());
    if (verb == verbs.end()) {
        std::vector<std::string_view> known;
        for (const auto& [name, unused] : verbs) known.push_back(name);
        subject.FailUnknown("effect", subject.Key(), known);
    }
    std::vector<std::string_view> keys = verb->second.options;
    keys.insert(keys.end(), {verb->first, "after"});
    // Checked before compiling, because the functions of the verbs look only for the keys they
    // know and would pass over a misspelt one.
    AllowKeys(written, keys);

    const EffectPtr effect = verb->second.compile({subject, written, terms});
    // The number of turns is limited to what fits in one unsigned byte, 0 to 255.
    if (const Stage::Node* turns = written.Find("after")) effect->delayed = IntWithin(*turns, 0, UINT8_MAX);
    return effect;
}

}  // namespace

RezazidEruraz::Engine::EffectList CompileEffects(const Stage::Node& entry, ScriptTerms& terms) {
    RezazidEruraz::Engine::EffectList effects;
    for (const Stage::Node& written : ListOf(entry, "do")) effects.push_back(CompileEffect(written, terms));
    return effects;
}

}  // namespace Wendrake::Tools
