#pragma once

#include "engine/core/Component.h"
#include "engine/core/SceneEvent.h"

namespace RezazidEruraz::Engine {

class StoryManager;

// Names a story file, and launches it on the story manager in the current language.
class FictionStory : public Stage::Component {
public:
    static void Describe(Stage::Type<FictionStory>& type);

    void Launch();
    // The tag becomes a global one at once, so that the story's first step can test it.
    void Launch(const std::string& TagToActivate);
    void Launch(float delay);
    void Launch(const std::string& TagToActivate, float delay);
    // Kills whichever story its manager is running; nothing if it never launched.
    void Kill();

    std::string file;
    bool launchAtStart = false;
    bool activateForceButton = true;
    Stage::SceneEvent onEndStory;

private:
    void OnStart() override;
    Stage::Sequence LaunchAfter(float delay);
    void ShowForceButton();
    void OnStoryEnded();

    Stage::Ref<StoryManager> m_manager;
    Stage::Ref<Stage::Object> m_forceButton;
};

}  // namespace RezazidEruraz::Engine
