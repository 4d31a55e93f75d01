/*
 * Backs two authoring helpers: a list of stories without duplicates, and a component that runs its
 * story file as soon as it starts.
 */
#include "narrative/driver/AuthoringAids.h"

#include "engine/Stage.h"
#include "narrative/driver/StoryManager.h"

void RezazidEruraz::Engine::RezazidErurazDebug::AddStory(std::shared_ptr<IStory> story) {
    // Shared pointers compare by address, so two separately loaded copies of one file are both
    // listed.
    if (std::ranges::find(m_stories, story) == m_stories.end()) m_stories.push_back(std::move(story));
}

void FictionTest::Describe(Stage::Type<FictionTest>& type) {
    type.Field("file", &FictionTest::file).AsShorthand();
}

void FictionTest::OnStart() {
    constexpr int firstLanguage = 0;
    constexpr int maxCandidates = 4;
    Stage::FindComponent<RezazidEruraz::Engine::StoryManager>()->Start(file, firstLanguage, maxCandidates);
}
