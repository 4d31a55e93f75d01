#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneEvent.h"
#include "engine/maths/Color.h"

namespace Stage {
class AudioSource;
class CanvasGroup;
class Graphic;
class StateMachine;
}  // namespace Stage

namespace Wendrake {

// Takes the player from one story scene to the next, behind a colour fade and a loading screen. It lives in the
// persistent scene, beside which story scenes are loaded, and tells the state machine on its object when the pause
// button belongs on screen.
class SceneController : public Stage::Component {
public:
    static constexpr std::string_view persistentScene = "Persistent";

    static void Describe(Stage::Type<SceneController>& type);

    // Empty, with an error, while the persistent scene is not loaded.
    static Stage::Ref<SceneController> instance();

    // Answers whether the switch has begun. It is refused during a fade or another switch, and, with an error, for a
    // name that is no story scene of the build.
    bool FadeAndLoadScene(const std::string& sceneName);
    bool FadeAndLoadScene(const std::string& sceneName, float fadeDuration, Stage::Color fadeColor,
                          bool showLoadingScreen);
    bool IsBusy() const { return m_isFading || m_isSwitching; }
    // A scene of the build other than the persistent one: what a switch can reach.
    static bool IsStoryScene(std::string_view sceneName);

    // Without a fade or events. The next switch unloads what was loaded this way.
    void LoadSceneAdditive(const std::string& sceneName, bool setActive);
    void UnloadSpecificScene(const std::string& sceneName);
    // Has the next switch unload a scene that something else loaded.
    void Adopt(const std::string& sceneName) { m_activeScenes.push_back(sceneName); }

    // Start it on the controller. Without the loading screen it takes only the colour's share of the duration.
    Stage::Sequence Fade(float finalAlpha, float fadeDuration, Stage::Color fadeColor, bool showLoadingScreen);

    void AfterSceneLoadMethod(const std::string& sceneName);
    bool IsGameScene(const std::string& sceneName) const;

    // With the scene to come and the fade's duration.
    Stage::Event<const std::string&, float> BeforeSceneFadeOut;
    // Once the screen is covered, with the scene being left.
    Stage::SceneEventOf<const std::string&> BeforeSceneUnload;
    // Once the new scene is active and has started, before the fade back. Not after a load that failed.
    Stage::SceneEventOf<const std::string&> AfterSceneLoad;

    Stage::Ref<Stage::CanvasGroup> faderCanvasGroup;
    Stage::Ref<Stage::CanvasGroup> loadingScreenCanvvasGroup;
    float defaultFadeDuration = 1;        // seconds
    float faderLoadingProportion = 0.5f;  // the colour's share of a fade; the loading screen has the rest
    Stage::Ref<Stage::AudioSource> loadingAmbiance;

private:
    void OnCreate() override;

    Stage::Sequence SwitchTo(std::string sceneName, float fadeDuration, Stage::Color fadeColor, bool showLoadingScreen);
    void BeforeUnload();
    Stage::Sequence UnloadAll();
    Stage::Sequence LoadBeside(std::string sceneName, bool setActive);

    void TintLayers(const Stage::Color& fadeColor) const;
    void BlockPointer(bool block) const;
    void ShowPauseButton(bool show) const;
    void FadeOutAmbiance();

    std::vector<std::string> m_gameScenePatterns;  // regular expressions
    std::vector<Stage::Ref<Stage::Graphic>> m_faderGraphics;
    std::vector<Stage::Ref<Stage::Graphic>> m_loadingGraphics;
    Stage::Ref<Stage::StateMachine> m_fsm;
    std::vector<std::string> m_activeScenes;  // in load order
    Stage::SequenceHandle m_ambianceFade;
    bool m_isFading = false;
    bool m_isSwitching = false;
};

}  // namespace Wendrake
