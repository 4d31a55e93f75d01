/*
 * Carries out the counter effects by handing their stored fields on unchanged: the plain ones to
 * the story that owns the effect, the global ones to the shared FictionGlobalObjects instance.
 */
#include "narrative/rules/effects/CounterEffects.h"

#include "narrative/driver/FictionGlobalObjects.h"
#include "narrative/model/IStory.h"

namespace RezazidEruraz::Engine::Effects {

void ActivateCounter::Behavior() {
    OwnStory().AddCounter(hash, effectValue, valueIsCounter, behavior, min, max);
}

void UpdateCounter::Behavior() {
    OwnStory().UpdateCounter(hash, effectValue, valueIsCounter, operatorToUse);
}

void DeactivateCounters::Behavior() {
    // Hashes are removed one by one in list order; an empty list changes nothing.
    for (const int counter : hashedCounters) OwnStory().RemoveCounter(counter);
}

void UpdateGlobalCounter::Behavior() {
    FictionGlobalObjects::instance()->UpdateCounter(hash, effectValue, valueIsCounter, operatorToUse);
}

void DeactivateGlobalCounters::Behavior() {
    for (const int counter : hashedCounters) FictionGlobalObjects::instance()->RemoveCounter(counter);
}

}  // namespace RezazidEruraz::Engine::Effects
