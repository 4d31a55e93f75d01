#pragma once

#include <string>
#include <vector>

#include "engine/assets/Resource.h"
#include "engine/core/SceneEvent.h"
#include "world/audio/AreaListener.h"

namespace Stage {
class AudioClip;
}

namespace Wendrake {

class CharacterMotor;

// Gives the motor above it the footsteps of the ground that the character stands on.
class Footsteps : public AreaEvent {
public:
    struct Area {
        static void Describe(Stage::Type<Area>& type);

        std::string name;  // of a ground's layer
        std::vector<Stage::Resource<Stage::AudioClip>> clips;
        Stage::SceneEvent OnFootstep;
        Stage::SceneEvent OnEnterArea;
        Stage::SceneEvent OnExitArea;
    };

    static void Describe(Stage::Type<Footsteps>& type);

    void OnAreaChanged(const std::string& areaName) override;

    std::vector<Area> areas;  // the first is heard until one is entered

private:
    static constexpr int noArea = -1;

    void OnCreate() override;

    Stage::Ref<CharacterMotor> m_motor;
    int m_areaIndex = noArea;
};

}  // namespace Wendrake
