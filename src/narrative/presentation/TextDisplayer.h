#pragma once

#include <deque>
#include <memory>
#include <string>

#include "engine/assets/Resource.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/maths/Color.h"

namespace Stage {
class Sprite;
class Text;
class UiImage;
}  // namespace Stage

namespace Wendrake {
class GlobalColor;
}

namespace RezazidEruraz::Engine {

class SpeechBubble;
class TextEvent;

// Shows one page in the text on its object: runs the page's text events one after the other, leaves time to read, and
// calls back. It is enabled only while it has a page in hand.
class TextDisplayer : public Stage::Component {
public:
    enum class TextDisplayMode { LetterByLetter, Fade };

    static void Describe(Stage::Type<TextDisplayer>& type);

    // A factor on the time that each character takes, for all displayers.
    static float speedMultiplicator();
    static void SetSpeedMultiplicator(float factor);

    // Once; for a user that cannot wait until the object is active.
    void Init();

    // The prefix is not revealed, but appears whole. An empty page ends at once.
    void SetText(const std::string& text, const std::string& prefix, Stage::Callback<> callback);
    // Completes the page at once, and leaves it standing: the callback does not come.
    void ForceTextDisplay();
    // Replaces the callback of the page in hand; with none in hand, it is called now.
    void CallWhenRead(Stage::Callback<> callback);
    void ForceEnd() const { end.Raise(); }
    void Pause(bool paused);
    // Dark letters for a light background, and the other way round.
    void SetTextColor(bool isLight);

    Stage::Ref<Stage::Text> textComponent() const;
    // The colour blender on the parent object; may be empty.
    Stage::Ref<Wendrake::GlobalColor> globalColor() const { return m_globalColor; }
    // The prefix and the page, without the tags of text events.
    const std::string& fullText() const { return m_fullText; }
    bool IsOnLastEvent() const { return m_events.size() == 1; }

    Stage::Event<> OnBegin;  // the text component holds the whole page, and can be measured
    Stage::Event<> OnEnd;    // the page's last event is done
    Stage::Event<> start;
    Stage::Event<bool> pause;
    Stage::Event<> displayed;  // the page is fully shown, by itself or by force
    Stage::Event<> end;        // the time to read is over, or the page was forced

    Stage::Ref<SpeechBubble> bubble;
    TextDisplayMode appearMode = TextDisplayMode::LetterByLetter;
    std::vector<Stage::Resource<Stage::Sprite>> imagesForEachLines;  // backgrounds for 1, 2, 3... lines
    Stage::Color textColor;

    int textSpeedLevel = usualSpeedLevel;  // counts the scrolling speeds from 1
    int visibleTextIndex = 0;              // the characters of `fullText` that reveals have taken on

private:
    enum class Step { None, Events, Reading };

    static constexpr int usualSpeedLevel = 2;

    void OnCreate() override { Init(); }
    void OnFrame() override;

    void Interrupt();
    void ComputeNumberOfLines(const std::string& page);
    void GenerateEventsList(std::string_view page);
    void AddRun(const std::string& run);
    void AddEvent(std::shared_ptr<TextEvent> event, const std::string& parameter);

    void EventsUpdate();
    float CalculateIdealReadingTime() const;
    void AdditionalWait();
    void FinishPage();

    Stage::Ref<Stage::UiImage> m_bubbleBackground;
    Stage::Ref<Wendrake::GlobalColor> m_globalColor;
    std::deque<std::shared_ptr<TextEvent>> m_events;  // shared, as an event's listeners may replace the page
    std::string m_fullText;
    Stage::Callback<> m_callback;
    Step m_step = Step::None;
    float m_timer = 0;
    float m_toWait = 0;
    bool m_paused = false;
    bool m_initialised = false;
};

}  // namespace RezazidEruraz::Engine
