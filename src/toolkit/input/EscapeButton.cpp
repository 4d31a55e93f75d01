#include "toolkit/input/EscapeButton.h"

#include "engine/Stage.h"
#include "engine/input/Input.h"

namespace Helper::Utilities {

void EscapeButton::Describe(Stage::Type<EscapeButton>& type) {
    type.Field("onClick", &EscapeButton::onClick);
}

void EscapeButton::OnFrame() {
    if (Stage::Input::KeyReleased(Stage::Key::Escape)) onClick.Raise();
}

}  // namespace Helper::Utilities
