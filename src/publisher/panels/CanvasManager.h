/*
 * Holds the tab buttons beside the panels they open, and the list of panels to clear before one is
 * shown.
 */
#pragma once

#include "publisher/panels/TestPanel.h"

namespace Wendrake {

// The four tabs of the test screen.
class CanvasManager : public TestPanel {
public:
    static void Describe(Stage::Type<CanvasManager>& type);

    // Hides the listed panels and shows none; Open adds the second half.
    void ResetPanel() const;

    std::vector<Stage::Ref<Stage::Object>> GamePanel;
    ButtonRef LoginButton;
    Stage::Ref<Stage::Object> LoginPanel;
    ButtonRef AdsButton;
    Stage::Ref<Stage::Object> AdsPanel;
    ButtonRef PayButton;
    Stage::Ref<Stage::Object> PayPanel;
    ButtonRef OtherMethodsButton;
    Stage::Ref<Stage::Object> OtherMethodsPanel;

private:
    void OnStart() override;
    void Open(const Stage::Ref<Stage::Object>& panel) const;
};

}  // namespace Wendrake
