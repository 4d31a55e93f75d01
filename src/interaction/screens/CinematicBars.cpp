/*
 * Shows and hides the bars through the animator, and keeps the newest instance for callers
 * elsewhere. `OnCreate` gathers the graphics that can be coloured and joins the scene controller's
 * event, so `sceneController` must be set by then.
 */
#include "interaction/screens/CinematicBars.h"

#include "engine/Stage.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Graphic.h"
#include "world/flow/SceneController.h"

namespace Wendrake {
namespace {

constexpr std::string_view visibleParameter = "Visible";

Stage::RunState<Stage::Ref<CinematicBars>> newest;

}  // namespace

void CinematicBars::Describe(Stage::Type<CinematicBars>& type) {
    type.Field("animator", &CinematicBars::animator)
        .Field("sceneController", &CinematicBars::sceneController)
        .Operation("SetReveal", Stage::Overload<bool>(&CinematicBars::SetReveal));
}

Stage::Ref<CinematicBars> CinematicBars::cinematicBars() {
    return *newest;
}

void CinematicBars::OnAuthoringReset() {
    animator = GetComponent<Stage::Animator>();
}

void CinematicBars::OnCreate() {
    // Inactive graphics count too, so that bars hidden at creation still take a colour.
    m_children = GetComponentsInChildren<Stage::Graphic>(Stage::Inactive::Include);
    *newest = this;
    sceneController->AfterSceneLoad.Join(this, [this](const std::string&) { SetReveal(false); });
}

void CinematicBars::SetReveal(bool visible) {
    isVisible = visible;
    animator->SetBool(visibleParameter, visible);
}

void CinematicBars::SetReveal(bool visible, const Stage::Color& color) {
    // Hiding leaves the colour alone, so the bars keep it while they go.
    if (visible) {
        for (const Stage::Ref<Stage::Graphic>& bar : m_children) bar->color = color;
    }
    SetReveal(visible);
}

}  // namespace Wendrake
