#pragma once

#include "publisher/panels/TestPanel.h"

namespace Wendrake {

// One of the SDK's example screens, each a scene that holds some of these buttons.
class MainPanel : public TestPanel {
public:
    static void Describe(Stage::Type<MainPanel>& type);

    ButtonRef login;
    ButtonRef exit;
    ButtonRef banner;
    ButtonRef interstitial;
    ButtonRef video;
    ButtonRef pay;
    ButtonRef toAdverts;
    ButtonRef toPayment;
    ButtonRef toGifts;
    ButtonRef back;

private:
    void OnStart() override;
    void LogResults();
};

}  // namespace Wendrake
