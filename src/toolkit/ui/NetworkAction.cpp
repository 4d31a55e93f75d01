/*
 * Locks the button when a request is sent and unlocks it when `Callback` raises either event.
 * Derived classes that override `OnCreate`, `Execute` or `Callback` need to call these versions to
 * keep that up.
 */
#include "toolkit/ui/NetworkAction.h"

#include "engine/Stage.h"
#include "engine/ui/Button.h"

namespace Helper::UI {

void NetworkAction::Describe(Stage::Type<NetworkAction>& type) {
    type.Base<MenuAction>()
        .Field("onResponse", &NetworkAction::onResponse)
        .Field("onError", &NetworkAction::onError)
        .Field("affectButton", &NetworkAction::affectButton);
}

void NetworkAction::OnCreate() {
    m_button = GetComponent<Stage::Button>();
    // The unlocking is joined only here, so `affectButton` has to be set before creation.
    if (!m_button || !affectButton) return;
    const auto unlock = [button = m_button](const auto&) { button->interactable = true; };
    onResponse.Join(m_button.Get(), unlock);
    onError.Join(m_button.Get(), unlock);
}

void NetworkAction::Execute() {
    if (m_button && affectButton) m_button->interactable = false;
}

void NetworkAction::Callback(const std::string& error, const std::any& response) {
    if (error.empty()) {
        onResponse.Raise(response);
    } else {
        onError.Raise(error);
    }
}

}  // namespace Helper::UI
