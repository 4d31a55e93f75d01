/*
 * Passes the wanted visibility and colour to the shared bars when the state is entered, and
 * finishes in the same call without waiting for them.
 */
#include "scripting/actions/SetCinematicBars.h"

#include "engine/core/Type.h"
#include "interaction/screens/CinematicBars.h"

namespace Wendrake::Loomwork::Actions {

void SetCinematicBars::Describe(Stage::Type<SetCinematicBars>& type) {
    type.Field("visible", &SetCinematicBars::visible).AsShorthand().Field("color", &SetCinematicBars::color);
}

void SetCinematicBars::OnEnter() {
    CinematicBars::cinematicBars()->SetReveal(*visible, *color);
    Finish();
}

}  // namespace Wendrake::Loomwork::Actions
