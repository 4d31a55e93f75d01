/*
 * Tests a transition's condition against an animator's parameter values, and turns name hashes
 * into places in the controller's lists, or nothing when none matches.
 */
#include "engine/animation/AnimatorController.h"

namespace Stage {

bool AnimatorController::Condition::HoldsIn(const Values& values) const {
    const double value = values[parameter];
    switch (test) {
        case Test::Less: return value < operand;
        case Test::Greater: return value > operand;
        case Test::Equal: return value == operand;
        case Test::Unequal: return value != operand;
    }
    return false;
}

std::optional<std::size_t> AnimatorController::Layer::FindState(std::int32_t hash) const {
    for (std::size_t i = 0; i < states.size(); ++i) {
        // Either hash will do, so "Throw" and "Base.Throw" find the same state; when two states
        // match, the earlier one wins.
        if (states[i].nameHash == hash || states[i].pathHash == hash) return i;
    }
    return std::nullopt;
}

std::optional<std::size_t> AnimatorController::FindParameter(std::int32_t hash) const {
    const auto found = std::ranges::find(parameters, hash, &Parameter::hash);
    if (found == parameters.end()) return std::nullopt;
    return found - parameters.begin();
}

}  // namespace Stage
