/*
 * Replaces scenes behind a fade and lowers the master volume along with it. LoadScene enables the
 * component and fades in, ReplaceScenes then loads directly or through the loading scene, and
 * FadeBack uncovers the result. Being enabled marks a change in progress; disabling at the end
 * restores the volume.
 */
#include "toolkit/utilities/ApplicationManager.h"

#include "engine/Stage.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/Decibels.h"
#include "toolkit/utilities/PlaneFader.h"

namespace Helper::Utilities {
namespace {

constexpr std::string_view loadingScene = "Loading";
constexpr std::string_view masterVolume = "MasterVolume";
constexpr float quickFade = 0.5f;
constexpr float fadeAfterLoadingScene = 1;

}  // namespace

void ApplicationManager::OnBecomeInstance() {
    Stage::KeepAcrossLoads(GetObject());
    m_audioMixer = Stage::Resources::Find<Stage::AudioMixer>(Stage::AudioMixer::defaultPath);
    SetEnabled(false);
}

void ApplicationManager::LoadScene(const std::string& name, bool async) {
    SetEnabled(true);
    // The name is captured as a copy, because the callback runs after the caller's string may be
    // gone.
    PlaneFader::instance()->FadeIn(quickFade, {this, [this, name, async] { ReplaceScenes(name, async); }}, true, true);
}

void ApplicationManager::ReplaceScenes(const std::string& name, bool async) {
    // An unknown name takes the direct way, which reports it and leaves the loaded scenes as they are.
    if (async && Stage::Scenes::IsInBuild(loadingScene) && Stage::Scenes::IsInBuild(name)) {
        Stage::Scenes::Load(loadingScene);
        StartSequence(LoadInBackground(name));
    } else {
        Stage::Scenes::Load(name);
        FadeBack(quickFade);
    }
}

// Takes the name by value, so that the sequence owns it across its waits.
Stage::Sequence ApplicationManager::LoadInBackground(std::string name) {
    co_await Stage::NextFrame();
    const Stage::SceneRequest request = m_async.emplace(Stage::Scenes::LoadAsync(name));
    co_await request;
    FadeBack(fadeAfterLoadingScene);
}

void ApplicationManager::FadeBack(float duration) {
    Stage::Resources::ReleaseUnused();
    PlaneFader::instance()->FadeOut(duration, {this, [this] { SetEnabled(false); }});
}

void ApplicationManager::OnFrame() {
    // Progress 0 gives 0 decibels and progress 1 gives silence, linear in decibels between them.
    if (m_audioMixer)
        m_audioMixer->SetParameter(masterVolume, Stage::silentDecibels * PlaneFader::instance()->progress());
}

void ApplicationManager::OnDisable() {
    m_async.reset();
    // Sets 0 decibels whatever level the last frame left.
    if (m_audioMixer) m_audioMixer->SetParameter(masterVolume, 0);
}

}  // namespace Helper::Utilities
