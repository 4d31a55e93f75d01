#include "toolkit/input/KeyCallMethod.h"

#include "engine/core/Type.h"
#include "engine/input/Input.h"

namespace Wendrake {

void KeyCallMethod::Describe(Stage::Type<KeyCallMethod>& type) {
    type.Field("keyState", &KeyCallMethod::keyState)
        .Field("key", &KeyCallMethod::key)
        .Field("method", &KeyCallMethod::method);
}

void KeyCallMethod::OnFrame() {
    if (KeyIsInState()) method.Raise();
}

bool KeyCallMethod::KeyIsInState() const {
    switch (keyState) {
        case KeyState::Pressed: return Stage::Input::KeyPressed(key);
        case KeyState::Released: return Stage::Input::KeyReleased(key);
        case KeyState::Hold: return Stage::Input::KeyHeld(key);
    }
    return false;
}

}  // namespace Wendrake
