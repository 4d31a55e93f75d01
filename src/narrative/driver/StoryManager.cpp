#include "narrative/driver/StoryManager.h"

#include "engine/Stage.h"
#include "narrative/model/Punchline.h"
#include "narrative/rules/Story.h"

namespace RezazidEruraz::Engine {
namespace {

// From a copy of the shared generator, which therefore does not advance.
FictionObjectPtr PickAtRandom(const FictionObjects& candidates) {
    Stage::RandomGenerator random = Stage::Random::Shared();
    return candidates[random.Range(0, static_cast<int>(candidates.size()))];
}

}  // namespace

void StoryManager::Describe(Stage::Type<StoryManager>& type) {
    type.Operation("Disrupt", &StoryManager::Disrupt).Operation("Kill", &StoryManager::Kill);
}

void StoryManager::Start(const std::string& file, int lang, int maxPunchlines) {
    const auto story = std::make_shared<Story>(file, lang, maxPunchlines);
    StopAllSequences();
    m_story = story;
    m_hasSelectedLine = false;
    onNewStory.Raise(*story);
    if (m_story == story) Select(nullptr);
}

// Handlers and effects reach the scene, which may kill the story or launch another: then this one goes no further.
// An object from another story, or from a file this one has left, would play its effects on a story that may be gone.
void StoryManager::Select(FictionObjectPtr object) {
    const std::shared_ptr<Story> story = m_story;
    if (object && story && story->IndexOf(object) < 0) {
        return Stage::Log::Error(*this, "An object that is not of the running story cannot be selected");
    }
    if (object) onSelect.Raise(object);
    if (!m_story) return Stage::Log::Error(*this, "Story is null");
    if (m_story != story) return;

    story->Select(object);
    if (m_story != story) return;
    if (object && !IsSystemObject(*object)) m_hasSelectedLine = true;

    if (story->IsLoading()) {
        StartSequence(StepOnceLoaded(story));
    } else {
        FinishStep(story->ComputeCandidates());
    }
}

Stage::Sequence StoryManager::StepOnceLoaded(std::shared_ptr<Story> story) {
    MoveNextResult step;
    co_await story->MoveNext(step);
    FinishStep(*std::move(step.result));
}

void StoryManager::FinishStep(FictionObjects candidates) {
    if (candidates.empty()) {
        Close(onEndStory);
    } else if (std::ranges::all_of(candidates, [](const auto& object) { return IsSystemObject(*object); })) {
        StartSequence(SelectNextFrame(PickAtRandom(candidates)));
    } else {
        const bool playerTurn = std::ranges::all_of(candidates, &IFictionObject::IsPlayerInput);
        if (!playerTurn && candidates.size() > 1) candidates = {PickAtRandom(candidates)};
        // A system object drawn from among lines has nothing to say, and no one would ever select it.
        if (!playerTurn && IsSystemObject(*candidates.front())) {
            StartSequence(SelectNextFrame(candidates.front()));
        } else {
            onMoveNext.Raise(candidates, playerTurn);
        }
    }
}

// The wait keeps a loop of system objects from hanging the frame.
Stage::Sequence StoryManager::SelectNextFrame(FictionObjectPtr object) {
    co_await Stage::NextFrame();
    Select(object);
}

void StoryManager::Disrupt(int tag) {
    if (!m_hasSelectedLine || disruptionPunchlines.empty()) return;
    const std::shared_ptr<Story> story = m_story;
    FictionObjectPtr target;
    for (const int index : disruptionPunchlines) {
        if (FictionObjectPtr line = story->ObjectAt(index); line && line->IsTaged(tag)) {
            target = std::move(line);
            break;
        }
    }
    onInterruption.Raise();
    if (target && m_story == story) Select(target);
}

// A step that is under way ends with its story.
void StoryManager::Kill() {
    StopAllSequences();
    Close(onKillStory);
}

// A story that a handler launches is not the one being closed, and stays.
void StoryManager::Close(const Stage::Event<>& announcement) {
    const std::shared_ptr<Story> closing = m_story;
    announcement.Raise();
    if (m_story != closing) return;
    m_story.reset();
    m_hasSelectedLine = false;
}

}  // namespace RezazidEruraz::Engine
