/*
 * Reactions that change remembered state: emotions, a character's own states, the story's counters
 * and tags, the state machines' global variables, and the checkpoint. They hold only the author's
 * settings and pass the change on to the collection that owns the value. Several choose the change
 * by an operator, and one they do not know leaves the value as it was or stops the reaction early.
 */
#include "interaction/interactables/reactions/StateReactions.h"

#include "engine/Stage.h"
#include "engine/machines/Globals.h"
#include "interaction/interactables/Interactor.h"
#include "narrative/driver/FictionGlobalObjects.h"
#include "narrative/rules/Counters.h"
#include "world/save/GameDataManager.h"
#include "world/states/StateCollections.h"

namespace Wendrake {

namespace {

using RezazidEruraz::Engine::FictionGlobalObjects;
using RezazidEruraz::Engine::OperatorOf;

// Computes the new number from the current one and writes it back. The variable must already hold
// exactly this Number type, because the result of As is dereferenced at once; the caller checks
// that with Holds. With a current 5 and an operand of 3, Set gives 3, Add 8 and Subtract 2. An op
// outside the enum matches no case and leaves the variable alone.
template <class Number>
void Apply(Stage::Value& variable, int op, Number operand) {
    using Operator = LoomworkGlobalVariableReaction::Operator;
    const Number number = *variable.As<Number>();
    switch (static_cast<Operator>(op)) {
        case Operator::Set: return variable.Assign(Stage::Value::Of(operand));
        case Operator::Add: return variable.Assign(Stage::Value::Of(number + operand));
        case Operator::Subtract: return variable.Assign(Stage::Value::Of(number - operand));
    }
}

}  // namespace

void EmotionReaction::Describe(Stage::Type<EmotionReaction>& type) {
    type.Field("op", &EmotionReaction::op)
        .Field("value", &EmotionReaction::value)
        .Field("duration", &EmotionReaction::duration)
        .Field("emotionHash", &EmotionReaction::emotionHash);
}

void EmotionReaction::SpecificInit() {
    m_emotions = EmotionCollection::instance();
}

void EmotionReaction::ImmediateReaction(Interactor&) {
    // Only these two exact strings pass, so the test for "+" below can take everything else as a
    // minus.
    if (!m_emotions || (op != "+" && op != "-")) return;
    const auto amount = static_cast<float>(value);
    // The sign comes from op: a value of 3 with "-" is sent as -3. A negative value therefore
    // turns the direction round.
    m_emotions->AnimateState(emotionHash, op == "+" ? amount : -amount, duration);
}

void InteractorStateReaction::Describe(Stage::Type<InteractorStateReaction>& type) {
    type.Field("hash", &InteractorStateReaction::hash).Field("valueToAdd", &InteractorStateReaction::valueToAdd);
}

void InteractorStateReaction::ImmediateReaction(Interactor& interactor) {
    interactor.states()->UpdateStateValue(hash, static_cast<float>(valueToAdd));
}

void FictionGlobalCounterReaction::Describe(Stage::Type<FictionGlobalCounterReaction>& type) {
    type.Field("counterHash", &FictionGlobalCounterReaction::counterHash)
        .Field("activate", &FictionGlobalCounterReaction::activate)
        .Field("operatorToUse", &FictionGlobalCounterReaction::operatorToUse)
        .Field("value", &FictionGlobalCounterReaction::value);
}

void FictionGlobalCounterReaction::ImmediateReaction(Interactor&) {
    // Stops here before activate is looked at, so removing a counter also needs an operator to be
    // filled in, though RemoveCounter makes no use of it.
    if (operatorToUse.empty()) return;
    if (activate) {
        FictionGlobalObjects::instance()->UpdateCounter(counterHash, value, false, OperatorOf(operatorToUse));
    } else {
        FictionGlobalObjects::instance()->RemoveCounter(counterHash);
    }
}

void FictionGlobalTagReaction::Describe(Stage::Type<FictionGlobalTagReaction>& type) {
    type.Field("tagHash", &FictionGlobalTagReaction::tagHash)
        .AsShorthand()
        .Field("activate", &FictionGlobalTagReaction::activate);
}

void FictionGlobalTagReaction::ImmediateReaction(Interactor&) {
    // The story takes tags as a group, so the single hash is wrapped in an array of one.
    const std::array tags{tagHash};
    if (activate) {
        FictionGlobalObjects::instance()->AddTags(tags);
    } else {
        FictionGlobalObjects::instance()->RemoveTags(tags);
    }
}

void LoomworkGlobalVariableReaction::Describe(Stage::Type<LoomworkGlobalVariableReaction>& type) {
    type.Field("variableName", &LoomworkGlobalVariableReaction::variableName)
        .Field("stringValue", &LoomworkGlobalVariableReaction::stringValue)
        .Field("op", &LoomworkGlobalVariableReaction::op)
        .Field("intValue", &LoomworkGlobalVariableReaction::intValue)
        .Field("floatValue", &LoomworkGlobalVariableReaction::floatValue)
        .Field("boolValue", &LoomworkGlobalVariableReaction::boolValue);
}

void LoomworkGlobalVariableReaction::ImmediateReaction(Interactor&) {
    // A name that is not among the globals ends the reaction before the variable is opened for
    // writing.
    if (!Stage::Globals::Find(variableName)) return;
    Stage::Value& variable = Stage::Globals::Open(variableName);
    // The variable's present type picks which of the four values is used. Text and booleans are
    // simply replaced, whatever op says; only numbers go through Apply. Each assignment keeps the
    // type, so at most one of these four lines takes effect.
    if (variable.Holds<std::string>()) variable.Assign(Stage::Value::Of(stringValue));
    if (variable.Holds<bool>()) variable.Assign(Stage::Value::Of(boolValue));
    if (variable.Holds<int>()) Apply(variable, op, intValue);
    if (variable.Holds<float>()) Apply(variable, op, floatValue);
}

void SetCheckpointIDReaction::Describe(Stage::Type<SetCheckpointIDReaction>& type) {
    type.Field("id", &SetCheckpointIDReaction::id).AsShorthand();
}

// The scene's name is taken from the object this reaction sits on, so the id is stored together
// with the scene it belongs to.
void SetCheckpointIDReaction::ImmediateReaction(Interactor&) {
    if (const auto saves = Stage::FindComponent<GameDataManager>())
        saves->SetCheckpointID(id, GetObject().GetScene().Name());
}

}  // namespace Wendrake
