#pragma once

#include <vector>

#include "engine/core/SceneEvent.h"
#include "engine/maths/Color.h"
#include "world/states/EmotionEvent.h"

namespace Stage {
class StateMachine;
}

// Emotion events that tell the scene, or the player, that the value has crossed their threshold.
namespace Wendrake {

class TextUI;

class ActionEmotionEvent : public ThresholdEmotionEvent {
public:
    static void Describe(Stage::Type<ActionEmotionEvent>& type);

    Stage::SceneEvent OnPassUnderAction;
    Stage::SceneEvent OnReachThresholdAction;

private:
    void OnReachThreshold() override { OnReachThresholdAction.Raise(); }
    void OnPassUnderThreshold() override { OnPassUnderAction.Raise(); }
};

class FSMEmotionEvent : public ThresholdEmotionEvent {
public:
    static void Describe(Stage::Type<FSMEmotionEvent>& type);

    std::vector<Stage::Ref<Stage::StateMachine>> FSMs;  // by default, all on and below its object
    std::string onReachEventName = "Reach";
    std::string onPassUnderEventName = "PassUnder";

private:
    void OnAuthoringReset() override;
    void OnReachThreshold() override { Send(onReachEventName); }
    void OnPassUnderThreshold() override { Send(onPassUnderEventName); }

    void Send(const std::string& event) const;
};

// Shows one of its lines, picked at random, each time that the threshold is reached.
class TextEmotionEvent : public ThresholdEmotionEvent {
public:
    static void Describe(Stage::Type<TextEmotionEvent>& type);

    std::string ToString() const override { return std::to_string(threshold); }
    void Init() override;

    std::vector<int> hashes;
    bool overrideDefaultTextColor = false;
    Stage::Color textColor = Stage::Colors::white;

private:
    void OnReachThreshold() override;
    void OnPassUnderThreshold() override {}

    Stage::Ref<TextUI> m_textUI;
};

}  // namespace Wendrake
