/*
 * Carries out the effects that reach into the scene. Most look up their component in Initialize,
 * when the file's objects are installed, and Behavior does nothing if it was not found. The force
 * button is instead looked up when its effect plays.
 */
#include "narrative/rules/effects/SceneEffects.h"

#include "engine/core/Log.h"
#include "narrative/driver/FictionEvents.h"
#include "narrative/driver/Presentation.h"
#include "narrative/driver/StoryManager.h"
#include "narrative/rules/FictionRegex.h"

namespace RezazidEruraz::Engine::Effects {

void AnimatorEffect::Initialize(IStory& story, int language) {
    Effect::Initialize(story, language);
    // The component has to be in the scene by now, as Behavior does not search again.
    m_animators = Stage::FindComponent<StoryAnimators>();
}

void SetTrigger::Behavior() {
    if (m_animators) m_animators->SetTrigger(VPID, delay, id);
}

void FireEvent::Behavior() {
    FictionEvents::instance()->FireEvent(eventName);
}

void SetForceButtonActive::Behavior() {
    if (const Stage::Ref<Stage::Object> button = FindForceButton()) {
        button->SetActive(value);
    } else {
        Stage::Log::Warning("There is no force button in the current scene");
    }
}

void SetDisruptionPunchlines::Initialize(IStory& story, int language) {
    Effect::Initialize(story, language);
    m_manager = Stage::FindComponent<StoryManager>();
}

void SetDisruptionPunchlines::Behavior() {
    // Replaces the earlier list rather than adding to it.
    if (m_manager) m_manager->disruptionPunchlines = punchlines;
}

void UnblockDisruptionPunchline::Initialize(IStory& story, int language) {
    Effect::Initialize(story, language);
    m_buttons = Stage::FindComponent<DisruptionButtons>();
    m_pacing = Stage::FindComponent<LinePacing>();
}

// The line may end after this effect's file has been left, so the handler takes what it needs along.
void UnblockDisruptionPunchline::Behavior() {
    // Without pacing there is no line end to wait for, so no button is offered.
    if (!m_pacing) return;
    m_pacing->WhenCurrentLineEnds([buttons = m_buttons, text = text, isDynamic = hasDynamicText, tag = hashedTag] {
        // Substitution happens when the line ends, not when the effect plays, so dynamic text
        // reflects the values of that later moment.
        if (buttons) buttons->AddDisruptionButton(isDynamic ? FictionRegex::Substitute(text) : text, tag);
    });
}

void RemoveDisruptionPunchline::Initialize(IStory& story, int language) {
    Effect::Initialize(story, language);
    m_buttons = Stage::FindComponent<DisruptionButtons>();
}

void RemoveDisruptionPunchline::Behavior() {
    if (m_buttons) m_buttons->RemoveDisruptionButton(hashedTag);
}

}  // namespace RezazidEruraz::Engine::Effects
