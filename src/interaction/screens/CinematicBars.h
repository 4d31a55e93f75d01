#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/maths/Color.h"

namespace Stage {
class Animator;
class Graphic;
}  // namespace Stage

namespace Wendrake {

class SceneController;

// The letterbox bars of cinematic moments, moved by an animator's switch "Visible". Every scene load hides them.
class CinematicBars : public Stage::Component {
public:
    static void Describe(Stage::Type<CinematicBars>& type);

    // The one created last; empty when there is none.
    static Stage::Ref<CinematicBars> cinematicBars();

    void SetReveal(bool visible);
    // The colour counts only when showing.
    void SetReveal(bool visible, const Stage::Color& color);

    Stage::Ref<Stage::Animator> animator;
    Stage::Ref<SceneController> sceneController;
    bool isVisible = false;

private:
    void OnAuthoringReset() override;
    void OnCreate() override;

    std::vector<Stage::Ref<Stage::Graphic>> m_children;
};

}  // namespace Wendrake
