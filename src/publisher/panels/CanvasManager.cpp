/*
 * Makes the test screen's buttons act as tabs: a press hides the panels listed in GamePanel, then
 * shows the button's own panel. GamePanel is filled separately from the four panel fields, so a
 * panel has to be in that list to disappear when another opens.
 */
#include "publisher/panels/CanvasManager.h"

#include "engine/Stage.h"
#include "engine/ui/Button.h"

namespace Wendrake {

void CanvasManager::Describe(Stage::Type<CanvasManager>& type) {
    type.Field("GamePanel", &CanvasManager::GamePanel)
        .Field("LoginButton", &CanvasManager::LoginButton)
        .Field("LoginPanel", &CanvasManager::LoginPanel)
        .Field("AdsButton", &CanvasManager::AdsButton)
        .Field("AdsPanel", &CanvasManager::AdsPanel)
        .Field("PayButton", &CanvasManager::PayButton)
        .Field("PayPanel", &CanvasManager::PayPanel)
        .Field("OtherMethodsButton", &CanvasManager::OtherMethodsButton)
        .Field("OtherMethodsPanel", &CanvasManager::OtherMethodsPanel);
}

void CanvasManager::OnStart() {
    Bind(LoginButton, [this] { Open(LoginPanel); });
    Bind(AdsButton, [this] { Open(AdsPanel); });
    Bind(PayButton, [this] { Open(PayPanel); });
    Bind(OtherMethodsButton, [this] { Open(OtherMethodsPanel); });
}

void CanvasManager::ResetPanel() const {
    for (const auto& panel : GamePanel) panel->SetActive(false);
}

void CanvasManager::Open(const Stage::Ref<Stage::Object>& panel) const {
    // Hiding comes first because the chosen panel may itself be in GamePanel and would otherwise
    // be switched off again.
    ResetPanel();
    panel->SetActive(true);
}

}  // namespace Wendrake
