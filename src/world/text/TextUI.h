#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/maths/Color.h"

namespace Stage {
class StateMachine;
class Text;
}  // namespace Stage

namespace Wendrake {

// Shows messages one at a time, each for long enough to be read, while later ones wait their turn.
class TextUI : public Stage::Component {
public:
    static void Describe(Stage::Type<TextUI>& type);

    // After `delay` seconds. An empty message is ignored.
    void DisplayMessage(const std::string& message, Stage::Color textColor, float delay);
    void DisplayMessage(const std::string& message, float delay) { DisplayMessage(message, defaultColor, delay); }

    Stage::Ref<Stage::Text> text;
    float displayTimePerCharacter = 0.1f;  // seconds
    float additionalDisplayTime = 0.5f;
    Stage::Color defaultColor = Stage::Colors::black;
    Stage::Ref<Stage::StateMachine> fsm;  // hears "Enable" and "Disable"

private:
    struct Instruction {
        std::string message;
        Stage::Color textColor;
        double startAt = 0;
    };

    void OnFrame() override;

    void SortInstructions();
    void TakeDueInstruction();
    void EndMessage();
    void Show(const std::string& message, const Stage::Color& color);

    std::vector<Instruction> m_instructions;  // by start time
    std::deque<Instruction> m_queue;          // due, but waiting for the one that is shown
    double m_ttl = 0;                         // when that one ends
    bool m_active = false;
};

}  // namespace Wendrake
