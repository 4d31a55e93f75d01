#include "toolkit/ui/ControllerMappedElement.h"

#include "engine/Stage.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiImage.h"

namespace Helper::UI {

using Stage::PointerHoverHandler;
using Stage::PointerPressHandler;

void ControllerMappedElement::Describe(Stage::Type<ControllerMappedElement>& type) {
    type.Field("m_settings", &ControllerMappedElement::m_settings).Field("m_icon", &ControllerMappedElement::m_icon);
}

void ControllerMappedElement::OnCreate() {
    SetEnabled(false);
    m_selectable = GetComponent<Stage::Selectable>();
    if (m_settings.icon) m_icon->SetSprite(m_settings.icon);
    m_icon->GetObject().SetActive(false);
}

template <class Handler>
void ControllerMappedElement::Forward(void (Handler::*handle)(const Stage::PointerEvent&)) {
    Stage::PointerEvent event;
    event.pressed = &GetObject();
    GetObject().Notify<Handler>([&](Handler& handler) { (handler.*handle)(event); });
}

void ControllerMappedElement::OnLateFrame() {
    const bool interactable = !m_selectable || m_selectable->IsInteractable();
    m_icon->GetObject().SetActive(interactable && m_icon->GetSprite());
    if (!interactable) return;

    if (Input::SwitchBasicInput::GetButtonDown(m_settings.code)) {
        Forward(&PointerHoverHandler::OnPointerEnter);
        Forward(&PointerPressHandler::OnPointerDown);
    }
    if (Input::SwitchBasicInput::GetButtonUp(m_settings.code)) {
        Forward(&PointerPressHandler::OnPointerClick);
        Forward(&PointerPressHandler::OnPointerUp);
        Forward(&PointerHoverHandler::OnPointerExit);
    }
}

}  // namespace Helper::UI
