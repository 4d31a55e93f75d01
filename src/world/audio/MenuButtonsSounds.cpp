/*
 * Loads two clips at start and plays one when the pointer enters and the other on a click, by way
 * of the shared audio manager.
 */
#include "world/audio/MenuButtonsSounds.h"

#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/ui/Button.h"
#include "world/audio/AudioManager.h"

namespace Wendrake {

void MenuButtonsSounds::OnStart() {
    m_button = GetComponent<Stage::Button>();
    m_hoverClip = Stage::Resources::Load<Stage::AudioClip>("Hover");
    m_selectClip = Stage::Resources::Load<Stage::AudioClip>("Select");
}

void MenuButtonsSounds::OnPointerEnter(const Stage::PointerEvent& event) {
    EventTrigger::OnPointerEnter(event);
    Play(m_hoverClip);
}

void MenuButtonsSounds::OnPointerClick(const Stage::PointerEvent& event) {
    EventTrigger::OnPointerClick(event);
    Play(m_selectClip);
}

void MenuButtonsSounds::Play(const Stage::Resource<Stage::AudioClip>& clip) const {
    // Checked at each event, so a button that stops being interactable falls silent from then on.
    // An empty m_button is silent too.
    if (!m_button || !m_button->interactable) return;
    if (const auto manager = AudioManager::instance()) manager->PlaySoundGlobal(clip, AudioManager::SFX());
}

}  // namespace Wendrake
