/*
 * Swaps the motor's footstep set when the ground's area changes, and raises the exit event of the
 * old area before the enter event of the new one.
 */
#include "interaction/player/Footsteps.h"

#include "engine/Stage.h"
#include "engine/audio/AudioClip.h"
#include "interaction/player/CharacterMotor.h"

namespace Wendrake {

void Footsteps::Area::Describe(Stage::Type<Area>& type) {
    type.Field("name", &Area::name)
        .Field("clips", &Area::clips)
        .Field("OnFootstep", &Area::OnFootstep)
        .Field("OnEnterArea", &Area::OnEnterArea)
        .Field("OnExitArea", &Area::OnExitArea);
}

void Footsteps::Describe(Stage::Type<Footsteps>& type) {
    type.Base<AreaEvent>().Field("areas", &Footsteps::areas);
}

void Footsteps::OnCreate() {
    m_motor = GetComponentInParents<CharacterMotor>();
    // `m_areaIndex` stays at `noArea`, so entering this first area later still raises its enter
    // event.
    if (m_motor && !areas.empty()) m_motor->SetFootstepsClips(areas.front());
}

void Footsteps::OnAreaChanged(const std::string& areaName) {
    if (!m_motor) return;
    for (int index = 0; index < std::ssize(areas); ++index) {
        // A name that no area bears changes nothing: the last area stays current.
        if (index == m_areaIndex || areas[index].name != areaName) continue;
        if (m_areaIndex != noArea) areas[m_areaIndex].OnExitArea.Raise();
        m_areaIndex = index;
        m_motor->SetFootstepsClips(areas[index]);
        areas[index].OnEnterArea.Raise();
        return;
    }
}

}  // namespace Wendrake
