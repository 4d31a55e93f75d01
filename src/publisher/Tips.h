#pragma once

#include "engine/core/Component.h"

namespace Stage {
class Text;
}

namespace Wendrake {

// Shows the tip while the game waits before an interstitial.
class InterTipManager : public Stage::Component {
public:
    static void Describe(Stage::Type<InterTipManager>& type);

    void ShowInterTip(const std::string& event_name, const std::string& udata) const;
    void HideInterTip(const std::string& event_name, const std::string& udata) const;
    // Stops listening.
    void Destroy() const;

    Stage::Ref<Stage::Object> interTip;

private:
    void OnStart() override;
};

// Writes the publisher's hint on the controls, which is the same in every language.
class TipManager : public Stage::Component {
public:
    static void Describe(Stage::Type<TipManager>& type);

    Stage::Ref<Stage::Text> tip;
    std::vector<std::string> nameGroup;  // the loaded scenes

private:
    void OnFrame() override;
};

// A tip that can take itself off the screen.
class TipsShow : public Stage::Component {
public:
    static void Describe(Stage::Type<TipsShow>& type);

    Stage::Sequence HideLater() const;

    Stage::Ref<Stage::Object> tip;
};

}  // namespace Wendrake
