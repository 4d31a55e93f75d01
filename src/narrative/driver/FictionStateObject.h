#pragma once

#include "engine/core/Component.h"
#include "narrative/model/IFictionObject.h"

namespace RezazidEruraz::Engine {

class Story;
class StoryManager;

// A component that hears the story manager's events while it is enabled. It joins the manager that is in the loaded
// scenes at that moment.
class FictionStateObject : public Stage::Component {
public:
    Stage::Ref<StoryManager> Manager() const { return m_manager; }
    void SetManager(Stage::Ref<StoryManager> manager) { m_manager = manager; }

protected:
    void OnEnable() override;
    void OnDisable() override;

    virtual void OnNewStory(Story&) {}
    virtual void OnSelect(const FictionObjectPtr&) {}
    virtual void OnMoveNext(const FictionObjects&, bool /*playerTurn*/) {}
    virtual void OnInterruption() {}
    virtual void OnKillStory() {}
    virtual void OnEndStory() {}

private:
    void ForEachHandler(auto visit);

    Stage::Ref<StoryManager> m_manager;
};

}  // namespace RezazidEruraz::Engine
