#pragma once

#include <deque>

#include "engine/core/Event.h"
#include "narrative/driver/FictionStateObject.h"
#include "narrative/driver/Presentation.h"
#include "narrative/model/Punchline.h"

namespace RezazidEruraz::Engine {

class FictionCharacter;

// Decides when a story's lines are said: each a fixed time after the one before began, or when that one has been
// spoken. The story moves on as a line starts, so the next is already waiting while it is heard.
class FictionDelayer : public FictionStateObject, public LinePacing {
public:
    virtual void AddPunchline(LinePtr line) = 0;
    virtual void ActivatePunchline(const LinePtr& line) = 0;
    // Has a speaker say a text that is no line of the story.
    virtual void ActivatePunchline(const std::string& text, const std::string& speaker) = 0;
    // The player's click.
    virtual void ForceNext() = 0;

    // While lines that had to wait are being delivered.
    bool busy() const { return m_busy; }

    void WhenCurrentLineEnds(std::function<void()> call) override { m_atLineEnd.Join(this, std::move(call)); }

    Stage::Event<> onNextPunchlineActivation;
    Stage::Event<> onCurrentPunchlineEnding;

protected:
    enum class DelayMode { Timer = 1, WaitForSpeaker };

    void OnNewStory(Story& story) override;
    void OnSelect(const FictionObjectPtr& object) override;
    void OnMoveNext(const FictionObjects& objects, bool playerTurn) override;
    void OnInterruption() override;
    void OnKillStory() override;
    void OnEndStory() override;

    virtual void SpecificUpdate() {}

    // The pace that the latest line asks for holds for all that are waiting.
    void Enqueue(LinePtr line, DelayMode mode);
    LinePtr Dequeue();
    void ActivateNextPunchline();
    void AnnounceLineEnd();
    void RestartTimer() { m_timer = 0; }
    bool WaitsForSpeaker() const { return m_delayMode == DelayMode::WaitForSpeaker; }
    bool Disrupted() const { return m_disrupted; }
    // A player input that a step drew on a turn that was not the player's: no choice selected it, so the story waits on
    // it as on any line.
    bool IsDrawnInput(const LinePtr& line) const { return m_drawnInput && line == m_drawnInput; }

private:
    void OnFrame() override;
    void ForgetStory();

    std::deque<LinePtr> m_queue;
    LinePtr m_drawnInput;
    Stage::Event<> m_atLineEnd;
    const Story* m_story = nullptr;  // whose lines these are
    DelayMode m_delayMode = DelayMode::Timer;
    float m_timer = 0;  // seconds since a line last began
    float m_delay = 0;
    bool m_disrupted = false;
    bool m_busy = false;
};

// Gives each line to the character in the scene whose id is the line's speaker. A line for nobody passes unseen.
class CharactersFictionDelayer : public FictionDelayer {
public:
    static void Describe(Stage::Type<CharactersFictionDelayer>& type);

    void AddPunchline(LinePtr line) override;
    void ActivatePunchline(const LinePtr& line) override;
    void ActivatePunchline(const std::string& text, const std::string& speaker) override;
    void ForceNext() override;

    void SetWaitForClick(bool wait) { waitForClick = wait; }

    bool waitForClick = false;  // each page stays until `ForceNext`

private:
    void OnNewStory(Story& story) override;
    void OnSelect(const FictionObjectPtr& object) override;
    void OnInterruption() override;
    void OnKillStory() override;
    void SpecificUpdate() override;

    void GiveFloorTo(Stage::Ref<FictionCharacter> character);

    std::vector<Stage::Ref<FictionCharacter>> m_characters;
    Stage::Ref<FictionCharacter> m_currentCharacter;
    int m_linesUnderWay = 0;  // activations that have not returned yet
    bool m_justDisrupted = false;
};

// The button that clicks a line through.
class ForceContinueButton : public Stage::Component {
public:
    static void Describe(Stage::Type<ForceContinueButton>& type);

    void OnClick() const { m_delayer->ForceNext(); }

private:
    void OnCreate() override;

    Stage::Ref<FictionDelayer> m_delayer;
};

}  // namespace RezazidEruraz::Engine
