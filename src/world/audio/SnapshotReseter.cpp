/*
 * Loads a table of mixers and their parameter names at start, records the current values, and
 * clears those parameters after each scene load. The reset takes just the names from the table and
 * does not write the recorded values back.
 */
#include "world/audio/SnapshotReseter.h"

#include "engine/audio/AudioMixer.h"
#include "engine/core/Type.h"
#include "world/audio/AudioMixersProperties.h"
#include "world/flow/SceneController.h"

namespace Wendrake {

void SnapshotReseter::Describe(Stage::Type<SnapshotReseter>& type) {
    type.Field("saved", &SnapshotReseter::saved)
        .Field("AMP", &SnapshotReseter::AMP)
        .Operation("SaveAll", &SnapshotReseter::SaveAll)
        .Operation("ResetAll", &SnapshotReseter::ResetAll);
}

void SnapshotReseter::OnStart() {
    SaveAll();
    SceneController::instance()->AfterSceneLoad.Join(this, &SnapshotReseter::AfterSceneLoad);
}

void SnapshotReseter::SaveAll() {
    // Set even if the load below fails, which is why ResetAll tests AMP as well.
    saved = true;
    AMP = Stage::Resources::Load<AudioMixersProperties>(AudioMixersProperties::resourcePath);
    if (!AMP) return;
    for (auto& entry : AMP->mixersNames) {
        if (!entry.mixer) continue;
        // Emptied first, so that a second SaveAll still leaves one value per property, in the same
        // order.
        entry.values.clear();
        for (const std::string& property : entry.properties)
            entry.values.push_back(entry.mixer->Parameter(property).value_or(0));
    }
}

void SnapshotReseter::ResetAll() {
    if (!saved || !AMP) return;
    for (const auto& entry : AMP->mixersNames) {
        if (!entry.mixer) continue;
        for (const std::string& property : entry.properties) entry.mixer->ClearParameter(property);
    }
}

}  // namespace Wendrake
