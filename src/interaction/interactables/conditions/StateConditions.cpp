/*
 * Compares emotions, the acting character's states and the story's tags with fixed settings, each
 * found by its hash. The emotions come from a collection that Init fetches once and Check reuses,
 * so Init has to run first; the other two look up their source at each check.
 */
#include "interaction/interactables/conditions/StateConditions.h"

#include "engine/Stage.h"
#include "interaction/interactables/Interactor.h"
#include "narrative/driver/FictionGlobalObjects.h"
#include "world/states/StateCollections.h"

namespace Wendrake {

void EmotionCondition::Describe(Stage::Type<EmotionCondition>& type) {
    type.Field("emotion", &EmotionCondition::emotion)
        .Field("hash", &EmotionCondition::hash)
        .Field("comparator", &EmotionCondition::comparator)
        .Field("value", &EmotionCondition::value);
}

void EmotionCondition::Init() {
    m_emotions = EmotionCollection::instance();
}

bool EmotionCondition::Check(const Interactor&) const {
    // Without a collection both comparators fail, so LessThan does not hold by default.
    if (!m_emotions) return false;
    return comparator == Comparator::GreaterThan ? m_emotions->IsStateGreaterThan(hash, value)
                                                 : m_emotions->IsStateLessThan(hash, value);
}

std::string EmotionCondition::ToString() const {
    return fmt::format("{} {} {}", emotion, comparator == Comparator::GreaterThan ? "GreaterThan" : "LessThan", value);
}

void InteractorStateCondition::Describe(Stage::Type<InteractorStateCondition>& type) {
    type.Field("hash", &InteractorStateCondition::hash)
        .Field("comparator", &InteractorStateCondition::comparator)
        .Field("value", &InteractorStateCondition::value);
}

bool InteractorStateCondition::Check(const Interactor& interactor) const {
    const float state = interactor.states()->GetStateValue(hash);
    const auto threshold = static_cast<float>(value);
    // Equality fails either way. A missing state, read as -1, satisfies LessThan with a `value` of
    // 0.
    return comparator == Comparator::GreaterThan ? state > threshold : state < threshold;
}

void GlobalTagCondition::Describe(Stage::Type<GlobalTagCondition>& type) {
    type.Field("tagHash", &GlobalTagCondition::tagHash).AsShorthand().Field("isActive", &GlobalTagCondition::isActive);
}

bool GlobalTagCondition::Check(const Interactor&) const {
    // One comparison serves both uses: an absent tag gives false, which holds just when `isActive`
    // is false too.
    return RezazidEruraz::Engine::FictionGlobalObjects::instance()->ContainsTag(tagHash) == isActive;
}

}  // namespace Wendrake
