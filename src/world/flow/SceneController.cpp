/*
 * Replaces the loaded story scenes with another while the screen is covered. FadeAndLoadScene
 * starts SwitchTo, a sequence that covers the screen, raises BeforeSceneUnload, unloads what
 * m_activeScenes lists, loads the new scene, raises AfterSceneLoad and fades back. LoadBeside and
 * Adopt add names to that list; UnloadAll and UnloadSpecificScene take them off. IsBusy reads two
 * flags that RaisedFlag holds up while a switch or a fade lives. Both canvas groups must be
 * assigned before OnCreate, which reads them unchecked.
 */
#include "world/flow/SceneController.h"

#include "engine/Stage.h"
#include "engine/audio/AudioSource.h"
#include "engine/formats/Regex.h"
#include "engine/machines/StateMachine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "toolkit/utilities/CachedSearch.h"
#include "toolkit/utilities/MathsExtentions.h"
#include "world/states/StateCollections.h"

namespace Wendrake {
namespace {

constexpr int framesBetweenReleaseAndLoad = 3;

Stage::RunState<Stage::Ref<SceneController>> cachedController;

// Holds a flag up while a sequence runs, however that ends.
class RaisedFlag {
public:
    explicit RaisedFlag(bool& flag) : m_flag(flag) { m_flag = true; }
    RaisedFlag(const RaisedFlag&) = delete;
    RaisedFlag& operator=(const RaisedFlag&) = delete;
    // A sequence's locals are destroyed when it finishes and also when it is destroyed half way,
    // so the controller cannot stay busy after a switch that was cut short.
    ~RaisedFlag() { m_flag = false; }

private:
    bool& m_flag;
};

bool CheckIsStoryScene(const SceneController& controller, const std::string& sceneName) {
    if (SceneController::IsStoryScene(sceneName)) return true;
    Stage::Log::Error(controller, "'{}' is not a story scene of the build", sceneName);
    return false;
}

// The step is scaled by the distance at the start, so the fade takes the whole duration however
// far it has to go. From 0 to 1 in 0.5 s, a frame of 0.1 s moves alpha by 1 * 0.1 / 0.5 = 0.2, and
// five frames finish it. A duration of 0 gives an infinite step, which arrives at once and avoids
// a division by zero.
Stage::Sequence FadeLayer(Stage::Ref<Stage::CanvasGroup> layer, float finalAlpha, float duration) {
    const float distance = std::abs(layer->alpha - finalAlpha);
    while (!Stage::Approximately(layer->alpha, finalAlpha)) {
        const float step = duration > 0 ? distance * Stage::Time::Delta() / duration : Stage::infinity;
        layer->alpha = Stage::MoveTowards(layer->alpha, finalAlpha, step);
        co_await Stage::NextFrame();
    }
    // The loop ends when the value is merely close; this makes it exact.
    layer->alpha = finalAlpha;
}

// Volume drops by 1 per second, so a source at 0.5 is silent after half a second. It is stopped
// only then, to avoid an audible cut.
Stage::Sequence FadeToSilence(Stage::Ref<Stage::AudioSource> source) {
    while (source->volume > 0) {
        source->volume = Stage::MoveTowards(source->volume, 0, Stage::Time::Delta());
        co_await Stage::NextFrame();
    }
    source->Stop();
}

void Tint(const std::vector<Stage::Ref<Stage::Graphic>>& graphics, const Stage::Color& color) {
    for (const Stage::Ref<Stage::Graphic>& graphic : graphics) {
        if (graphic) graphic->color = color;
    }
}

}  // namespace

void SceneController::Describe(Stage::Type<SceneController>& type) {
    type.Field("m_gameScenePatterns", &SceneController::m_gameScenePatterns)
        .Field("faderCanvasGroup", &SceneController::faderCanvasGroup)
        .Field("loadingScreenCanvvasGroup", &SceneController::loadingScreenCanvvasGroup)
        .Field("defaultFadeDuration", &SceneController::defaultFadeDuration)
        .Field("faderLoadingProportion", &SceneController::faderLoadingProportion)
        .Field("loadingAmbiance", &SceneController::loadingAmbiance)
        .Field("BeforeSceneUnload", &SceneController::BeforeSceneUnload)
        .Field("AfterSceneLoad", &SceneController::AfterSceneLoad)
        .Operation("FadeAndLoadScene", Stage::Overload<const std::string&>(&SceneController::FadeAndLoadScene))
        .Operation("UnloadSpecificScene", &SceneController::UnloadSpecificScene);
}

Stage::Ref<SceneController> SceneController::instance() {
    const auto controller = Helper::Utilities::FindCached(cachedController);
    if (!controller) Stage::Log::Error("Scene 'Persistent' not loaded yet");
    return controller;
}

// The graphics are gathered once, so any added under the two groups later are not tinted.
void SceneController::OnCreate() {
    m_fsm = GetComponent<Stage::StateMachine>();
    m_faderGraphics = faderCanvasGroup->GetComponentsInChildren<Stage::Graphic>();
    m_loadingGraphics = loadingScreenCanvvasGroup->GetComponentsInChildren<Stage::Graphic>();
}

bool SceneController::IsStoryScene(std::string_view sceneName) {
    return sceneName != persistentScene && Stage::Scenes::IsInBuild(sceneName);
}

bool SceneController::FadeAndLoadScene(const std::string& sceneName) {
    return FadeAndLoadScene(sceneName, defaultFadeDuration, Stage::Colors::white, true);
}

bool SceneController::FadeAndLoadScene(const std::string& sceneName, float fadeDuration, Stage::Color fadeColor,
                                       bool showLoadingScreen) {
    // Both refusals come before the sequence starts, so a refused call raises no event and changes
    // nothing on screen.
    if (IsBusy() || !CheckIsStoryScene(*this, sceneName)) return false;
    StartSequence(SwitchTo(sceneName, fadeDuration, fadeColor, showLoadingScreen));
    return true;
}

// The name is taken by value because the sequence outlives the call that started it, and with it
// the caller's string.
Stage::Sequence SceneController::SwitchTo(std::string sceneName, float fadeDuration, Stage::Color fadeColor,
                                          bool showLoadingScreen) {
    const RaisedFlag switching(m_isSwitching);
    BeforeSceneFadeOut.Raise(sceneName, fadeDuration);
    if (loadingAmbiance) {
        loadingAmbiance->Play();
        loadingAmbiance->volume = 1;
    }
    co_await Fade(1, fadeDuration, fadeColor, showLoadingScreen);

    BeforeUnload();
    co_await UnloadAll();
    if (const Stage::Ref<EmotionCollection> emotions = EmotionCollection::instance()) emotions->ResetAll();
    co_await Stage::NextFrame();
    Stage::Resources::ReleaseUnused();
    for (int frame = 0; frame < framesBetweenReleaseAndLoad; ++frame) co_await Stage::NextFrame();

    co_await LoadBeside(sceneName, true);
    // The load reports failure only by the scene's absence. AfterSceneLoad is then not raised, but
    // the ambiance still has to be silenced here, and the fade back below runs in both cases so
    // that the screen is uncovered.
    if (Stage::Scenes::Find(sceneName)) {
        AfterSceneLoadMethod(sceneName);
    } else {
        FadeOutAmbiance();
    }
    Stage::Resources::ReleaseUnused();
    co_await Fade(0, fadeDuration, fadeColor, showLoadingScreen);
}

void SceneController::BeforeUnload() {
    // The name has to be read now, while the scene being left is still the active one; UnloadAll
    // comes next.
    const std::string sceneBeingLeft = Stage::Scenes::Active().Name();
    m_ambianceFade.Stop();
    ShowPauseButton(false);
    BeforeSceneUnload.Raise(sceneBeingLeft);
}

// Additive loads and single unloads may change the list while this waits.
Stage::Sequence SceneController::UnloadAll() {
    while (!m_activeScenes.empty()) {
        // The name is moved out and its entry erased before the wait, so no iterator or reference
        // into the list is held across it. Names whose scene has already gone are just dropped.
        const std::string sceneName = std::move(m_activeScenes.front());
        m_activeScenes.erase(m_activeScenes.begin());
        if (Stage::Scenes::Find(sceneName)) co_await Stage::Scenes::UnloadAsync(sceneName);
    }
}

Stage::Sequence SceneController::LoadBeside(std::string sceneName, bool setActive) {
    const Stage::Ref<Stage::Scene> scene = co_await Stage::Scenes::LoadAsync(sceneName, Stage::LoadMode::Additive);
    // A failed load ends here, so its name never enters the list of scenes to unload.
    if (!scene) co_return;
    if (setActive) Stage::Scenes::SetActive(*scene);
    Adopt(sceneName);
}

// Listeners hear of the scene first, then the pause button is set by the scene's name, and the
// ambiance fades last.
void SceneController::AfterSceneLoadMethod(const std::string& sceneName) {
    AfterSceneLoad.Raise(sceneName);
    // A faulty pattern must not leave the screen covered.
    Stage::Contain(*this, [&] { ShowPauseButton(IsGameScene(sceneName)); });
    FadeOutAmbiance();
}

// One matching pattern is enough, and with no patterns no scene counts as a game scene. The
// expressions are built on each call, so a malformed one shows up here, not when the component is
// loaded.
bool SceneController::IsGameScene(const std::string& sceneName) const {
    return std::ranges::any_of(m_gameScenePatterns,
                               [&](const std::string& pattern) { return Stage::Regex(pattern).IsMatch(sceneName); });
}

void SceneController::LoadSceneAdditive(const std::string& sceneName, bool setActive) {
    if (CheckIsStoryScene(*this, sceneName)) StartSequence(LoadBeside(sceneName, setActive));
}

void SceneController::UnloadSpecificScene(const std::string& sceneName) {
    if (!CheckIsStoryScene(*this, sceneName)) return;
    const auto listed = std::ranges::find(m_activeScenes, sceneName);
    if (listed != m_activeScenes.end()) m_activeScenes.erase(listed);

    // Another scene must take over before the active one goes. As the name has just been taken off
    // the list, the last entry left is the successor: with A, B and C listed and C active,
    // unloading C makes B active.
    if (Stage::Scenes::Active().Name() == sceneName && !m_activeScenes.empty()) {
        if (const auto successor = Stage::Scenes::Find(m_activeScenes.back())) Stage::Scenes::SetActive(*successor);
    }
    Stage::Scenes::UnloadAsync(sceneName);
}

// The two layers run one after the other, in mirrored order: covering brings in the colour and
// then the loading screen, uncovering removes the loading screen and then the colour. With a
// duration of 2 and a proportion of 0.25, the colour takes 0.5 s and the loading screen 1.5 s.
Stage::Sequence SceneController::Fade(float finalAlpha, float fadeDuration, Stage::Color fadeColor,
                                      bool showLoadingScreen) {
    const RaisedFlag fading(m_isFading);
    BlockPointer(true);
    TintLayers(fadeColor);

    const float colorDuration = fadeDuration * faderLoadingProportion;
    const bool covers = finalAlpha == 1;
    if (covers) co_await FadeLayer(faderCanvasGroup, finalAlpha, colorDuration);
    if (showLoadingScreen) co_await FadeLayer(loadingScreenCanvvasGroup, finalAlpha, fadeDuration - colorDuration);
    if (!covers) co_await FadeLayer(faderCanvasGroup, finalAlpha, colorDuration);
    BlockPointer(false);
}

void SceneController::TintLayers(const Stage::Color& fadeColor) const {
    Tint(m_faderGraphics, fadeColor);
    // The loading screen takes the inverse of the fade colour so that it stands out against the
    // layer behind it.
    Tint(m_loadingGraphics, MathsExtentions::Inverse(fadeColor));
}

void SceneController::BlockPointer(bool block) const {
    faderCanvasGroup->blocksRaycasts = block;
    loadingScreenCanvvasGroup->blocksRaycasts = block;
}

void SceneController::ShowPauseButton(bool show) const {
    if (m_fsm) m_fsm->SendEvent(show ? "ShowPauseButton" : "HidePauseButton");
}

void SceneController::FadeOutAmbiance() {
    // A fade that is still running is stopped first, or two sequences would lower the same volume
    // and silence it too fast.
    m_ambianceFade.Stop();
    if (loadingAmbiance) m_ambianceFade = StartSequence(FadeToSilence(loadingAmbiance));
}

}  // namespace Wendrake
