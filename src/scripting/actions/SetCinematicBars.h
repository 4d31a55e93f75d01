#pragma once

#include "engine/machines/Action.h"

namespace Wendrake::Loomwork::Actions {

// Shows or hides the bars above and below the picture.
class SetCinematicBars : public Stage::Action {
public:
    static void Describe(Stage::Type<SetCinematicBars>& type);

    Stage::Var<bool> visible = true;
    Stage::Var<Stage::Color> color = Stage::Colors::white;

private:
    void OnEnter() override;
};

}  // namespace Wendrake::Loomwork::Actions
