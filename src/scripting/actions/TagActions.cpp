/*
 * Changes and tests the narrative's global tags and counters, which live in one shared
 * FictionGlobalObjects instance. OnPrepare() turns names into hashes and OnEnter() works with
 * those, so a name changed after preparing has no effect, while `activate` and `value` are read on
 * entry.
 */
#include "scripting/actions/TagActions.h"

#include "engine/Stage.h"
#include "narrative/driver/FictionGlobalObjects.h"
#include "narrative/rules/Counters.h"

namespace Wendrake::Loomwork::Actions {
namespace {

RezazidEruraz::Engine::FictionGlobalObjects& Globals() {
    return *RezazidEruraz::Engine::FictionGlobalObjects::instance();
}

}  // namespace

void ActivateGlobalCounter::Describe(Stage::Type<ActivateGlobalCounter>& type) {
    type.Field("counter", &ActivateGlobalCounter::counter)
        .Field("activate", &ActivateGlobalCounter::activate)
        .Field("operatorToUse", &ActivateGlobalCounter::operatorToUse)
        .Field("value", &ActivateGlobalCounter::value);
}

void ActivateGlobalCounter::OnPrepare() {
    m_counterHash = Stage::NameHash(*counter);
}

void ActivateGlobalCounter::OnEnter() {
    // Removal comes first because it needs no operator. An empty operator is logged and leaves the
    // counter alone, but the action still finishes, so the machine is not held up.
    if (!*activate) {
        Globals().RemoveCounter(m_counterHash);
    } else if (operatorToUse.empty()) {
        Stage::Log::Error(*this, "There is no operator to change the counter '{}' with", *counter);
    } else {
        Globals().UpdateCounter(m_counterHash, *value, false, RezazidEruraz::Engine::OperatorOf(operatorToUse));
    }
    Finish();
}

void ActivateGlobalTags::Describe(Stage::Type<ActivateGlobalTags>& type) {
    type.Field("tags", &ActivateGlobalTags::tags).AsShorthand().Field("activate", &ActivateGlobalTags::activate);
}

void ActivateGlobalTags::OnPrepare() {
    for (const auto& tag : tags) m_hashedTags.push_back(Stage::NameHash(*tag));
}

void ActivateGlobalTags::OnEnter() {
    *activate ? Globals().AddTags(m_hashedTags) : Globals().RemoveTags(m_hashedTags);
    Finish();
}

void GlobalTagExists::Describe(Stage::Type<GlobalTagExists>& type) {
    type.Field("tag", &GlobalTagExists::tag)
        .Field("trueEvent", &GlobalTagExists::trueEvent)
        .Field("falseEvent", &GlobalTagExists::falseEvent);
}

void GlobalTagExists::OnPrepare() {
    m_tagHash = Stage::NameHash(*tag);
}

void GlobalTagExists::OnEnter() {
    // The answer picks the event that ends the action, so a tag added later goes unnoticed until
    // the state is entered again.
    FinishWith(Globals().ContainsTag(m_tagHash) ? trueEvent : falseEvent);
}

void ResetAllGlobalTags::OnEnter() {
    Globals().ClearAllTagsAndCounters();
}

}  // namespace Wendrake::Loomwork::Actions
