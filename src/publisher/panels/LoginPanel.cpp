/*
 * Connects three buttons to the SDK's account calls, each guarded by the login state. The state is
 * read at the press, not when the buttons are bound, because it can change while the panel is
 * open.
 */
#include "publisher/panels/LoginPanel.h"

#include "engine/Stage.h"
#include "engine/services/PublisherSdk.h"
#include "engine/ui/Button.h"

namespace Wendrake {

void LoginPanel::Describe(Stage::Type<LoginPanel>& type) {
    type.Field("LoginButton", &LoginPanel::LoginButton)
        .Field("LogoutButton", &LoginPanel::LogoutButton)
        .Field("SwitchAccountButton", &LoginPanel::SwitchAccountButton);
}

void LoginPanel::OnStart() {
    Bind(LoginButton, [] {
        if (!Sdk().isLoggedIn) Sdk().LogIn();
    });
    Bind(LogoutButton, [] {
        if (Sdk().isLoggedIn) Sdk().LogOut();
    });
    Bind(SwitchAccountButton, [] {
        if (Sdk().isLoggedIn) Sdk().SwitchAccount();
    });
}

}  // namespace Wendrake
