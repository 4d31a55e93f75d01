/*
 * Decides whether an action is available and runs it. `CheckAndReact` asks the conditions and, if
 * they pass, hands the interactor on to the reaction collection through `React`. The label is read
 * at creation and again at each change of language.
 */
#include "interaction/interactables/ConditionCollection.h"

#include <algorithm>

#include "engine/Stage.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Sprite.h"
#include "interaction/interactables/ReactionCollection.h"
#include "interaction/interactables/reactions/ItemReactions.h"
#include "world/text/Language.h"

namespace Wendrake {

void ConditionCollection::Describe(Stage::Type<ConditionCollection>& type) {
    type.Base<Collection<Condition>>()
        .Field("actionNameIndex", &ConditionCollection::actionNameIndex)
        .Field("reactionCollection", &ConditionCollection::reactionCollection)
        .Field("inverse", &ConditionCollection::inverse)
        .Field("optionalImage", &ConditionCollection::optionalImage)
        .Field("visualColor", &ConditionCollection::visualColor)
        .Field("optionalClip", &ConditionCollection::optionalClip)
        .Field("forceMove", &ConditionCollection::forceMove)
        .Field("onBeginMove", &ConditionCollection::onBeginMove);
}

void ConditionCollection::OnCreate() {
    // Joining covers later changes of language; the direct call below fills the label for the
    // current one.
    Language::OnChange().Join(this, [this](int) { ReadActionName(); });
    ReadActionName();
    // Decided once, at creation. A pick-up reaction that is added to the object later does not
    // change it.
    m_isPickUp = reactionCollection && reactionCollection->GetComponent<InteractorPickUpReaction>();
}

void ConditionCollection::ReadActionName() {
    m_actionName = Language::GetTextAtIndex(actionNameIndex);
}

void ConditionCollection::Init() {
    for (const Stage::Ref<Condition>& condition : items) condition->Init();
}

bool ConditionCollection::Check(const Interactor& interactor) const {
    const auto holds = [&](const Stage::Ref<Condition>& condition) { return condition->Check(interactor); };
    // With one condition true and one false, `all_of` gives false: refused normally, offered with
    // `inverse`. An empty list counts as all true, so it is offered normally and refused with
    // `inverse`.
    return std::ranges::all_of(items, holds) != inverse;
}

bool ConditionCollection::CheckAndReact(Interactor& interactor) {
    if (!Check(interactor)) return false;
    React(interactor);
    return true;
}

// Does not ask the conditions itself; `CheckAndReact` does that first. The count rises even when
// there is no reaction collection to run.
void ConditionCollection::React(Interactor& interactor) {
    ++m_execution;
    if (reactionCollection) reactionCollection->React(interactor);
}

}  // namespace Wendrake
