/*
 * Turns the crossing of an emotion threshold into scene events, state machine events or a line of
 * text. The classes supply only the reaction to reaching the threshold and to passing under it.
 * The text event needs Init first, since that is where it looks up its TextUI.
 */
#include "world/states/MessageEvents.h"

#include "engine/Stage.h"
#include "engine/machines/StateMachine.h"
#include "toolkit/utilities/GenericExtensions.h"
#include "world/text/TextManager.h"
#include "world/text/TextUI.h"

namespace Wendrake {

void ActionEmotionEvent::Describe(Stage::Type<ActionEmotionEvent>& type) {
    type.Base<ThresholdEmotionEvent>()
        .Field("OnPassUnderAction", &ActionEmotionEvent::OnPassUnderAction)
        .Field("OnReachThresholdAction", &ActionEmotionEvent::OnReachThresholdAction);
}

void FSMEmotionEvent::Describe(Stage::Type<FSMEmotionEvent>& type) {
    type.Base<ThresholdEmotionEvent>()
        .Field("FSMs", &FSMEmotionEvent::FSMs)
        .Field("onReachEventName", &FSMEmotionEvent::onReachEventName)
        .Field("onPassUnderEventName", &FSMEmotionEvent::onPassUnderEventName);
}

void FSMEmotionEvent::OnAuthoringReset() {
    // Inactive objects count too, so a machine on an object that is switched off while authoring
    // is still listed.
    FSMs = GetComponentsInChildren<Stage::StateMachine>(Stage::Inactive::Include);
}

void FSMEmotionEvent::Send(const std::string& event) const {
    // Entries are not checked here, so the list must hold no empty ones.
    for (const Stage::Ref<Stage::StateMachine>& machine : FSMs) machine->SendEvent(event);
}

void TextEmotionEvent::Describe(Stage::Type<TextEmotionEvent>& type) {
    type.Base<ThresholdEmotionEvent>()
        .Field("hashes", &TextEmotionEvent::hashes)
        .Field("overrideDefaultTextColor", &TextEmotionEvent::overrideDefaultTextColor)
        .Field("textColor", &TextEmotionEvent::textColor);
}

void TextEmotionEvent::Init() {
    m_textUI = Stage::FindComponent<TextUI>();
}

void TextEmotionEvent::OnReachThreshold() {
    // With no lines there is nothing to pick from, and the threshold passes silently.
    if (hashes.empty()) return;
    const std::string line = TextManager::GetLine(GenericExtensions::GetRandom(hashes));
    // The default colour is read at the moment of display, so a change to it counts from the next
    // message.
    m_textUI->DisplayMessage(line, overrideDefaultTextColor ? textColor : m_textUI->defaultColor, 0);
}

}  // namespace Wendrake
