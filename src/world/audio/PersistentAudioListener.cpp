/*
 * Looks for the object tagged Player after each scene load, switches off rival listeners, and then
 * places its own object by that player every frame. OnCreate also calls the load handler itself,
 * so the current scene is covered without waiting for another load.
 */
#include "world/audio/PersistentAudioListener.h"

#include "engine/Stage.h"
#include "engine/audio/AudioListener.h"
#include "world/flow/SceneController.h"

namespace Wendrake {

void PersistentAudioListener::Describe(Stage::Type<PersistentAudioListener>& type) {
    type.Field("playerTR", &PersistentAudioListener::playerTR)
        .Field("offset", &PersistentAudioListener::offset)
        .Field("takeRotation", &PersistentAudioListener::takeRotation);
}

void PersistentAudioListener::OnCreate() {
    // Being disabled at this moment also skips the subscription, and enabling the component later
    // does not make up for it.
    if (!IsEnabled()) return;
    Stage::FindComponent<SceneController>()->AfterSceneLoad.Join(this, &PersistentAudioListener::AfterSceneLoad);
    AfterSceneLoad({});
}

void PersistentAudioListener::AfterSceneLoad(const std::string&) {
    if (!IsEnabled()) return;
    const Stage::Ref<Stage::Object> player = Stage::FindTagged("Player");
    playerTR = player ? &player->GetTransform() : nullptr;

    const auto listeners = Stage::FindComponents<Stage::AudioListener>();
    // A lone listener stays on, even if it sits on another object.
    if (listeners.size() < 2) return;
    for (const auto& listener : listeners)
        if (&listener->GetObject() != &GetObject()) listener->SetEnabled(false);
}

void PersistentAudioListener::OnFrame() {
    if (!playerTR) return;
    GetTransform().SetPosition(playerTR->Position() + offset);
    if (takeRotation) GetTransform().SetRotation(playerTR->Rotation());
}

}  // namespace Wendrake
