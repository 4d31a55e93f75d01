#include "world/flow/PersistentSceneLoading.h"

#include "engine/Stage.h"
#include "engine/ui/CanvasGroup.h"
#include "world/flow/SceneController.h"
#include "world/text/TextController.h"

namespace Wendrake {
namespace {

constexpr float openingFadeDuration = 1;

}  // namespace

void PersistentSceneLoading::OnCreate() {
    constexpr std::string_view persistent = SceneController::persistentScene;
    m_loaded = !Stage::Scenes::Find(persistent) && Stage::Scenes::Load(persistent, Stage::LoadMode::Additive);
    if (!m_loaded) SetEnabled(false);
}

void PersistentSceneLoading::OnStart() {
    if (!m_loaded) return;
    const std::string& sceneName = Stage::Scenes::Active().Name();
    if (const auto texts = Stage::FindComponent<TextController>()) texts->LoadSceneLines(sceneName);

    const Stage::Ref<SceneController> controller = SceneController::instance();
    controller->Adopt(sceneName);
    controller->faderCanvasGroup->alpha = 1;
    controller->StartSequence(controller->Fade(0, openingFadeDuration, Stage::Colors::clear, true));
}

// As in a switch, the load is announced in the scene's first frame, once all that a checkpoint speaks to has started.
void PersistentSceneLoading::OnFrame() {
    SetEnabled(false);
    if (std::exchange(m_loaded, false))
        SceneController::instance()->AfterSceneLoadMethod(Stage::Scenes::Active().Name());
}

}  // namespace Wendrake
