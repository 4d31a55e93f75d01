#pragma once

#include "engine/core/Component.h"
#include "engine/core/SceneEvent.h"
#include "engine/ui/PointerEvent.h"

namespace Wendrake {

// Tells single clicks from double ones, so a single one is reported late. Scene data binds a trigger to `OnClick`.
class Click : public Stage::Component {
public:
    static void Describe(Stage::Type<Click>& type);

    void OnClick(const Stage::PointerEvent& event);
    void SetEnable(bool value) { _enabled = value; }

    float doubleClickMaxDelay = 0.5f;  // seconds
    Stage::SceneEventOf<const Stage::PointerEvent&> onClick;
    Stage::SceneEventOf<const Stage::PointerEvent&> onDoubleClick;

private:
    Stage::Sequence WaitForSecondClick(Stage::PointerEvent first);

    bool _enabled = true;
    Stage::SequenceHandle m_click;  // runs while a first click is pending
};

}  // namespace Wendrake
