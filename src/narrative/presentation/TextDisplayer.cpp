/*
 * Plays one page at a time as a queue of events: runs of text to reveal, and actions named by
 * tags. SetText builds the queue, OnFrame updates the front event until the queue is empty, then
 * waits for the reading time, and FinishPage runs the callback. m_step holds the current phase.
 * Interrupt resets it to None, which stops the page without running the callback.
 */
#include "narrative/presentation/TextDisplayer.h"

#include "engine/Stage.h"
#include "engine/core/Utf8.h"
#include "engine/render/Sprite.h"
#include "engine/text/LetterCase.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "narrative/presentation/Markup.h"
#include "narrative/presentation/TextEvents.h"
#include "toolkit/utilities/AppUtility.h"
#include "world/camera/AnalyseScreenPixels.h"
#include "world/states/GlobalColor.h"

namespace RezazidEruraz::Engine {
namespace {

constexpr float readingTimePerCharacter = 0.04f;
constexpr std::string_view eventOpening = "<?";
constexpr std::string_view eventClassSuffix = "TextEvent";

struct SharedSettings {
    float speedMultiplicator = 1;
};

// One value for all displayers, so a speed set through one holds for the rest.
Stage::RunState<SharedSettings> shared;

struct EventTag {
    std::shared_ptr<TextEvent> event;
    std::string parameter;
};

// Reads "<?name=parameter>". Other markup has no event.
EventTag ReadEventTag(std::string_view tag) {
    const std::size_t equals = tag.find('=');
    if (!tag.starts_with(eventOpening) || !tag.ends_with('>') || equals == tag.npos) return {};
    const std::string_view name = tag.substr(eventOpening.size(), equals - eventOpening.size());
    // A tag named shake with the value 2 asks for the class ShakeTextEvent and passes it "2".
    const std::string className = fmt::format("{}{}{}", Stage::ToUpper(Stage::Utf8::Slice(name, 0, 1)),
                                              Stage::Utf8::Slice(name, 1), eventClassSuffix);
    tag.remove_suffix(1);
    return {Helper::Utilities::AppUtility::CreateSubClassOf<TextEvent>(className),
            std::string(Stage::Utf8::Trim(tag.substr(equals + 1)))};
}

}  // namespace

void TextDisplayer::Describe(Stage::Type<TextDisplayer>& type) {
    type.Field("appearMode", &TextDisplayer::appearMode)
        .Field("imagesForEachLines", &TextDisplayer::imagesForEachLines)
        .Field("m_bubbleBackground", &TextDisplayer::m_bubbleBackground)
        .Operation("ForceTextDisplay", &TextDisplayer::ForceTextDisplay)
        .Operation("ForceEnd", &TextDisplayer::ForceEnd)
        .Operation("Pause", &TextDisplayer::Pause)
        .Operation("SetTextColor", &TextDisplayer::SetTextColor);
}

float TextDisplayer::speedMultiplicator() {
    return shared->speedMultiplicator;
}

void TextDisplayer::SetSpeedMultiplicator(float factor) {
    shared->speedMultiplicator = factor;
}

Stage::Ref<Stage::Text> TextDisplayer::textComponent() const {
    return GetComponent<Stage::Text>();
}

void TextDisplayer::Init() {
    // The bubble, SetText and SetTextColor can each be the first to call this. A second run would
    // disable the component in the middle of a page.
    if (std::exchange(m_initialised, true)) return;
    SetEnabled(false);
    if (const auto parent = GetTransform().Parent()) m_globalColor = parent->GetComponent<Wendrake::GlobalColor>();
}

void TextDisplayer::SetText(const std::string& text, const std::string& prefix, Stage::Callback<> callback) {
    Init();
    // Ends the previous page first, so a pause it left behind is released before its events are
    // replaced.
    Interrupt();
    if (m_globalColor) {
        m_globalColor->startAlpha = 0;
        m_globalColor->ForceUpdate();
    }
    // Measures by writing the page into the text component, so it must precede the real content.
    // The prefix is not counted among the lines.
    ComputeNumberOfLines(text);

    textSpeedLevel = usualSpeedLevel;
    // The prefix counts as already visible, so revealing starts after it.
    visibleTextIndex = static_cast<int>(Stage::Utf8::Length(prefix));
    m_callback = std::move(callback);
    m_fullText = prefix;
    // Appends to m_fullText, which must hold just the prefix by now.
    GenerateEventsList(text);

    Stage::Text& output = *textComponent();
    output.SetContent(m_fullText);
    // Raised while the whole page is in the text, so that listeners can measure it. Outside Fade
    // mode the text is emptied right after.
    if (output.IsEnabled()) OnBegin.Raise();
    if (appearMode != TextDisplayMode::Fade) output.SetContent({});

    // With nothing to play, the page ends here: start is not raised, and the callback runs before
    // SetText returns.
    if (m_events.empty()) {
        displayed.Raise();
        return FinishPage();
    }
    m_step = Step::Events;
    SetEnabled(true);
    start.Raise();
}

// A page that fades in is shown whole at once too, and stays until it is clicked on.
void TextDisplayer::ForceTextDisplay() {
    // With the step at None, OnFrame does nothing more and the stored callback is not run.
    Interrupt();
    if (appearMode == TextDisplayMode::Fade && m_globalColor) {
        StopAllSequences();
        m_globalColor->startAlpha = 1;
    }
    textComponent()->SetContent(m_fullText);
    displayed.Raise();
    end.Raise();
}

void TextDisplayer::CallWhenRead(Stage::Callback<> callback) {
    // A page that has been read or forced will not finish again, so its callback would never come;
    // it runs now.
    if (m_step == Step::None) return callback();
    m_callback = std::move(callback);
}

// A wait that is cut short must not leave the speaker holding their breath.
void TextDisplayer::Interrupt() {
    m_step = Step::None;
    if (m_paused) Pause(false);
}

void TextDisplayer::Pause(bool paused) {
    m_paused = paused;
    pause.Raise(paused);
}

void TextDisplayer::SetTextColor(bool isLight) {
    Init();
    // True picks the dark colour and false the light one.
    textColor = isLight ? Wendrake::AnalyseScreenPixels::darkColor : Wendrake::AnalyseScreenPixels::lightColor;
    (m_globalColor ? m_globalColor->startColor : textComponent()->color) = textColor;
}

void TextDisplayer::ComputeNumberOfLines(const std::string& page) {
    Stage::Text& output = *textComponent();
    output.SetContent(page);
    Stage::UpdateLayouts();
    const std::size_t lines = output.Layout().LineCount();
    if (lines == 0) return Stage::Log::Error(*this, "Zero lines in bubble, why??");
    // Three lines take the third sprite, at index 2. A page with more lines than there are sprites
    // keeps the background it has.
    if (m_bubbleBackground && lines <= imagesForEachLines.size()) {
        m_bubbleBackground->SetSprite(imagesForEachLines[lines - 1]);
    }
}

void TextDisplayer::GenerateEventsList(std::string_view page) {
    m_events.clear();
    std::string run;
    for (const Markup::Piece& piece : Markup::Split(page)) {
        if (const EventTag tag = ReadEventTag(piece.text); tag.event) {
            // Text and ordinary markup gather in one run until an event tag comes. The run is
            // queued before that event, so "Hi", a shake tag and "!" become reveal, shake, reveal.
            AddRun(std::exchange(run, {}));
            AddEvent(tag.event, tag.parameter);
        } else {
            run += piece.text;
        }
    }
    AddRun(run);
}

void TextDisplayer::AddRun(const std::string& run) {
    if (run.empty()) return;
    // Only runs get here, so a tag that became an event is not part of the full text.
    m_fullText += run;
    AddEvent(std::make_shared<RevealTextEvent>(), run);
}

// An event that rejects its parameter is reported and left out; the page goes on.
void TextDisplayer::AddEvent(std::shared_ptr<TextEvent> event, const std::string& parameter) {
    // The span points at the caller's string, so an event that needs its parameter after Init has
    // to keep a copy.
    if (Stage::Contain(*this, [&] { event->Init(*this, {&parameter, 1}); })) m_events.push_back(std::move(event));
}

void TextDisplayer::OnFrame() {
    if (m_step == Step::Events) return EventsUpdate();
    if (m_step == Step::Reading) AdditionalWait();
}

void TextDisplayer::EventsUpdate() {
    // A copy of the pointer keeps the event alive even if its update replaces the queue.
    const std::shared_ptr<TextEvent> event = m_events.front();
    event->Update();
    // The update may have forced the page or started another, in which case the front is no longer
    // this event's to remove. The step is tested before the front, because Step::Events goes with
    // a queue that is not empty.
    if (!event->IsDone() || m_step != Step::Events || m_events.front() != event) return;
    event->OnRemove();
    m_events.pop_front();
    // At most one event is completed per frame; the next has its first update in the following
    // one.
    if (!m_events.empty()) return;

    m_timer = 0;
    m_toWait = CalculateIdealReadingTime();
    m_step = Step::Reading;
    OnEnd.Raise();
    // Raised before the reading time is over, so a click during that wait goes on to the next page
    // instead of completing this one.
    displayed.Raise();
}

float TextDisplayer::CalculateIdealReadingTime() const {
    // Counts everything in the text component, including the prefix and any markup: 50 characters
    // give 2 seconds.
    return readingTimePerCharacter * static_cast<float>(Stage::Utf8::Length(textComponent()->Content()));
}

void TextDisplayer::AdditionalWait() {
    m_timer += Stage::Time::Delta();
    if (m_timer >= m_toWait) FinishPage();
}

void TextDisplayer::FinishPage() {
    m_step = Step::None;
    SetEnabled(false);
    // Taken out before end is raised and the callback runs, since either may start a new page with
    // SetText, and clearing m_callback afterwards would drop that page's callback.
    const Stage::Callback<> callback = std::exchange(m_callback, nullptr);
    end.Raise();
    callback();
}

}  // namespace RezazidEruraz::Engine
