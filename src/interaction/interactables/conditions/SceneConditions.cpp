/*
 * Answers conditions from live scene objects, read anew at each check and without regard to the
 * interactor. The checks follow their references untested, so these must be set beforehand. The
 * two labels, in contrast, accept a missing reference and come out empty.
 */
#include "interaction/interactables/conditions/SceneConditions.h"

#include <algorithm>

#include "engine/Stage.h"
#include "engine/animation/Animator.h"
#include "interaction/interactables/ConditionCollection.h"
#include "toolkit/utilities/ComponentExtensions.h"

namespace Wendrake {

void AnimatorStateCondition::Describe(Stage::Type<AnimatorStateCondition>& type) {
    type.Field("animator", &AnimatorStateCondition::animator)
        .Field("layer", &AnimatorStateCondition::layer)
        .Field("stateHashes", &AnimatorStateCondition::stateHashes);
}

void AnimatorStateCondition::OnAuthoringReset() {
    animator = ComponentExtensions::GetNearestComponent<Stage::Animator>(*this);
}

bool AnimatorStateCondition::Check(const Interactor&) const {
    // With no hashes listed the search finds nothing, and the condition fails.
    return std::ranges::find(stateHashes, animator->CurrentState(layer).nameHash) != stateHashes.end();
}

std::string AnimatorStateCondition::ToString() const {
    return animator ? fmt::format("{} - {}", animator->Name(), layer) : "";
}

void ExecutionNumberCondition::Describe(Stage::Type<ExecutionNumberCondition>& type) {
    type.Field("collection", &ExecutionNumberCondition::collection)
        .Field("symbol", &ExecutionNumberCondition::symbol)
        .Field("value", &ExecutionNumberCondition::value);
}

bool ExecutionNumberCondition::Check(const Interactor&) const {
    const int runs = collection->execution();
    switch (static_cast<Symbol>(symbol)) {
        case Symbol::Equal: return runs == value;
        case Symbol::Less: return runs < value;
        case Symbol::Greater: return runs > value;
        case Symbol::LessOrEqual: return runs <= value;
        // Takes GreaterOrEqual and also any number outside the enum: a `symbol` of 7 with a
        // `value` of 2 holds at 2 runs and fails at 1.
        default: return runs >= value;
    }
}

void HasChildrenCondition::Describe(Stage::Type<HasChildrenCondition>& type) {
    type.Field("target", &HasChildrenCondition::target)
        .AsShorthand()
        .Field("childrenNumberRequired", &HasChildrenCondition::childrenNumberRequired);
}

bool HasChildrenCondition::Check(const Interactor&) const {
    // The bound is inclusive: with 1 required a single child is enough, and with 0 an empty target
    // passes too.
    return target->ChildCount() >= childrenNumberRequired;
}

std::string HasChildrenCondition::ToString() const {
    return target ? fmt::format("{} - {}", target->Name(), childrenNumberRequired) : "";
}

}  // namespace Wendrake
