#pragma once

#include "engine/machines/Action.h"

namespace Stage {
class Text;
}

namespace Wendrake {
class TextUI;
}

namespace Wendrake::Loomwork::Actions {

// Shows a line of the loaded tables as a timed message.
class DisplayMessage : public Stage::Action {
public:
    static void Describe(Stage::Type<DisplayMessage>& type);

    Stage::Var<std::string> messageID;
    Stage::Var<Stage::Color> textColor;  // the display's own when unset
    Stage::Var<float> delay;             // seconds

private:
    void OnEnter() override;

    Stage::Ref<TextUI> m_display;
};

// Never finishes.
class SetLanguage : public Stage::Action {
public:
    static void Describe(Stage::Type<SetLanguage>& type);

    Stage::Var<std::string> lang;
    bool useSystemLanguage = false;

private:
    void OnEnter() override;
};

// Measures what a text shows, for the canvas's reference resolution.
class GetUITextSize : public Stage::Action {
public:
    static void Describe(Stage::Type<GetUITextSize>& type);

    Stage::Var<Stage::Ref<Stage::Text>> targetUIText;
    Stage::Var<float> storeWidth;
    Stage::Var<float> storeHeight;

private:
    void OnEnter() override;
};

}  // namespace Wendrake::Loomwork::Actions
