#pragma once

#include <deque>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/maths/Color.h"

namespace Stage {
class RectTransform;
class StateMachine;
class UiImage;
}  // namespace Stage

namespace Wendrake {
class SetTextShadow;
}

namespace RezazidEruraz::Engine {

class CustomPunchline;
class FictionCharacter;
class TextDisplayer;

// The bubble of one speaker: cuts a line into pages and hands them to its text displayer, one after the other.
// With a state machine, that shows and hides it on "Enable" and "Disable", and calls `Continue` for the first page.
class SpeechBubble : public Stage::Component {
public:
    // Where on the screen the speaker is. The text lies on the other side of them.
    enum class ScreenRegionX { Left, Right };
    enum class ScreenRegionY { Top, Bottom };

    static void Describe(Stage::Type<SpeechBubble>& type);

    // Both replace whatever it was saying.
    void Activate(const CustomPunchline& punchline);
    void Activate(const std::string& text, bool showSpeakerName);
    // Shows the next page, or closes after the last.
    void Continue();
    // Completes the page, or goes on from one that is complete.
    void ForceContinue();
    // For when no click will reach it any more: it gets through its line by itself.
    void FinishAlone();
    void Deactivate();

    // The narrator's looks: black without a backdrop or white on one, and in the middle or low.
    void SetBlack(bool isBlack);
    void SetMiddle(bool isMiddle);

    std::vector<std::string> SplitText(std::string_view text) const;
    // The number of characters outside markup.
    static int GetLength(std::string_view input);

    bool active() const { return m_active; }
    Stage::Ref<TextDisplayer> displayer() const;
    Stage::RectTransform& rectTransform() const;
    Stage::RectTransform& canvasRectTransform() const;

    Stage::Event<> onDeactivation;

    std::string speakerName;
    Stage::Color speakerColor = Stage::Colors::white;
    int maxCharacters = 50;  // of a page, unless it has no mark to cut at
    Stage::Ref<Stage::StateMachine> fsm;
    Stage::Ref<Stage::Object> bubble;  // what is switched on and off
    Stage::Ref<Stage::UiImage> Separator;
    bool autoPlacement = true;  // whether the speaker keeps the regions up to date
    ScreenRegionX screenRegionX = ScreenRegionX::Left;
    ScreenRegionY screenRegionY = ScreenRegionY::Top;

    Stage::Ref<FictionCharacter> fictionCharacter;
    bool automaticContinue = true;

private:
    void OnCreate() override;

    void CheckScreenPos() const;
    void SetVisible(bool visible) const;
    void ShowPage(const std::string& page);
    std::string TakePrefix();

    Stage::Ref<Stage::RectTransform> m_bubbleRectTransform;
    Stage::Ref<Wendrake::SetTextShadow> m_textShadow;
    std::deque<std::string> m_queue;
    float m_textPosXOffset = 0;
    bool m_showSpeakerName = false;
    bool m_textDisplayed = false;
    bool m_active = false;
};

}  // namespace RezazidEruraz::Engine
