/*
 * Looks states up by hash and passes reads, writes and animations on to them, while OnFrame
 * advances their animations. Lookups go through FindState, which yields null for an unknown hash,
 * and each caller turns that into its own harmless answer.
 */
#include "world/states/StateCollections.h"

#include "engine/Stage.h"
#include "toolkit/utilities/CachedSearch.h"

namespace Wendrake {
namespace {

Stage::RunState<Stage::Ref<EmotionCollection>> cachedEmotions;

auto* FindState(auto& states, int hash) {
    // The first match wins when two states share a hash. The pointer leads into the vector, so it
    // must not be kept across a change to `states`.
    const auto state = std::ranges::find(states, hash, &ProgressiveState::hash);
    return state == states.end() ? nullptr : &*state;
}

}  // namespace

void ProgressiveStateArray::Describe(Stage::Type<ProgressiveStateArray>& type) {
    type.Field("states", &ProgressiveStateArray::states).Operation("ResetAll", &ProgressiveStateArray::ResetAll);
}

ProgressiveState* ProgressiveStateArray::GetState(int hash) {
    return FindState(states, hash);
}

float ProgressiveStateArray::GetStateValue(int stateHash) const {
    const ProgressiveState* state = FindState(states, stateHash);
    return state ? state->value() : missingValue;
}

bool ProgressiveStateArray::IsStateGreaterThan(int stateHash, int value) const {
    const ProgressiveState* state = FindState(states, stateHash);
    return state && state->value() > static_cast<float>(value);
}

bool ProgressiveStateArray::IsStateLessThan(int stateHash, int value) const {
    const ProgressiveState* state = FindState(states, stateHash);
    // Going through GetStateValue would not do: the -1 of a missing state would count as less than
    // 5. Both comparisons are strict, so a value of exactly 5 is neither greater nor less.
    return state && state->value() < static_cast<float>(value);
}

void ProgressiveStateArray::UpdateStateValue(int stateHash, float valueToAdd) {
    if (ProgressiveState* state = GetState(stateHash)) state->SetValue(state->value() + valueToAdd);
}

void ProgressiveStateArray::SetStateValue(int stateHash, float value) {
    if (ProgressiveState* state = GetState(stateHash)) state->SetValue(value);
}

void ProgressiveStateArray::AnimateState(int stateHash, float valueToAdd, float duration, Stage::Callback<> callback) {
    // With an unknown hash the callback is dropped, so nothing may depend on its being called.
    if (ProgressiveState* state = GetState(stateHash)) state->Animate(valueToAdd, duration, std::move(callback));
}

void ProgressiveStateArray::ResetAll() {
    // A running animation adds its remainder on top: 10 over 2 seconds, reset halfway, still ends
    // at 5.
    for (ProgressiveState& state : states) state.SetValue(0);
}

void ProgressiveStateArray::OnFrame() {
    // Listeners and callbacks run inside this loop, so they must not add or remove states.
    for (ProgressiveState& state : states) state.Update();
}

Stage::Ref<EmotionCollection> EmotionCollection::instance() {
    return Helper::Utilities::FindCached(cachedEmotions);
}

}  // namespace Wendrake
