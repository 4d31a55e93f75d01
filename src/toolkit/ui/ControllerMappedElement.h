#pragma once

#include "engine/core/Component.h"
#include "toolkit/input/SwitchBasicInput.h"

namespace Stage {
class Selectable;
class UiImage;
struct PointerEvent;
}  // namespace Stage

namespace Helper::UI {

// Lets a controller's button work its object as a finger would, and shows that button's icon while it can. It starts
// disabled: a scene that offers a controller enables it.
class ControllerMappedElement : public Stage::Component {
public:
    static void Describe(Stage::Type<ControllerMappedElement>& type);

private:
    void OnCreate() override;
    void OnLateFrame() override;

    template <class Handler>
    void Forward(void (Handler::*handle)(const Stage::PointerEvent&));

    Input::ControllerButton m_settings;
    Stage::Ref<Stage::UiImage> m_icon;
    Stage::Ref<Stage::Selectable> m_selectable;
};

}  // namespace Helper::UI
