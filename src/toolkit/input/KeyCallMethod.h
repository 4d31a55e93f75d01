#pragma once

#include "engine/core/Component.h"
#include "engine/core/SceneEvent.h"
#include "engine/input/Key.h"

namespace Wendrake {

// Raises a scene event from a key.
class KeyCallMethod : public Stage::Component {
public:
    enum class KeyState { Pressed, Released, Hold };

    static void Describe(Stage::Type<KeyCallMethod>& type);

    KeyState keyState = KeyState::Pressed;
    Stage::Key key = Stage::Key::None;
    Stage::SceneEvent method;

private:
    void OnFrame() override;
    bool KeyIsInState() const;
};

}  // namespace Wendrake
