#include "narrative/presentation/FictionDelayer.h"

#include "engine/Stage.h"
#include "narrative/driver/StoryManager.h"
#include "narrative/presentation/FictionCharacter.h"
#include "narrative/presentation/SpeechBubble.h"

namespace RezazidEruraz::Engine {
namespace {

// A line that nobody speaks brings on the next from inside its own activation. Past this many, the rest wait a frame.
constexpr int mostLinesAtOnce = 32;

}  // namespace

void FictionDelayer::OnNewStory(Story& story) {
    ForgetStory();
    m_story = &story;
}

void FictionDelayer::OnKillStory() {
    ForgetStory();
}

// Its last lines may still be waiting to be said, but what was to follow the current one no longer can. A story that
// a handler launched before this one heard of the end has already taken over.
void FictionDelayer::OnEndStory() {
    if (Manager()->RunningStory().get() == m_story) m_atLineEnd.Clear();
}

void FictionDelayer::ForgetStory() {
    m_queue.clear();
    m_drawnInput.reset();
    m_atLineEnd.Clear();
    m_busy = false;
    m_disrupted = false;
}

// Only a choice, and the answer to a disruption, are selected before they are spoken. An input drawn for the player
// is selected as it is spoken, like any other line, and is said only then.
void FictionDelayer::OnSelect(const FictionObjectPtr& object) {
    if (m_drawnInput && object == m_drawnInput) return m_drawnInput.reset();
    const LinePtr line = AsLine(object);
    if (!object->IsPlayerInput() && !(m_disrupted && line)) return;
    m_disrupted = false;
    if (line && line->visible) AddPunchline(line);
}

void FictionDelayer::OnMoveNext(const FictionObjects& objects, bool playerTurn) {
    if (playerTurn) return;
    LinePtr line = AsLine(objects.at(0));
    if (!line) return;
    if (line->IsPlayerInput()) m_drawnInput = line;
    AddPunchline(std::move(line));
}

void FictionDelayer::OnInterruption() {
    m_queue.clear();
    m_drawnInput.reset();
    m_disrupted = true;
}

void FictionDelayer::OnFrame() {
    SpecificUpdate();
    if (WaitsForSpeaker()) return;
    m_timer += Stage::Time::Delta();
    if (m_timer >= m_delay && (m_busy || !m_queue.empty())) ActivateNextPunchline();
}

void FictionDelayer::Enqueue(LinePtr line, DelayMode mode) {
    m_delayMode = mode;
    m_delay = line->delay;
    m_queue.push_back(std::move(line));
}

LinePtr FictionDelayer::Dequeue() {
    LinePtr line = std::move(m_queue.front());
    m_queue.pop_front();
    return line;
}

void FictionDelayer::ActivateNextPunchline() {
    onNextPunchlineActivation.Raise();
    m_busy = !m_queue.empty();
    if (m_busy) ActivatePunchline(Dequeue());
}

void FictionDelayer::AnnounceLineEnd() {
    std::exchange(m_atLineEnd, {}).Raise();
    onCurrentPunchlineEnding.Raise();
}

void CharactersFictionDelayer::Describe(Stage::Type<CharactersFictionDelayer>& type) {
    type.Operation("ForceNext", &CharactersFictionDelayer::ForceNext)
        .Operation("SetWaitForClick", &CharactersFictionDelayer::SetWaitForClick);
}

void CharactersFictionDelayer::OnNewStory(Story& story) {
    FictionDelayer::OnNewStory(story);
    m_characters = Stage::FindComponents<FictionCharacter>();
    GiveFloorTo(nullptr);
    m_justDisrupted = false;
}

// An answer to a disruption that is not spoken has been selected all the same, and the line after it has not.
void CharactersFictionDelayer::OnSelect(const FictionObjectPtr& object) {
    const LinePtr line = AsLine(object);
    const bool unspokenAnswer = Disrupted() && line && !line->visible;
    FictionDelayer::OnSelect(object);
    if (unspokenAnswer) m_justDisrupted = false;
}

void CharactersFictionDelayer::OnInterruption() {
    FictionDelayer::OnInterruption();
    m_justDisrupted = true;
}

// A story that is killed says nothing more, not even the page that stands waiting for a click.
void CharactersFictionDelayer::OnKillStory() {
    FictionDelayer::OnKillStory();
    const Stage::Ref<FictionCharacter> speaker = std::exchange(m_currentCharacter, nullptr);
    if (speaker && speaker->speaking()) speaker->bubble()->Deactivate();
    m_justDisrupted = false;
}

void CharactersFictionDelayer::AddPunchline(LinePtr line) {
    const bool untilSpoken = waitForClick || line->delay == CustomPunchline::untilSpoken;
    Enqueue(std::move(line), untilSpoken ? DelayMode::WaitForSpeaker : DelayMode::Timer);
    if (!m_currentCharacter && m_linesUnderWay < mostLinesAtOnce) ActivatePunchline(Dequeue());
}

// A bubble that fails is reported, and the story goes on without that line. A line for nobody leaves the floor to
// nobody, so that the line after it need not wait; so does an input drawn for the player that is not to be spoken.
void CharactersFictionDelayer::ActivatePunchline(const LinePtr& line) {
    const bool drawn = IsDrawnInput(line);
    const auto speaker =
        drawn && !line->visible ? Stage::Ref<FictionCharacter>() : FindByVPID(m_characters, line->speaker);
    GiveFloorTo(speaker);
    if (speaker) {
        Stage::Contain(*speaker, [&] {
            speaker->bubble()->automaticContinue = !waitForClick;
            speaker->AddDialogLine(*line);
        });
    }
    RestartTimer();
    const bool wasSelected = std::exchange(m_justDisrupted, false) || (line->IsPlayerInput() && !drawn);
    if (wasSelected) return;
    ++m_linesUnderWay;
    Stage::Contain(*this, [&] { Manager()->Select(line); });
    --m_linesUnderWay;
}

void CharactersFictionDelayer::ActivatePunchline(const std::string& text, const std::string& speaker) {
    if (const auto character = FindByVPID(m_characters, speaker)) {
        GiveFloorTo(character);
        character->AddDialogLine(text);
    }
    RestartTimer();
}

// Clicks reach only the current character, so one who is cut off must not be left waiting for a click.
void CharactersFictionDelayer::GiveFloorTo(Stage::Ref<FictionCharacter> character) {
    const Stage::Ref<FictionCharacter> before = std::exchange(m_currentCharacter, character);
    if (before && before != character && before->speaking()) before->bubble()->FinishAlone();
}

void CharactersFictionDelayer::SpecificUpdate() {
    if (m_currentCharacter && !m_currentCharacter->speaking()) {
        AnnounceLineEnd();
        m_currentCharacter = nullptr;
    }
    if (WaitsForSpeaker() && !m_currentCharacter) ActivateNextPunchline();
}

void CharactersFictionDelayer::ForceNext() {
    if (WaitsForSpeaker() && m_currentCharacter) {
        m_currentCharacter->ForceNext();
    } else {
        ActivateNextPunchline();
    }
}

void ForceContinueButton::Describe(Stage::Type<ForceContinueButton>& type) {
    type.Operation("OnClick", &ForceContinueButton::OnClick);
}

void ForceContinueButton::OnCreate() {
    m_delayer = Stage::FindComponent<CharactersFictionDelayer>();
}

}  // namespace RezazidEruraz::Engine
