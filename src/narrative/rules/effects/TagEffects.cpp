/*
 * Applies tag effects to the owning story with a player mask, or to the shared global objects
 * without one. The random variants first pick some tags, or draw once for the whole list.
 */
#include "narrative/rules/effects/TagEffects.h"

#include "engine/maths/Random.h"
#include "narrative/driver/FictionGlobalObjects.h"
#include "narrative/model/IStory.h"

namespace RezazidEruraz::Engine::Effects {
namespace {

// Works on a copy, so the effect's own list keeps its order and length for the next time it plays.
std::vector<int> PickAmongst(std::vector<int> tags, int number) {
    const int count = static_cast<int>(tags.size());
    for (int& tag : tags) std::swap(tag, tags[Stage::Random::Range(0, count)]);
    // From three tags, a number of 5 gives three and -1 gives none. An empty list skips the loop
    // and stays empty.
    tags.resize(std::clamp(number, 0, count));
    return tags;
}

bool Happens(float chance) {
    return Stage::Random::Value() <= chance;
}

}  // namespace

void ActivateTags::Behavior() {
    OwnStory().AddTags(hashedTags, mask);
}

void ActivateTagsAmongst::Behavior() {
    OwnStory().AddTags(PickAmongst(hashedTags, number), mask);
}

void ActivateTagsRandom::Behavior() {
    if (Happens(percent)) OwnStory().AddTags(hashedTags, mask);
}

void BanishTags::Behavior() {
    OwnStory().BanishTags(hashedTags, mask);
}

void DeactivateTags::Behavior() {
    OwnStory().RemoveTags(hashedTags, mask);
}

void DeactivateTagsAmongst::Behavior() {
    OwnStory().RemoveTags(PickAmongst(hashedTags, number), mask);
}

void DeactivateTagsRandom::Behavior() {
    if (Happens(percent)) OwnStory().RemoveTags(hashedTags, mask);
}

void ActivateGlobalTags::Behavior() {
    FictionGlobalObjects::instance()->AddTags(hashedTags);
}

void DeactivateGlobalTags::Behavior() {
    FictionGlobalObjects::instance()->RemoveTags(hashedTags);
}

}  // namespace RezazidEruraz::Engine::Effects
