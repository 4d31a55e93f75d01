/*
 * Passes story-level effects on to the owning story, or to the shared CodedWords instance for a
 * coded word; a file change keeps the story's current language.
 */
#include "narrative/rules/effects/StoryEffects.h"

#include "engine/assets/Resources.h"
#include "narrative/model/IStory.h"
#include "narrative/rules/CodedWords.h"

namespace RezazidEruraz::Engine::Effects {

void LoadFile::Behavior() {
    OwnStory().LoadFile(file, OwnStory().CurrentLang());
    Stage::Resources::ReleaseUnused();
}

void PreventPlayerSwitch::Behavior() {
    OwnStory().SetSwitchPlayerNextTurn(false);
}

void SetMaxPunchlines::Behavior() {
    OwnStory().SetMaxPunchlines(number);
}

void UpdateCodedWord::Behavior() {
    CodedWords::instance()->UpdateTraduction(key, index);
}

}  // namespace RezazidEruraz::Engine::Effects
