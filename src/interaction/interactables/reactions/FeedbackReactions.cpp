/*
 * Reactions that give the player something to read or hear, by handing the work to a text display
 * or an effects manager found in the scene. Where that component is not found, the reaction passes
 * silently.
 */
#include "interaction/interactables/reactions/FeedbackReactions.h"

#include "engine/Stage.h"
#include "engine/audio/AudioClip.h"
#include "world/audio/FXManager.h"
#include "world/text/TextManager.h"
#include "world/text/TextUI.h"

namespace Wendrake {

void TextReaction::Describe(Stage::Type<TextReaction>& type) {
    type.Field("hash", &TextReaction::hash)
        .AsShorthand()
        .Field("overrideDefaultTextColor", &TextReaction::overrideDefaultTextColor)
        .Field("textColor", &TextReaction::textColor)
        .Field("delay", &TextReaction::delay);
}

void TextReaction::SpecificInit() {
    m_textUI = Stage::FindComponent<TextUI>();
}

// The line is looked up by its hash at the time of the reaction. The delay goes along to the
// display, so this call does not wait itself.
void TextReaction::ImmediateReaction(Interactor&) {
    if (!m_textUI) return;
    const Stage::Color color = overrideDefaultTextColor ? textColor : m_textUI->defaultColor;
    m_textUI->DisplayMessage(TextManager::GetLine(hash), color, delay);
}

void FXReaction::Describe(Stage::Type<FXReaction>& type) {
    type.Base<DelayedReaction>().Field("clip", &FXReaction::clip).AsShorthand().Field("volume", &FXReaction::volume);
}

// The manager is looked up at each reaction, so no reference to it has to be kept between scenes.
void FXReaction::ImmediateReaction(Interactor&) {
    if (const auto effects = Stage::FindComponent<FXManager>()) effects->PlayClip(clip, volume);
}

void ShowInteractionPanelReaction::ImmediateReaction(Interactor&) {
    Stage::Log::Error(*this, "This script is obsolete");
}

}  // namespace Wendrake
