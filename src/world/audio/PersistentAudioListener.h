#pragma once

#include "engine/core/Component.h"
#include "engine/maths/Vectors.h"

namespace Wendrake {

// Keeps the listener on its object the only one, and carries it along with the player of whatever scene is loaded.
class PersistentAudioListener : public Stage::Component {
public:
    static void Describe(Stage::Type<PersistentAudioListener>& type);

    void AfterSceneLoad(const std::string& sceneName);

    Stage::Ref<Stage::Transform> playerTR;
    Stage::Vec3 offset{0, 2, 0};  // in world axes
    bool takeRotation = true;

private:
    void OnCreate() override;
    void OnFrame() override;
};

}  // namespace Wendrake
