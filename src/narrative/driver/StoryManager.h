#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "narrative/model/IFictionObject.h"

namespace RezazidEruraz::Engine {

class Story;

// Runs one story at a time and announces its steps. It never moves on by itself past a line or a choice: whoever
// presents those calls `Select`, for a line when it starts and for a choice when it is made.
class StoryManager : public Stage::Component {
public:
    static void Describe(Stage::Type<StoryManager>& type);

    // Drops the running story, if any, without a word. Throws when the new one cannot be loaded.
    void Start(const std::string& file, int lang, int maxPunchlines);
    // Selects an object and starts the next step, which may be over, and announced, when this returns.
    void Select(FictionObjectPtr object);
    // Jumps to the first of the disruption lines that carries the tag.
    void Disrupt(int tag);
    void Kill();

    // Null while idle.
    const std::shared_ptr<Story>& RunningStory() const { return m_story; }

    Stage::Event<Story&> onNewStory;
    Stage::Event<const FictionObjectPtr&> onSelect;  // before the story selects it
    Stage::Event<> onInterruption;
    Stage::Event<const FictionObjects&, bool> onMoveNext;  // the player's choices and true, or one line and false
    Stage::Event<> onKillStory;
    Stage::Event<> onEndStory;

    std::vector<int> disruptionPunchlines;  // places in the story's array

private:
    Stage::Sequence StepOnceLoaded(std::shared_ptr<Story> story);
    void FinishStep(FictionObjects candidates);
    Stage::Sequence SelectNextFrame(FictionObjectPtr object);
    void Close(const Stage::Event<>& announcement);

    std::shared_ptr<Story> m_story;
    bool m_hasSelectedLine = false;
};

}  // namespace RezazidEruraz::Engine
