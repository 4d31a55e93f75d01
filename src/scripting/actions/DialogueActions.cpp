/*
 * Changes how dialogue is shown: whether it waits for a click, how the narrator's bubble looks,
 * and how fast text appears. Each action applies its setting once on entry and finishes, even when
 * the object it would change is not found. The bubble is looked up while the machine prepares, the
 * delayer on entry.
 */
#include "scripting/actions/DialogueActions.h"

#include "engine/Stage.h"
#include "engine/text/LetterCase.h"
#include "narrative/presentation/FictionDelayer.h"
#include "narrative/presentation/SpeechBubble.h"
#include "narrative/presentation/TextDisplayer.h"

namespace Wendrake::Loomwork::Actions {

using RezazidEruraz::Engine::CharactersFictionDelayer;
using RezazidEruraz::Engine::SpeechBubble;
using RezazidEruraz::Engine::TextDisplayer;

void ActivateWaitForClickDelayerMode::Describe(Stage::Type<ActivateWaitForClickDelayerMode>& type) {
    type.Field("activate", &ActivateWaitForClickDelayerMode::activate).AsShorthand();
}

void ActivateWaitForClickDelayerMode::OnEnter() {
    // A delayer once found is kept. If there is none yet, the next entry searches again.
    if (!m_delayer) m_delayer = Stage::FindComponent<CharactersFictionDelayer>();
    if (m_delayer) m_delayer->waitForClick = *activate;
    Finish();
}

void SetNarrationTextSettings::Describe(Stage::Type<SetNarrationTextSettings>& type) {
    type.Field("_color", &SetNarrationTextSettings::_color)
        .Field("_position", &SetNarrationTextSettings::_position)
        .Field("speechBubble", &SetNarrationTextSettings::speechBubble);
}

// Not an authoring step: the narrator is in the persistent scene, which may be loaded after the one that holds this.
void SetNarrationTextSettings::OnPrepare() {
    // A bubble that was assigned beforehand wins over the search.
    if (speechBubble) return;
    for (const auto& bubble : Stage::FindComponents<SpeechBubble>(Stage::Inactive::Include)) {
        // Lowering the case lets both "Narrator" and "NARRATOR_Bubble" match. The loop does not
        // stop at a match, so a later one replaces an earlier one.
        if (Stage::ToLower(bubble->Name()).find("narrator") != std::string::npos) speechBubble = bubble;
    }
}

void SetNarrationTextSettings::OnEnter() {
    if (speechBubble) {
        // Both settings are written each time, so the defaults White and Bottom also undo an
        // earlier Black or Middle.
        speechBubble->SetBlack(_color == color::Black);
        speechBubble->SetMiddle(_position == Position::Middle);
    }
    Finish();
}

void SetSpeedTextMultiplicator::Describe(Stage::Type<SetSpeedTextMultiplicator>& type) {
    type.Field("multiplicatorValue", &SetSpeedTextMultiplicator::multiplicatorValue).AsShorthand();
}

void SetSpeedTextMultiplicator::OnEnter() {
    TextDisplayer::SetSpeedMultiplicator(*multiplicatorValue);
    Finish();
}

}  // namespace Wendrake::Loomwork::Actions
