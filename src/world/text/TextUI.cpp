/*
 * Moves messages from `m_instructions`, sorted by start time, to the screen, by way of `m_queue`
 * if another is still showing. `OnFrame` drives this: it takes at most one due message per frame,
 * then ends the shown one if its time is up. `Show` sets the text, the active flag and the end
 * time together.
 */
#include "world/text/TextUI.h"

#include "engine/Stage.h"
#include "engine/core/Utf8.h"
#include "engine/machines/StateMachine.h"
#include "engine/ui/Text.h"

namespace Wendrake {

void TextUI::Describe(Stage::Type<TextUI>& type) {
    type.Field("text", &TextUI::text)
        .Field("displayTimePerCharacter", &TextUI::displayTimePerCharacter)
        .Field("additionalDisplayTime", &TextUI::additionalDisplayTime)
        .Field("defaultColor", &TextUI::defaultColor)
        .Field("fsm", &TextUI::fsm);
}

void TextUI::DisplayMessage(const std::string& message, Stage::Color textColor, float delay) {
    // `Show` takes an empty message as the sign to hide.
    if (message.empty()) return;
    m_instructions.push_back({message, textColor, Stage::Time::Now() + delay});
    SortInstructions();
}

// These exchanges define the order of messages that start together, which a library's sort would change.
void TextUI::SortInstructions() {
    // Sorts upwards, but can turn ties round: with A and B at 5, adding C at 3 swaps C with A and
    // gives C, B, A.
    for (Instruction& first : m_instructions) {
        for (Instruction& second : m_instructions) {
            if (first.startAt < second.startAt) std::swap(first, second);
        }
    }
}

void TextUI::OnFrame() {
    const double now = Stage::Time::Now();
    if (!m_instructions.empty() && now >= m_instructions.front().startAt) TakeDueInstruction();
    if (m_active && now >= m_ttl) EndMessage();
}

void TextUI::TakeDueInstruction() {
    Instruction due = std::move(m_instructions.front());
    m_instructions.erase(m_instructions.begin());
    if (m_active) return m_queue.push_back(std::move(due));
    Show(due.message, due.textColor);
}

void TextUI::EndMessage() {
    // The state machine hears "Disable" even when a waiting message sends "Enable" right after.
    Show({}, defaultColor);
    if (m_queue.empty()) return;
    const Instruction next = std::move(m_queue.front());
    m_queue.pop_front();
    Show(next.message, next.textColor);
}

void TextUI::Show(const std::string& message, const Stage::Color& color) {
    m_active = !message.empty();
    // With the default times a length of 30 lasts 30 * 0.1 + 0.5 = 3.5 seconds.
    m_ttl = Stage::Time::Now() + Stage::Utf8::Length(message) * displayTimePerCharacter + additionalDisplayTime;
    if (fsm) fsm->SendEvent(m_active ? "Enable" : "Disable");
    text->SetContent(message);
    text->color = color;
}

}  // namespace Wendrake
