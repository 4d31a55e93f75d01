#pragma once

#include <optional>
#include <string>

#include "engine/assets/Resource.h"
#include "engine/core/Scenes.h"
#include "toolkit/utilities/SceneSingleton.h"

namespace Stage {
class AudioMixer;
}

namespace Helper::Utilities {

// The plain scene loader of menus: behind the black fade, which the master volume follows, it replaces all loaded
// scenes by one. It outlives scenes, and is enabled only during a load.
class ApplicationManager final : public SceneSingleton<ApplicationManager> {
public:
    static constexpr const char* objectName = "Application";

    // With `async`, by way of the scene "Loading" if the build has one. A load that fails is reported and fades back.
    void LoadScene(const std::string& name, bool async = true);

    // Of the load in the background, which takes effect in one step: 1 from then until the screen is clear, else 0.
    float progress() const { return m_async && m_async->IsDone() ? 1 : 0; }

private:
    void OnBecomeInstance() override;
    void OnFrame() override;
    void OnDisable() override;

    void ReplaceScenes(const std::string& name, bool async);
    Stage::Sequence LoadInBackground(std::string name);
    void FadeBack(float duration);

    std::optional<Stage::SceneRequest> m_async;
    Stage::Resource<Stage::AudioMixer> m_audioMixer;
};

}  // namespace Helper::Utilities
