/*
 * When a story starts, copies each emotion's value, rounded to a whole number, into it as a
 * counter keyed by the state's hash; later changes are not copied here.
 */
#include "narrative/presentation/FictionEmotions.h"

#include "engine/Stage.h"
#include "narrative/rules/Story.h"
#include "world/states/StateCollections.h"

namespace RezazidEruraz::Engine {

void FictionEmotions::OnCreate() {
    m_emotions = Stage::FindComponent<Wendrake::EmotionCollection>();
}

void FictionEmotions::OnNewStory(Story& story) {
    for (const Wendrake::ProgressiveState& emotion : m_emotions->states) {
        story.AddCounter(emotion.hash, Stage::RoundToInt(emotion.value()), false, Counters::free, 0, 0);
    }
}

}  // namespace RezazidEruraz::Engine
