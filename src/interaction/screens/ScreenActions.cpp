#include "interaction/screens/ScreenActions.h"

#include "engine/Stage.h"
#include "toolkit/utilities/PlaneFader.h"
#include "world/flow/SceneController.h"

namespace Wendrake {

void FadeInOut::Describe(Stage::Type<FadeInOut>& type) {
    type.Base<MenuAction>().Field("duration", &FadeInOut::duration);
}

// The fader owns the way back, so the screen clears also when this action has gone by then.
void FadeInOut::Execute() {
    Helper::Utilities::PlaneFader& fader = *Helper::Utilities::PlaneFader::instance();
    const float half = duration / 2;
    fader.FadeIn(half, {&fader, [&fader, half] { fader.FadeOut(half); }}, true, true);
}

void CustomLoadSceneAction::Describe(Stage::Type<CustomLoadSceneAction>& type) {
    type.Base<MenuAction>().Field("sceneName", &CustomLoadSceneAction::sceneName).AsShorthand();
}

void CustomLoadSceneAction::Execute() {
    Stage::FindComponent<SceneController>()->FadeAndLoadScene(sceneName);
}

}  // namespace Wendrake
