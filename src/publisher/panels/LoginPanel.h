#pragma once

#include "publisher/panels/TestPanel.h"

namespace Wendrake {

// Logs in when logged out; logs out or switches the account when logged in.
class LoginPanel : public TestPanel {
public:
    static void Describe(Stage::Type<LoginPanel>& type);

    ButtonRef LoginButton;
    ButtonRef LogoutButton;
    ButtonRef SwitchAccountButton;

private:
    void OnStart() override;
};

}  // namespace Wendrake
